/// \file
/// What the framework's test kit and example modules need of the object-model library
/// VORObjectModel beyond the contract: text from bytes, int collections from arrays, Unicode text
/// made and read, and a
/// publisher's event object (subscribing, raising, listing what is subscribed).
#ifndef VORRshKitBinding_h
#define VORRshKitBinding_h

#include "VORRshRuntimeBinding.h"

#include <cstddef>
#include <string>
#include <vector>

namespace VORRshRuntime {

/// Makes `oText` hold the `iLength` bytes at `iBytes`.
VORRSH_MODULE_LOCAL inline void AssignText(VORString& oText, const char* iBytes, int iLength) {
  oText = VORString(iBytes, static_cast<std::size_t>(iLength));
}

/// A collection holding the `iCount` ints at `iValues`, in order.
VORRSH_MODULE_LOCAL inline VORRawCollint MakeIntCollection(const int* iValues, int iCount) {
  VORRawCollint collection;
  for (int i = 0; i < iCount; ++i) collection.Append(iValues[i]);
  return collection;
}

/// A Unicode string holding the NUL-terminated UTF-16 text.
VORRSH_MODULE_LOCAL inline VORUnicodeString MakeUnicodeText(const char16_t* iText) {
  return {iText};
}

/// The UTF-16 code units the string holds.
VORRSH_MODULE_LOCAL inline std::u16string UnicodeTextOf(const VORUnicodeString& iText) {
  return iText.ConvertToChar16();
}

/// Registers a subscriber's callback for an event raised on a publisher.
VORRSH_MODULE_LOCAL inline void Subscribe(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                                          const char* iEventName, SubscriberCallback iCallback,
                                          void* iData) {
  VOROMSubscribe(iSubscriber, iPublisher, iEventName, iCallback, iData);
}

/// Raises an event on a publisher; returns how many callbacks were called.
VORRSH_MODULE_LOCAL inline int Dispatch(VORBaseUnknown* iPublisher, const char* iEventName,
                                        VORNotification* iNotification) {
  return VOROMPublish(iPublisher, iEventName, iNotification);
}

/// One callback registered on a publisher. Its implicit members, which no mark reaches, are local
/// to each module with the type itself (a module's own type holding one is local too).
struct VORRSH_MODULE_LOCAL Subscription {
  VORBaseUnknown* Subscriber;   ///< who registered it
  std::string EventName;        ///< the event it is called for
  SubscriberCallback Callback;  ///< what is called
  void* Data;                   ///< what the callback is given besides
};

/// The callbacks registered on a publisher, in registration order.
VORRSH_MODULE_LOCAL inline std::vector<Subscription> SubscriptionsOn(VORBaseUnknown* iPublisher) {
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

/// The descriptor the dictionary holds under a class name, or null: the dictionary read back,
/// which the contract gives no way to do.
VORRSH_MODULE_LOCAL inline VORMetaClass* FiledDescriptor(const char* iClassName) {
  return VOROMLookUp(iClassName);
}

}  // namespace VORRshRuntime

/// The binding reads the dictionary back (FiledDescriptor).
#define VORRSH_KIT_READS_DICTIONARY 1

#endif
