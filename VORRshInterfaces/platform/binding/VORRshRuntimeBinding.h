/// \file
/// Everything the framework assumes of the host's object-model runtime beyond the names its
/// contract fixes, in one place.
///
/// The framework (its library, its public headers, the test kit, the example host and the
/// debugger views) reaches the runtime only through the contract's names (the root class and its
/// handle, class descriptors, the dictionary, the dynamic cast, notifications, the fatal-error
/// report, raw collections and strings) and through this header. This copy binds the framework
/// to the stand-in runtime built in this repository. A host whose runtime spells these things
/// differently writes its own copy of this file, with the same names in namespace VORRshRuntime,
/// and gives it to the build:
///
///     cmake -DVORRSH_RUNTIME=External -DVORRSH_RUNTIME_BINDING=/path/to/VORRshRuntimeBinding.h ...
///
/// The build installs the chosen copy with the framework's headers, so that modules built
/// against the installed framework see the same binding.
///
/// What a binding provides, with this copy's choice:
/// - the runtime's header files: VORCOMTypes.h, VORBaseUnknown.h, VORMetaClass.h,
///   VORNotification.h, VORCollections.h, VORString.h, VORFatalError.h;
/// - the headers of the two other frameworks' interfaces: VORIPLMDmtDocument.h,
///   VORIAlgSubstanceGraphInput.h;
/// - a descriptor's identifier and name (ClassIdOf, ClassNameOf): `VORMetaClass::GetClassId()`,
///   `VORMetaClass::GetName()`;
/// - a descriptor's framework name, read back (FrameworkNameOf): `VORMetaClass::GetFWname()`;
/// - the kind of an interface's and of a named class's descriptor (kInterfaceClass,
///   kImplementationClass): the `ENUMTypeOfClass` values 8 and 1;
/// - the comparison a raw pointer collection sorts and compares with (RawCompare):
///   `int (*)(const void*, const void*)`;
/// - identifier equality (IsEqualId): the sixteen bytes compared;
/// - for the test kit and the sample module, in a section of its own below: text into a
///   VORString, an int collection from ints, subscribing, raising and listing events.
#ifndef VORRshRuntimeBinding_h
#define VORRshRuntimeBinding_h

// The runtime's declarations: COM base types, root class and handle, descriptors and the
// dictionary, notifications and subscriber callbacks, raw collections, strings, fatal errors.
#include "VORBaseUnknown.h"
#include "VORCOMTypes.h"
#include "VORCollections.h"
#include "VORFatalError.h"
#include "VORMetaClass.h"
#include "VORNotification.h"
#include "VORString.h"
// The interfaces of the host's other frameworks that the notifications refer to.
#include "VORIAlgSubstanceGraphInput.h"
#include "VORIPLMDmtDocument.h"

#include <cstring>

/// The framework's view of the runtime beyond the contract's names.
namespace VORRshRuntime {

/// The identifier a class descriptor holds.
inline const GUID& ClassIdOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->GetClassId();
}

/// The class name a class descriptor holds.
inline const char* ClassNameOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->GetName();
}

/// The framework name attached to a class descriptor with `SetFWname`. The library never reads
/// it back; modules and tests that show or check it do so through here.
inline const char* FrameworkNameOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->GetFWname();
}

/// The kind of class of an identified interface's descriptor (the value 8).
inline constexpr ENUMTypeOfClass kInterfaceClass = static_cast<ENUMTypeOfClass>(8);

/// The kind of class of a class known by name: the shader factory, notifications, events (the
/// value 1).
inline constexpr ENUMTypeOfClass kImplementationClass = static_cast<ENUMTypeOfClass>(1);

/// The comparison that `VORRawCollPV::QuickSort` and `VORRawCollPV::Compare` take: two elements
/// (the pointers themselves), negative, 0 or positive.
using RawCompare = int (*)(const void*, const void*);

/// True when two identifiers are equal.
inline bool IsEqualId(const GUID& iLeft, const GUID& iRight) noexcept {
  return std::memcmp(&iLeft, &iRight, sizeof(GUID)) == 0;
}

}  // namespace VORRshRuntime

// ----------------------------------------------------------------------------------------------
// What the test kit needs of the runtime
//
// The test kit (VORRshInterfaces/testing) writes the text its fake parameters give, builds the
// tag collections they return, and stands in for a publisher's event object: it raises events
// on it and lists what was subscribed there; the example host's sample module makes its names
// and tags with the first two. Nothing of the library uses these. This copy's
// choice: the stand-in's VORString(const char*, int), VORRawCollint(const int*, int),
// AddSubscriberCallback, DispatchEvent and ForEachSubscriberCallback.
// ----------------------------------------------------------------------------------------------
#include <string>
#include <vector>

namespace VORRshRuntime {

/// Makes `oText` hold the `iLength` bytes at `iBytes`, NUL bytes included.
inline void AssignText(VORString& oText, const char* iBytes, int iLength) {
  oText = VORString(iBytes, iLength);
}

/// A collection holding the `iCount` ints at `iValues`, in order, at positions 1 to `iCount`.
inline VORRawCollint MakeIntCollection(const int* iValues, int iCount) { return {iValues, iCount}; }

/// A subscriber's callback as the runtime calls it: publisher, event name, notification, data.
using SubscriberCallback = VORSubscriberCallback;

/// Registers `iCallback` of `iSubscriber`, with `iData`, for the event `iEventName` raised on
/// `iPublisher`, as a subscriber does. No reference is taken.
inline void Subscribe(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                      const char* iEventName, SubscriberCallback iCallback, void* iData) {
  AddSubscriberCallback(iSubscriber, iPublisher, iEventName, iCallback, iData);
}

/// Raises the event `iEventName` on `iPublisher` with `iNotification`, as the runtime does:
/// calls the callbacks registered there for it; returns how many were called.
inline int Dispatch(VORBaseUnknown* iPublisher, const char* iEventName,
                    VORNotification* iNotification) {
  return DispatchEvent(iPublisher, iEventName, iNotification);
}

/// One callback registered on a publisher.
struct Subscription {
  VORBaseUnknown* Subscriber;   ///< who registered it
  std::string EventName;        ///< the event it is called for
  SubscriberCallback Callback;  ///< what is called
  void* Data;                   ///< what the callback is given besides
};

/// The callbacks registered on `iPublisher`, in registration order. No reference changes.
inline std::vector<Subscription> SubscriptionsOn(VORBaseUnknown* iPublisher) {
  std::vector<Subscription> result;
  ForEachSubscriberCallback(
      iPublisher,
      [](void* iContext, VORBaseUnknown* iSubscriber, const char* iEventName,
         SubscriberCallback iCallback, void* iData) {
        static_cast<std::vector<Subscription>*>(iContext)->push_back(
            {iSubscriber, iEventName ? iEventName : "", iCallback, iData});
      },
      &result);
  return result;
}

}  // namespace VORRshRuntime

#endif
