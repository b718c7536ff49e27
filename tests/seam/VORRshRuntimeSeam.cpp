#include "VORRshRuntimeSeam.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <type_traits>

#if defined(__ELF__)
#  include <dlfcn.h>
#endif

namespace seam {
namespace {

struct Log {
  std::mutex Lock;
  std::vector<Call> Calls;
};
Log& TheLog() {
  static Log* log = new Log;  // used from the library's static initialisers, never destroyed
  return *log;
}

}  // namespace

std::vector<Call> Calls() {
  std::lock_guard<std::mutex> guard(TheLog().Lock);
  return TheLog().Calls;
}

std::vector<Call> LibraryCalls(Call::Op iOperation) {
  std::vector<Call> calls;
  for (const Call& call : Calls())
    if (call.FromLibrary && call.Operation == iOperation) calls.push_back(call);
  return calls;
}

std::string FatalReport(const std::string& iMessage, const std::string& iSourceUnit, int iLine) {
  const std::string line = "[seam] VORFatalError(\"" + iMessage + "\", <null>, <null>, <null>, \"" +
                           iSourceUnit + "\", " + std::to_string(iLine) + ")";
  std::string pattern;
  for (char c : line) {
    if (std::strchr("\\.+*?()[]{}|^$", c)) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

#if defined(__ELF__)

bool Active() { return true; }

namespace {

// The runtime's own definition of a symbol the seam takes the place of.
template <class Function>
Function Next(const char* iSymbol) {
  void* found = dlsym(RTLD_NEXT, iSymbol);
  if (found == nullptr) {
    std::fprintf(stderr, "[seam] the runtime defines no %s\n", iSymbol);
    std::abort();
  }
  Function function;
  std::memcpy(&function, &found, sizeof function);
  return function;
}

// Whether the code at `iAddress` lies outside the module of `iRuntimeSymbol`: a call the runtime
// makes to itself is not the library's. (A caller is told by its return address; a call the
// library makes last in a function may return straight to the library's caller, so the test
// program is not told apart from the library.)
bool OutsideRuntime(const void* iAddress, const void* iRuntimeSymbol) {
  Dl_info caller{}, runtime{};
  if (!dladdr(iAddress, &caller) || !dladdr(iRuntimeSymbol, &runtime)) return true;
  return caller.dli_fbase != runtime.dli_fbase;
}

std::string Text(const char* iText) { return iText ? iText : "<null>"; }

void Note(Call iCall) {
  std::lock_guard<std::mutex> guard(TheLog().Lock);
  TheLog().Calls.push_back(std::move(iCall));
}

template <class Function>
Call Blank(Call::Op iOperation, const void* iReturnAddress, Function iNext) {
  Call call{};
  call.Operation = iOperation;
  void* next = nullptr;
  std::memcpy(&next, &iNext, sizeof next);
  call.FromLibrary = OutsideRuntime(iReturnAddress, next);
  return call;
}

}  // namespace
}  // namespace seam

// The symbols below carry the runtime's own names and signatures; the checks keep the names the
// seam looks up in step with the declarations the runtime gives.
static_assert(std::is_same_v<decltype(&AddDictionary),
                             HRESULT (*)(const GUID*, const GUID*, const char*, const char*, void*,
                                         VORMetaClass*, void*, void*, int, int, int, void*)>);
static_assert(std::is_same_v<decltype(&fct_RetrieveMetaObject),
                             VORMetaClass* (*)(const char*, ENUMTypeOfClass, VORMetaClass*,
                                               const char*, const char*, int)>);
static_assert(
    std::is_same_v<decltype(&VORMetaClass::SetFWname), void (VORMetaClass::*)(const char*)>);
static_assert(std::is_same_v<decltype(&RemoveSubscriberCallbacks),
                             void (*)(VORBaseUnknown*, VORBaseUnknown*)>);

HRESULT AddDictionary(const GUID* iClassId, const GUID* iKind, const char* iClassName,
                      const char* iAccessor, void* iR1, VORMetaClass* iMetaObject, void* iR2,
                      void* iR3, int iF1, int iF2, int iF3, void* iR4) {
  using Function = decltype(&AddDictionary);
  static const auto next =
      seam::Next<Function>("_Z13AddDictionaryPK4GUIDS1_PKcS3_PvP12VORMetaClassS4_S4_iiiS4_");
  seam::Call call = seam::Blank(seam::Call::AddDictionary, __builtin_return_address(0), next);
  if (iClassId) call.ClassId = *iClassId;
  if (iKind) call.ClassKind = *iKind;
  call.Name = seam::Text(iClassName);
  call.Accessor = seam::Text(iAccessor);
  call.MetaObject = iMetaObject;
  call.Flags[0] = iF1;
  call.Flags[1] = iF2;
  call.Flags[2] = iF3;
  call.NullsAsGiven = !iR1 && !iR2 && !iR3 && !iR4;
  seam::Note(call);
  return next(iClassId, iKind, iClassName, iAccessor, iR1, iMetaObject, iR2, iR3, iF1, iF2, iF3,
              iR4);
}

VORFillDictionary::VORFillDictionary(const GUID& iClassId, const GUID& iKind,
                                     VORMetaClass* iMetaObject, void* iExtra) {
  using Function = void (*)(VORFillDictionary*, const GUID&, const GUID&, VORMetaClass*, void*);
  static const auto next =
      seam::Next<Function>("_ZN17VORFillDictionaryC1ERK4GUIDS2_P12VORMetaClassPv");
  seam::Call call = seam::Blank(seam::Call::FillDictionary, __builtin_return_address(0), next);
  call.ClassId = iClassId;
  call.ClassKind = iKind;
  call.MetaObject = iMetaObject;
  call.NullsAsGiven = iExtra == nullptr;
  seam::Note(call);
  next(this, iClassId, iKind, iMetaObject, iExtra);
}

void VORMetaClass::SetFWname(const char* iFrameworkName) {
  using Function = void (*)(VORMetaClass*, const char*);
  static const auto next = seam::Next<Function>("_ZN12VORMetaClass9SetFWnameEPKc");
  seam::Call call = seam::Blank(seam::Call::SetFWname, __builtin_return_address(0), next);
  call.Name = seam::Text(iFrameworkName);
  call.MetaObject = this;
  seam::Note(call);
  next(this, iFrameworkName);
}

VORMetaClass* fct_RetrieveMetaObject(const char* iClassName, ENUMTypeOfClass iType,
                                     VORMetaClass* iBase, const char* iSecondBaseName,
                                     const char* iFrameworkName, int iInstanceSize) {
  using Function = decltype(&fct_RetrieveMetaObject);
  static const auto next =
      seam::Next<Function>("_Z22fct_RetrieveMetaObjectPKc15ENUMTypeOfClassP12VORMetaClassS0_S0_i");
  seam::Call call = seam::Blank(seam::Call::RetrieveMetaObject, __builtin_return_address(0), next);
  VORMetaClass* result =
      next(iClassName, iType, iBase, iSecondBaseName, iFrameworkName, iInstanceSize);
  call.Name = seam::Text(iClassName);
  call.TypeOfClass = static_cast<int>(iType);
  call.Base = iBase;
  call.Accessor = seam::Text(iSecondBaseName);
  call.Framework = seam::Text(iFrameworkName);
  call.Size = iInstanceSize;
  call.MetaObject = result;
  seam::Note(call);
  return result;
}

void RemoveSubscriberCallbacks(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher) {
  using Function = decltype(&RemoveSubscriberCallbacks);
  static const auto next =
      seam::Next<Function>("_Z25RemoveSubscriberCallbacksP14VORBaseUnknownS0_");
  seam::Call call = seam::Blank(seam::Call::RemoveSubscribers, __builtin_return_address(0), next);
  call.First = iSubscriber;
  call.Second = iPublisher;
  seam::Note(call);
  next(iSubscriber, iPublisher);
}

void VORFatalError(const char* iMessage, const char* iText1, const char* iText2, const char* iText3,
                   const char* iSourceFile, int iLine) {
  using Function = decltype(&VORFatalError);
  static const auto next = seam::Next<Function>("_Z13VORFatalErrorPKcS0_S0_S0_S0_i");
  const auto quoted = [](const char* iText) {
    return iText ? "\"" + std::string(iText) + "\"" : std::string("<null>");
  };
  std::fprintf(stderr, "[seam] VORFatalError(%s, %s, %s, %s, %s, %d)\n", quoted(iMessage).c_str(),
               quoted(iText1).c_str(), quoted(iText2).c_str(), quoted(iText3).c_str(),
               quoted(iSourceFile).c_str(), iLine);
  std::fflush(stderr);
  next(iMessage, iText1, iText2, iText3, iSourceFile, iLine);
  std::fprintf(stderr, "[seam] the runtime's VORFatalError returned\n");
  std::fflush(stderr);
  std::_Exit(seam::kFatalReportReturned);
}

#else

bool Active() { return false; }

}  // namespace seam

#endif
