/// \file
/// What the test kit, the suites and the example modules need of the host's object-model runtime
/// beyond the contract and the runtime binding, in one place.
///
/// The test kit (VORRshInterfaces/testing) writes the text its fake parameters give, builds the
/// tag collections they return, and stands in for a publisher's event object: it raises events
/// on it and lists what was subscribed there; the example modules make their names and tags with
/// the first two and subscribe with the third. The library and its public headers use none of
/// these, so a runtime without them still builds the library and modules. This copy binds them
/// to the stand-in runtime; a host gives its own copy, with the same names in namespace
/// VORRshRuntime:
///
///     cmake -DVORRSH_RUNTIME=External -DVORRSH_KIT_BINDING=/path/to/VORRshKitBinding.h ...
///
/// What it provides, with this copy's choice:
/// - text written into a VORString (AssignText): `VORString(const char*, int)`;
/// - an int collection made from ints (MakeIntCollection): `VORRawCollint(const int*, int)`;
/// - Unicode text made from UTF-16 and read back (MakeUnicodeText, UnicodeTextOf):
///   `VORUnicodeString(const char16_t*)`, `VORUnicodeString::ConvertToChar16()`;
/// - subscribing and raising an event (Subscribe, Dispatch): `AddSubscriberCallback`,
///   `DispatchEvent` (the callback type is the runtime binding's SubscriberCallback);
/// - what is subscribed on a publisher (SubscriptionsOn): `ForEachSubscriberCallback`.
#ifndef VORRshKitBinding_h
#define VORRshKitBinding_h

#include "VORRshRuntimeBinding.h"

#include <string>
#include <vector>

namespace VORRshRuntime {

/// Makes `oText` hold the `iLength` bytes at `iBytes`, NUL bytes included.
VORRSH_MODULE_LOCAL inline void AssignText(VORString& oText, const char* iBytes, int iLength) {
  oText = VORString(iBytes, iLength);
}

/// A collection holding the `iCount` ints at `iValues`, in order, at positions 1 to `iCount`.
VORRSH_MODULE_LOCAL inline VORRawCollint MakeIntCollection(const int* iValues, int iCount) {
  return {iValues, iCount};
}

/// A Unicode string holding the NUL-terminated UTF-16 text `iText`.
VORRSH_MODULE_LOCAL inline VORUnicodeString MakeUnicodeText(const char16_t* iText) {
  return {iText};
}

/// The UTF-16 code units `iText` holds; none for a string without content.
VORRSH_MODULE_LOCAL inline std::u16string UnicodeTextOf(const VORUnicodeString& iText) {
  return iText.ConvertToChar16();
}

/// Registers `iCallback` of `iSubscriber`, with `iData`, for the event `iEventName` raised on
/// `iPublisher`, as a subscriber does. No reference is taken.
VORRSH_MODULE_LOCAL inline void Subscribe(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                                          const char* iEventName, SubscriberCallback iCallback,
                                          void* iData) {
  AddSubscriberCallback(iSubscriber, iPublisher, iEventName, iCallback, iData);
}

/// Raises the event `iEventName` on `iPublisher` with `iNotification`, as the runtime does:
/// calls the callbacks registered there for it; returns how many were called.
VORRSH_MODULE_LOCAL inline int Dispatch(VORBaseUnknown* iPublisher, const char* iEventName,
                                        VORNotification* iNotification) {
  return DispatchEvent(iPublisher, iEventName, iNotification);
}

/// One callback registered on a publisher. Its implicit members, which no mark reaches, are local
/// to each module with the type itself (a module's own type holding one is local too).
struct VORRSH_MODULE_LOCAL Subscription {
  VORBaseUnknown* Subscriber;   ///< who registered it
  std::string EventName;        ///< the event it is called for
  SubscriberCallback Callback;  ///< what is called
  void* Data;                   ///< what the callback is given besides
};

/// The callbacks registered on `iPublisher`, in registration order. No reference changes.
VORRSH_MODULE_LOCAL inline std::vector<Subscription> SubscriptionsOn(VORBaseUnknown* iPublisher) {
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
