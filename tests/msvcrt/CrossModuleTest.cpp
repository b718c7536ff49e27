// What crosses the boundary between modules built with this toolchain: type_info names and
// comparisons of two DLLs and the program, exceptions of the standard library and of a module's
// own type both ways, and std::string made in one module and grown or freed in another.
#include <windows.h>

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include "ProbeModule.h"
#include "RuntimeCases.h"

using runtime_test::Expect;
using runtime_test::ExpectEqual;

extern "C" __declspec(dllexport) void ProbeRecord(const char* event) {
  runtime_test::Record(event);
}

// Outside any unnamed namespace, so that the type has a plain name.
struct ProgramDerived : SharedType {};

namespace {

const ProbeModuleApi* Load(const wchar_t* file) {
  HMODULE module = LoadLibraryW(file);
  const auto entry = module != nullptr ? reinterpret_cast<ProbeModuleEntry>(reinterpret_cast<void*>(
                                             GetProcAddress(module, "ProbeModule")))
                                       : nullptr;
  return entry != nullptr ? entry() : nullptr;
}
const ProbeModuleApi* const a = Load(L"RuntimeProbeA.dll");
const ProbeModuleApi* const b = Load(L"RuntimeProbeB.dll");

std::string TypeInfoAcrossModules() {
  std::string fault;
  const std::type_info& in_a = a->shared_type();
  const std::type_info& in_b = b->shared_type();
  const std::type_info& here = typeid(SharedType);
  Expect(fault, &in_a != &in_b, "the two DLLs share one descriptor: the case shows nothing");
  Expect(fault, in_a == in_b && in_b == here && here == in_a, "SharedType's type_info differ");
  Expect(fault, !(in_a != in_b), "operator!= of equal types");
  Expect(fault, !in_a.before(in_b) && !in_b.before(in_a), "before() of equal types");
  Expect(fault, in_a.hash_code() == in_b.hash_code() && in_a.hash_code() == here.hash_code(),
         "hash_code() of equal types");
  ExpectEqual(fault, in_a.name(), "struct SharedType", "A's name()");
  ExpectEqual(fault, in_b.name(), "struct SharedType", "B's name()");
  ExpectEqual(fault, here.name(), "struct SharedType", "the program's name()");
  ExpectEqual(fault, in_a.raw_name(), ".?AUSharedType@@", "raw_name()");

  const std::type_info& own_a = a->own_type();
  const std::type_info& own_b = b->own_type();
  const std::string own_name = own_a.name();
  Expect(fault, own_a != own_b && !(own_a == own_b), "the DLLs' own types compare equal");
  Expect(fault, own_a != here, "a DLL's own type equals SharedType");
  Expect(fault, own_a.before(own_b) != own_b.before(own_a), "before() orders no way or both ways");
  Expect(fault, own_name.find("OwnType") != std::string::npos, "A's own type's name: " + own_name);

  const ProgramDerived object;
  const std::type_info& dynamic = a->dynamic_type(object);
  Expect(fault, dynamic == typeid(ProgramDerived), "typeid of the program's object in A");
  ExpectEqual(fault, dynamic.name(), "struct ProgramDerived", "its name() in A");
  Expect(fault,
         dynamic_cast<const ProgramDerived*>(static_cast<const SharedType*>(&object)) != nullptr,
         "dynamic_cast");
  return fault;
}

// Exceptions a DLL throws, caught here by their own type or a base.
std::string ExceptionsFromAModule() {
  std::string fault;
  for (const ProbeModuleApi* module : {a, b}) {
    const std::string name = module->name;
    try {
      module->throw_standard(0);
      fault += "  nothing thrown\n";
    } catch (const std::out_of_range& error) {
      ExpectEqual(fault, error.what(), "out of range in " + name, "std::out_of_range's what()");
    }
    try {
      module->throw_standard(2);
    } catch (const std::logic_error&) {
      fault += "  a runtime_error caught as a logic_error\n";
    } catch (const std::exception& error) {
      ExpectEqual(fault, error.what(), "runtime error in " + name, "caught as std::exception");
    }
    try {
      module->throw_standard(1);
    } catch (const std::bad_alloc& error) {
      Expect(fault, std::string(error.what()).find("bad allocation") != std::string::npos,
             std::string("std::bad_alloc's what(): ") + error.what());
    }
    try {
      module->throw_own("own");
    } catch (const ProbeError& error) {
      ExpectEqual(fault, error.text, "own from " + name, "the module's own type");
    } catch (...) {
      fault += "  the module's own type was not caught by its type\n";
    }
  }
  return fault;
}

// Exceptions this program throws through a DLL: caught there, or passing its frames (whose
// objects are destroyed on the way) back here.
std::string ExceptionsIntoAModule() {
  std::string fault;
  ExpectEqual(fault, a->catch_from([] { throw ProbeError{"the program's"}; }),
              "ProbeError: the program's", "the program's ProbeError caught in A");
  ExpectEqual(fault, a->catch_from([] { throw std::invalid_argument("the program's argument"); }),
              "std::exception: the program's argument", "a standard exception caught in A");
  ExpectEqual(fault, a->catch_from([] { b->throw_own("thrown"); }), "ProbeError: thrown from B",
              "B's exception caught in A");
  runtime_test::TakeEvents();
  try {
    b->pass_through([] { throw ProbeError{"through"}; });
    fault += "  nothing came back\n";
  } catch (const ProbeError& error) {
    ExpectEqual(fault, error.text, "through", "what came back through B");
  }
  ExpectEqual(fault, runtime_test::TakeEvents(), "B: make frame\nB: ~frame\n", "B's frame");
  return fault;
}

// Strings made in one module, grown (so reallocated) and freed in another; short ones too.
std::string StringsBothWays() {
  std::string fault;
  std::string grown(100, 'p');
  std::string copy = a->append(grown, std::string(300, 'a'));
  Expect(fault, grown == std::string(100, 'p') + std::string(300, 'a'), "grown by A");
  Expect(fault, copy == grown + "!", "A's copy");
  copy = b->append(copy, std::string(5, 'b'));
  Expect(fault, copy == std::string(100, 'p') + std::string(300, 'a') + "!bbbbb!", "B's copy");
  std::string short_text = "s";
  ExpectEqual(fault, a->append(short_text, "t"), "st!", "a short string");
  ExpectEqual(fault, short_text, "st", "a short string grown by A");
  copy.clear();
  copy.shrink_to_fit();  // frees B's block here
  return fault;
}

// Each DLL's own /GS cookie, set when it is loaded, before its first initialiser, and left alone
// after (StackTest checks a program's).
std::string CookieOfEachDll() {
  constexpr std::uintptr_t kImageCookie = 0x00002B992DDFA232;
  std::string fault;
  for (const ProbeModuleApi* module : {a, b}) {
    const std::string name = module->name;
    Expect(fault, module->cookie_seen_by_initializer != kImageCookie,
           name + "'s initialiser saw the image's cookie");
    Expect(fault, module->cookie_seen_by_initializer == module->cookie(),
           name + "'s cookie changed after its initialisers");
  }
  return fault;
}

}  // namespace

int main() {
  if (a == nullptr || b == nullptr) {
    std::printf("FAIL the test DLLs did not load\n");
    return 1;
  }
  const runtime_test::Case cases[] = {
      {"type_info of two DLLs and the program", TypeInfoAcrossModules},
      {"exceptions from a DLL", ExceptionsFromAModule},
      {"exceptions into a DLL", ExceptionsIntoAModule},
      {"std::string across the boundary both ways", StringsBothWays},
      {"each DLL's /GS cookie is set before its initialisers", CookieOfEachDll},
  };
  return runtime_test::RunCases(cases);
}
