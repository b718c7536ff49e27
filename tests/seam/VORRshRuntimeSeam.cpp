#include "VORRshRuntimeSeam.h"

#include "VORRshItfModule.h"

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

std::string Text(const char* iText) { return iText ? iText : "<null>"; }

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
  const std::string line = "[seam] VORFatalError(\"" + iMessage +
                           "\", <null>, <null>, <null>, \"" + iSourceUnit + "\", " +
                           std::to_string(iLine) + ")";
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

// Whether the code at `iAddress` belongs to the VORRshItf library.
bool InLibrary(const void* iAddress) {
  Dl_info caller{}, library{};
  void* marker = reinterpret_cast<void*>(&ORVANTE_KIPA2_INTERNAL_VORRshItf);
  if (!dladdr(iAddress, &caller) || !dladdr(marker, &library)) return false;
  return caller.dli_fbase == library.dli_fbase;
}

void Note(Call iCall) {
  std::lock_guard<std::mutex> guard(TheLog().Lock);
  TheLog().Calls.push_back(std::move(iCall));
}

Call Blank(Call::Op iOperation, const void* iReturnAddress) {
  Call call{};
  call.Operation = iOperation;
  call.FromLibrary = InLibrary(iReturnAddress);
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
static_assert(std::is_same_v<decltype(&VORMetaClass::SetFWname), void (VORMetaClass::*)(const char*)>);
static_assert(std::is_same_v<decltype(&RemoveSubscriberCallbacks),
                             void (*)(VORBaseUnknown*, VORBaseUnknown*)>);

HRESULT AddDictionary(const GUID* iClassId, const GUID* iKind, const char* iClassName,
                      const char* iAccessor, void* iR1, VORMetaClass* iMetaObject, void* iR2,
                      void* iR3, int iF1, int iF2, int iF3, void* iR4) {
  using Function = decltype(&AddDictionary);
  static const Function next =
      seam::Next<Function>("_Z13AddDictionaryPK4GUIDS1_PKcS3_PvP12VORMetaClassS4_S4_iiiS4_");
  seam::Call call = seam::Blank(seam::Call::AddDictionary, __builtin_return_address(0));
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
  static const Function next =
      seam::Next<Function>("_ZN17VORFillDictionaryC1ERK4GUIDS2_P12VORMetaClassPv");
  seam::Call call = seam::Blank(seam::Call::FillDictionary, __builtin_return_address(0));
  call.ClassId = iClassId;
  call.ClassKind = iKind;
  call.MetaObject = iMetaObject;
  call.NullsAsGiven = iExtra == nullptr;
  seam::Note(call);
  next(this, iClassId, iKind, iMetaObject, iExtra);
}

void VORMetaClass::SetFWname(const char* iFrameworkName) {
  using Function = void (*)(VORMetaClass*, const char*);
  static const Function next = seam::Next<Function>("_ZN12VORMetaClass9SetFWnameEPKc");
  seam::Call call = seam::Blank(seam::Call::SetFWname, __builtin_return_address(0));
  call.Name = seam::Text(iFrameworkName);
  call.MetaObject = this;
  seam::Note(call);
  next(this, iFrameworkName);
}

VORMetaClass* fct_RetrieveMetaObject(const char* iClassName, ENUMTypeOfClass iType,
                                     VORMetaClass* iBase, const char* iSecondBaseName,
                                     const char* iFrameworkName, int iInstanceSize) {
  using Function = decltype(&fct_RetrieveMetaObject);
  static const Function next =
      seam::Next<Function>("_Z22fct_RetrieveMetaObjectPKc15ENUMTypeOfClassP12VORMetaClassS0_S0_i");
  seam::Call call = seam::Blank(seam::Call::RetrieveMetaObject, __builtin_return_address(0));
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
  static const Function next =
      seam::Next<Function>("_Z25RemoveSubscriberCallbacksP14VORBaseUnknownS0_");
  seam::Call call = seam::Blank(seam::Call::RemoveSubscribers, __builtin_return_address(0));
  call.First = iSubscriber;
  call.Second = iPublisher;
  seam::Note(call);
  next(iSubscriber, iPublisher);
}

void VORFatalError(const char* iMessage, const char* iText1, const char* iText2,
                   const char* iText3, const char* iSourceFile, int iLine) {
  using Function = decltype(&VORFatalError);
  static const Function next = seam::Next<Function>("_Z13VORFatalErrorPKcS0_S0_S0_S0_i");
  const auto quoted = [](const char* iText) {
    return iText ? "\"" + std::string(iText) + "\"" : std::string("<null>");
  };
  std::fprintf(stderr, "[seam] VORFatalError(%s, %s, %s, %s, %s, %d)\n", quoted(iMessage).c_str(),
               quoted(iText1).c_str(), quoted(iText2).c_str(), quoted(iText3).c_str(),
               quoted(iSourceFile).c_str(), iLine);
  std::fflush(stderr);
  next(iMessage, iText1, iText2, iText3, iSourceFile, iLine);
  std::fprintf(stderr, "[seam] the runtime's VORFatalError returned\n");
  std::abort();
}

#else

bool Active() { return false; }

}  // namespace seam

#endif
