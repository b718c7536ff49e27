/// \file
/// The framework's binding to the object-model library VORObjectModel: its header files, its
/// descriptor accessors, its two kinds of class, its collection's order function and its
/// identifier equality.
#ifndef VORRshRuntimeBinding_h
#define VORRshRuntimeBinding_h

#include "VOROMCollections.h"
#include "VOROMCom.h"
#include "VOROMEvents.h"
#include "VOROMFatal.h"
#include "VOROMForeign.h"
#include "VOROMMeta.h"
#include "VOROMObject.h"
#include "VOROMText.h"

#include <cstddef>
#include <string>
#include <vector>

/// The framework's view of the runtime beyond the contract's names.
namespace VORRshRuntime {

/// The identifier a class descriptor holds.
inline const GUID& ClassIdOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->Identifier();
}

/// The class name a class descriptor holds.
inline const char* ClassNameOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->ClassLabel();
}

/// The framework name attached to a class descriptor.
inline const char* FrameworkNameOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->FrameworkLabel();
}

/// The kind of class of an identified interface's descriptor.
inline constexpr ENUMTypeOfClass kInterfaceClass = OMKindInterface;

/// The kind of class of a class known by name.
inline constexpr ENUMTypeOfClass kImplementationClass = OMKindNamed;

/// The order function of `VORRawCollPV::QuickSort` and `VORRawCollPV::Compare`.
using RawCompare = VORRawCollPV::OrderFn;

/// True when two identifiers are equal.
inline bool IsEqualId(const GUID& iLeft, const GUID& iRight) noexcept {
  return VOROMSameId(iLeft, iRight);
}

}  // namespace VORRshRuntime

// What the test kit needs of the runtime: text from bytes, int collections from arrays, and a
// publisher's event object (subscribing, raising, listing what is subscribed).
namespace VORRshRuntime {

/// Makes `oText` hold the `iLength` bytes at `iBytes`.
inline void AssignText(VORString& oText, const char* iBytes, int iLength) {
  oText = VORString(iBytes, static_cast<std::size_t>(iLength));
}

/// A collection holding the `iCount` ints at `iValues`, in order.
inline VORRawCollint MakeIntCollection(const int* iValues, int iCount) {
  VORRawCollint collection;
  for (int i = 0; i < iCount; ++i) collection.Append(iValues[i]);
  return collection;
}

/// A subscriber's callback.
using SubscriberCallback = VOROMCallback;

/// Registers a subscriber's callback for an event raised on a publisher.
inline void Subscribe(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                      const char* iEventName, SubscriberCallback iCallback, void* iData) {
  VOROMSubscribe(iSubscriber, iPublisher, iEventName, iCallback, iData);
}

/// Raises an event on a publisher; returns how many callbacks were called.
inline int Dispatch(VORBaseUnknown* iPublisher, const char* iEventName,
                    VORNotification* iNotification) {
  return VOROMPublish(iPublisher, iEventName, iNotification);
}

/// One callback registered on a publisher.
struct Subscription {
  VORBaseUnknown* Subscriber;   ///< who registered it
  std::string EventName;        ///< the event it is called for
  SubscriberCallback Callback;  ///< what is called
  void* Data;                   ///< what the callback is given besides
};

/// The callbacks registered on a publisher, in registration order.
inline std::vector<Subscription> SubscriptionsOn(VORBaseUnknown* iPublisher) {
  std::vector<Subscription> result;
  VOROMForEachSubscription(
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

/// Identifier equality under the name some of the framework's test code uses.
inline bool VORIsEqualGUID(const GUID& iLeft, const GUID& iRight) noexcept {
  return VOROMSameId(iLeft, iRight);
}

#endif
