// A fresh process loads the library while the runtime's AddDictionary and SetFWname, replaced by
// definitions of this program's own that hand every call on to the runtime's, call back into the
// framework as a host's runtime may: each load completes, every call back gets the descriptor
// being filed, and every interface is filed and named once.
#include "CallBacks.h"
#include "VORRshRuntimeBinding.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using vortest::CallBack;

CallBack gWay = CallBack::ClassNameWhileFiling;
bool gLoading = false;
std::map<std::string, int> gFiled;  // AddDictionary calls per class name
std::map<std::string, int> gNamed;  // SetFWname("VORRshInterfaces") calls per class name
int gWrong = 0;                     // call backs that got something else

void Wrong(const char* iWhat, const std::string& iClass) {
  ++gWrong;
  std::fprintf(stderr, "%s: %s\n", iWhat, iClass.c_str());
}

// The runtime's definition that the program's own, at `iOwn`, replaces: the next one of the
// same name in the search order.
void* NextDefinition(void* iOwn) {
  Dl_info info{};
  if (!dladdr(iOwn, &info) || !info.dli_sname) std::abort();
  void* next = dlsym(RTLD_NEXT, info.dli_sname);
  if (!next) std::abort();
  return next;
}

// A static member of the library's class `iClass` taking no argument, found by its Itanium name
// in the library being loaded, as a runtime finds an accessor it was given by name.
void* StaticMember(const std::string& iClass, const std::string& iMember) {
  const std::string symbol = "_ZN" + std::to_string(iClass.size()) + iClass +
                             std::to_string(iMember.size()) + iMember + "Ev";
  void* library = dlopen(VORRSH_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
  if (!library) return nullptr;
  void* found = dlsym(library, symbol.c_str());
  dlclose(library);
  return found;
}

VORMetaClass* CallAccessor(const std::string& iClass, const std::string& iAccessor) {
  auto* accessor = reinterpret_cast<VORMetaClass* (*)()>(StaticMember(iClass, iAccessor));
  return accessor ? accessor() : nullptr;
}

using ClassNameAccessor = const char* (*)();

ClassNameAccessor ClassNameOf(const std::string& iClass) {
  return reinterpret_cast<ClassNameAccessor>(StaticMember(iClass, "ClassName"));
}

bool ClassNameAnswers(const std::string& iClass) {
  const ClassNameAccessor className = ClassNameOf(iClass);
  return className && iClass == className();
}

void CallBackWhileFiling(const std::string& iClass, const char* iAccessor, VORMetaClass* iFiled) {
  switch (gWay) {
    case CallBack::ClassNameWhileFiling:
      if (!ClassNameAnswers(iClass)) Wrong("ClassName() while filing", iClass);
      break;
    case CallBack::AccessorWhileFiling:
      if (CallAccessor(iClass, iAccessor) != iFiled) Wrong("the accessor while filing", iClass);
      break;
    case CallBack::WalkWhileFiling: {
      std::vector<std::string> filed;
      filed.reserve(gFiled.size());
      for (const auto& entry : gFiled) filed.push_back(entry.first);
      for (const std::string& entry : filed) {
        VORMetaClass* m = CallAccessor(entry, iAccessor);
        if (!m || entry != VORRshRuntime::ClassNameOf(m)) Wrong("walking while filing", entry);
      }
      if (CallAccessor(iClass, iAccessor) != iFiled) Wrong("walking while filing", iClass);
      break;
    }
    case CallBack::ClassNameFromJoinedThread: {
      // Found here: the loader's lock, held by the load in progress, keeps the registry thread
      // from looking symbols up; only the call is made there.
      const ClassNameAccessor className = ClassNameOf(iClass);
      bool answered = false;
      std::thread registry([&] { answered = className && iClass == className(); });
      registry.join();
      if (!answered) Wrong("ClassName() from a joined thread", iClass);
      break;
    }
    case CallBack::ClassNameWhileNaming:
      break;
  }
}

// Loads the library calling back in `iWay`; 0 when the load completed with every interface filed
// and named once and every call back answered. A load that hangs is ended by the alarm.
int LoadCallingBack(CallBack iWay) {
  alarm(30);
  gWay = iWay;
  gLoading = true;
  void* library = dlopen(VORRSH_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  gLoading = false;
  if (!library) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  if (gFiled.size() != 16) Wrong("interfaces filed, not 16", std::to_string(gFiled.size()));
  for (const auto& [name, filings] : gFiled) {
    if (filings != 1) Wrong("filed more than once", name);
    if (gNamed[name] != 1) Wrong("not named once", name);
    VORMetaClass* m = CallAccessor(name, "MetaObject");
    if (!m || name != VORRshRuntime::ClassNameOf(m)) Wrong("no descriptor after load", name);
  }
  return gWrong == 0 ? 0 : 1;
}

class InterposedLoad : public testing::TestWithParam<vortest::CallBackCase> {};

TEST_P(InterposedLoad, CompletesWithEveryInterfaceFiledAndNamedOnce) {
  // The runtime is part of the program before the library is loaded.
  ASSERT_NE(VORBaseUnknown::MetaObject(), nullptr);
  EXPECT_EXIT(std::_Exit(LoadCallingBack(GetParam().Way)), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, InterposedLoad, testing::ValuesIn(vortest::kCallBacks),
                         [](const auto& tested) { return std::string(tested.param.Name); });

}  // namespace

// The runtime's filing, as the library reaches it: counted and handed on.
HRESULT AddDictionary(const GUID* iClassId, const GUID* iKind, const char* iClassName,
                      const char* iAccessorName, void* iReserved1, VORMetaClass* iMetaObject,
                      void* iReserved2, void* iReserved3, int iFlag1, int iFlag2, int iFlag3,
                      void* iReserved4) {
  static auto* const next = reinterpret_cast<decltype(&AddDictionary)>(
      NextDefinition(reinterpret_cast<void*>(&AddDictionary)));
  if (gLoading) {
    ++gFiled[iClassName];
    CallBackWhileFiling(iClassName, iAccessorName, iMetaObject);
  }
  return next(iClassId, iKind, iClassName, iAccessorName, iReserved1, iMetaObject, iReserved2,
              iReserved3, iFlag1, iFlag2, iFlag3, iReserved4);
}

// The runtime's naming, as the library reaches it: counted and handed on.
void VORMetaClass::SetFWname(const char* iFrameworkName) {
  static auto* const next = [] {
    // A non-virtual member function's pointer holds its address first (Itanium C++ ABI).
    auto own = &VORMetaClass::SetFWname;
    void* address = nullptr;
    std::memcpy(&address, &own, sizeof address);
    return reinterpret_cast<void (*)(VORMetaClass*, const char*)>(NextDefinition(address));
  }();
  if (gLoading) {
    const std::string name = VORRshRuntime::ClassNameOf(this);
    if (std::strcmp(iFrameworkName, "VORRshInterfaces") == 0) ++gNamed[name];
    if (gWay == CallBack::ClassNameWhileNaming && !ClassNameAnswers(name))
      Wrong("ClassName() while naming", name);
  }
  next(this, iFrameworkName);
}
