// The global allocation functions, every form: built three times, with the run-time's own
// (REPLACED 0), with the program's replacement of the four base forms, which every other form of
// the run-time's must reach (REPLACED 1), and with the program's replacement of each form, which
// each call must reach and no other (REPLACED 2).
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "RuntimeCases.h"

using runtime_test::Expect;

namespace {

// The order is relied on, not only the names. IsAligned takes everything from kNewAligned on as
// aligned, and Reached tells allocations from deallocations by comparing with kDelete, kNewAligned
// and kDeleteAligned. A new form must go inside its own range, and kForms must stay last because
// it sizes the arrays below.
enum Form {
  kNew,
  kNewNothrow,
  kNewArray,
  kNewArrayNothrow,
  kDelete,
  kDeleteNothrow,
  kDeleteArray,
  kDeleteArrayNothrow,
  kDeleteSized,
  kDeleteArraySized,
  kNewAligned,
  kNewAlignedNothrow,
  kNewArrayAligned,
  kNewArrayAlignedNothrow,
  kDeleteAligned,
  kDeleteAlignedNothrow,
  kDeleteArrayAligned,
  kDeleteArrayAlignedNothrow,
  kDeleteSizedAligned,
  kDeleteArraySizedAligned,
  kForms
};
// Indexed by Form, so the names must follow the enumerators' order. A name left out would compile,
// shift those after it and leave a null pointer at the end.
const char* const kFormNames[kForms] = {"new",
                                        "new(nothrow)",
                                        "new[]",
                                        "new[](nothrow)",
                                        "delete",
                                        "delete(nothrow)",
                                        "delete[]",
                                        "delete[](nothrow)",
                                        "delete(size)",
                                        "delete[](size)",
                                        "new(align)",
                                        "new(align, nothrow)",
                                        "new[](align)",
                                        "new[](align, nothrow)",
                                        "delete(align)",
                                        "delete(align, nothrow)",
                                        "delete[](align)",
                                        "delete[](align, nothrow)",
                                        "delete(size, align)",
                                        "delete[](size, align)"};

// Calls counted per form by the four helpers below. Library code that allocates, std::string
// included, counts here too once the operators are replaced, so a count means something only right
// around the code being measured.
int calls[kForms];

bool IsAligned(Form form) { return form >= kNewAligned; }

// A request for 0 bytes becomes 1, since malloc(0) may give null while operator new must give a
// real pointer. The attribute is for the build with REPLACED 0, where nothing calls this.
[[maybe_unused]] void* Take(Form form, std::size_t size) {
  ++calls[form];
  return std::malloc(size == 0 ? 1 : size);
}
// Blocks from _aligned_malloc can't go to free, so the aligned forms have their own helper pair:
// what is taken here must be given back through GiveAligned.
[[maybe_unused]] void* TakeAligned(Form form, std::size_t size, std::align_val_t alignment) {
  ++calls[form];
  return _aligned_malloc(size == 0 ? 1 : size, static_cast<std::size_t>(alignment));
}
// A null block is counted as well; free then does nothing with it.
[[maybe_unused]] void Give(Form form, void* block) {
  ++calls[form];
  std::free(block);
}
[[maybe_unused]] void GiveAligned(Form form, void* block) {
  ++calls[form];
  _aligned_free(block);
}

// Passing an std::align_val_t selects the aligned overloads. 64 is more than the 16 bytes malloc
// guarantees on 64-bit Windows.
constexpr auto kAlignment = std::align_val_t{64};

// The two forms that run calls directly, one allocation and one deallocation. They are the forms
// asked for, not necessarily those reached: Reached translates them for the build. Each run calls
// the operator functions by name, because a compiler may leave out the allocation of a new
// expression.
struct Pair {
  Form allocation;
  Form deallocation;
  void (*run)();
};

// Each allocation form with each deallocation form that frees what it gives.
const Pair kPairs[] = {
    {kNew, kDelete, [] { ::operator delete(::operator new(24)); }},
    {kNew, kDeleteSized, [] { ::operator delete(::operator new(24), 24); }},
    {kNewNothrow, kDeleteNothrow,
     [] { ::operator delete(::operator new(24, std::nothrow), std::nothrow); }},
    {kNewArray, kDeleteArray, [] { ::operator delete[](::operator new[](24)); }},
    {kNewArray, kDeleteArraySized, [] { ::operator delete[](::operator new[](24), 24); }},
    {kNewArrayNothrow, kDeleteArrayNothrow,
     [] { ::operator delete[](::operator new[](24, std::nothrow), std::nothrow); }},
    {kNewAligned, kDeleteAligned,
     [] { ::operator delete(::operator new(24, kAlignment), kAlignment); }},
    {kNewAligned, kDeleteSizedAligned,
     [] { ::operator delete(::operator new(24, kAlignment), 24, kAlignment); }},
    {kNewAlignedNothrow, kDeleteAlignedNothrow,
     [] {
       ::operator delete(::operator new(24, kAlignment, std::nothrow), kAlignment, std::nothrow);
     }},
    {kNewArrayAligned, kDeleteArrayAligned,
     [] { ::operator delete[](::operator new[](24, kAlignment), kAlignment); }},
    {kNewArrayAligned, kDeleteArraySizedAligned,
     [] { ::operator delete[](::operator new[](24, kAlignment), 24, kAlignment); }},
    {kNewArrayAlignedNothrow, kDeleteArrayAlignedNothrow,
     [] {
       ::operator delete[](::operator new[](24, kAlignment, std::nothrow), kAlignment,
                           std::nothrow);
     }},
};

}  // namespace

// The program's replacements.
#if REPLACED >= 1
void* operator new(std::size_t size) { return Take(kNew, size); }
void operator delete(void* block) noexcept { Give(kDelete, block); }
// The aligned base forms are separate from the plain ones, so with REPLACED 1 the run-time's
// aligned forms have to end here and in the matching delete, never in malloc and free.
void* operator new(std::size_t size, std::align_val_t alignment) {
  return TakeAligned(kNewAligned, size, alignment);
}
void operator delete(void* block, std::align_val_t) noexcept { GiveAligned(kDeleteAligned, block); }
#endif
#if REPLACED >= 2
// Being noexcept, this form reports failure by passing on the null that Take gives.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Take(kNewNothrow, size);
}
void* operator new[](std::size_t size) { return Take(kNewArray, size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Take(kNewArrayNothrow, size);
}
void operator delete(void* block, const std::nothrow_t&) noexcept { Give(kDeleteNothrow, block); }
void operator delete[](void* block) noexcept { Give(kDeleteArray, block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  Give(kDeleteArrayNothrow, block);
}
// The size only selects the overload; free needs nothing but the pointer.
void operator delete(void* block, std::size_t) noexcept { Give(kDeleteSized, block); }
void operator delete[](void* block, std::size_t) noexcept { Give(kDeleteArraySized, block); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return TakeAligned(kNewAlignedNothrow, size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return TakeAligned(kNewArrayAligned, size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return TakeAligned(kNewArrayAlignedNothrow, size, alignment);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  GiveAligned(kDeleteAlignedNothrow, block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  GiveAligned(kDeleteArrayAligned, block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  GiveAligned(kDeleteArrayAlignedNothrow, block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  GiveAligned(kDeleteSizedAligned, block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  GiveAligned(kDeleteArraySizedAligned, block);
}
#endif

namespace {

// The form of the program's that a form must reach: its own (all replaced), or the base form the
// run-time's calls (the base forms replaced).
Form Reached(Form form) {
  if (REPLACED == 2) {
    return form;
  }
  // Allocations fill two ranges, 0 to 3 and 10 to 13. For example kNewArrayNothrow (3) gives kNew,
  // while kDeleteSizedAligned (18) lies past both ranges and is aligned, so it gives
  // kDeleteAligned.
  const bool allocation = form < kDelete || (form >= kNewAligned && form < kDeleteAligned);
  if (IsAligned(form)) {
    return allocation ? kNewAligned : kDeleteAligned;
  }
  return allocation ? kNew : kDelete;
}

[[maybe_unused]] std::string EachFormReachesItsFunction() {
  std::string fault;
  for (const Pair& pair : kPairs) {
    // For new[] with delete[](size), REPLACED 1 expects one call each of kNew and kDelete, and
    // REPLACED 2 one each of kNewArray and kDeleteArraySized. The other 18 entries stay 0.
    int expected[kForms] = {};
    ++expected[Reached(pair.allocation)];
    ++expected[Reached(pair.deallocation)];
    // Nothing that may allocate can come between this reset and the copy into seen, or its calls
    // would be counted as the pair's.
    std::fill(std::begin(calls), std::end(calls), 0);
    pair.run();
    int seen[kForms];
    // Taken before the name is built, because the strings below may go through the replaced
    // operators themselves.
    std::copy(std::begin(calls), std::end(calls), seen);
    const std::string name =
        std::string(kFormNames[pair.allocation]) + " with " + kFormNames[pair.deallocation];
    // Going through every form, not just the two expected, also catches a call that strays into
    // another replacement.
    for (int form = 0; form < kForms; ++form) {
      Expect(fault, seen[form] == expected[form],
             name + ": the program's " + kFormNames[form] + " called " +
                 std::to_string(seen[form]) + " times, not " + std::to_string(expected[form]));
    }
  }
  return fault;
}

// The run-time's own forms: a block of any size, aligned as asked; when no memory is left, they
// ask the UCRT's _callnewh (which calls the new handler) and try again while it says so, then
// throw std::bad_alloc or give null. This program stands in for _callnewh, to see the requests.
constexpr std::size_t kTooLarge = SIZE_MAX / 2;
// Both are written by _callnewh and cleared before each failing request.
int handler_calls = 0;
std::size_t handler_size = 0;

}  // namespace

#if REPLACED == 0
// One more try is granted, then none.
extern "C" int __cdecl _callnewh(std::size_t size) {
  handler_size = size;
  // The first call after a reset returns 1 (try again), later ones 0 (give up), which keeps a
  // request that can never succeed from looping forever.
  return ++handler_calls == 1 ? 1 : 0;
}
#endif

namespace {

[[maybe_unused]] std::string RuntimeFormsWhenMemoryRunsOut() {
  std::string fault;
  for (std::size_t alignment : {16, 64, 4096}) {
    // 100 is a multiple of none of the three alignments, so the size alone can't make the block
    // come out aligned.
    void* block = ::operator new (100, std::align_val_t{alignment});
    Expect(fault, reinterpret_cast<std::uintptr_t>(block) % alignment == 0,
           "not aligned to " + std::to_string(alignment));
    ::operator delete (block, std::align_val_t{alignment});
  }
  void* empty = ::operator new(0);
  Expect(fault, empty != nullptr, "new(0) gave null");
  ::operator delete(empty);

  const struct {
    const char* name;
    bool throws;
    void* (*run)();
  } failing[] = {
      {"new", true, [] { return ::operator new(kTooLarge); }},
      {"new[]", true, [] { return ::operator new[](kTooLarge); }},
      {"new(align)", true, [] { return ::operator new(kTooLarge, kAlignment); }},
      {"new[](align)", true, [] { return ::operator new[](kTooLarge, kAlignment); }},
      {"new(nothrow)", false, [] { return ::operator new(kTooLarge, std::nothrow); }},
      {"new[](nothrow)", false, [] { return ::operator new[](kTooLarge, std::nothrow); }},
      {"new(align, nothrow)", false,
       [] { return ::operator new(kTooLarge, kAlignment, std::nothrow); }},
      {"new[](align, nothrow)", false,
       [] { return ::operator new[](kTooLarge, kAlignment, std::nothrow); }},
  };
  for (const auto& entry : failing) {
    handler_calls = 0;
    handler_size = 0;
    bool threw = false;
    // Stays null when the call throws, so one check of block covers both the throwing and the
    // nothrow forms.
    void* block = nullptr;
    try {
      block = entry.run();
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    Expect(fault, threw == entry.throws && block == nullptr,
           std::string(entry.name) +
               (entry.throws ? " did not throw std::bad_alloc" : " did not give null"));
    // Two requests are due: the first attempt fails and 1 is returned, the second fails and 0 ends
    // it. The size must be the caller's own, with no padding added for alignment.
    Expect(fault, handler_calls == 2 && handler_size == kTooLarge,
           std::string(entry.name) + " asked for the new handler " + std::to_string(handler_calls) +
               " times (not twice), for " + std::to_string(handler_size) + " bytes");
  }
  return fault;
}

}  // namespace

// Each build runs a single case, chosen by REPLACED, which is why the case functions are marked as
// possibly unused.
int main() {
#if REPLACED == 0
  const runtime_test::Case cases[] = {
      {"the run-time's forms when memory runs out", RuntimeFormsWhenMemoryRunsOut}};
#elif REPLACED == 1
  const runtime_test::Case cases[] = {
      {"every form reaches the program's base forms", EachFormReachesItsFunction}};
#else
  const runtime_test::Case cases[] = {
      {"every form reaches the program's own of it", EachFormReachesItsFunction}};
#endif
  return runtime_test::RunCases(cases);
}
