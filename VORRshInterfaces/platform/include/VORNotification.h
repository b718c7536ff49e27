// The root of notifications, and the subscriber callbacks of the publish and subscribe mechanism.
#ifndef VORNotification_h
#define VORNotification_h

#include "VORBaseUnknown.h"

/// Root class of the objects that announce a change to subscribers.
class VOR_RUNTIME_API VORNotification : public VORBaseUnknown {
public:
  /// A notification; `iFlag` is reserved and given as 0.
  explicit VORNotification(int iFlag);
  VORNotification(const VORNotification& iSource);
  VORNotification& operator=(const VORNotification& iSource);
  ~VORNotification() override;

  /// The descriptor of the class "VORNotification", whose base is `VORBaseUnknown`'s.
  static VORMetaClass* MetaObject();
};

/// A subscriber's callback: receives the publisher, the event name, the notification sent and
/// the data given at subscription.
using VORSubscriberCallback = void (*)(VORBaseUnknown* iPublisher, const char* iEventName,
                                       VORNotification* iNotification, void* iData);

/// Registers `iCallback` of `iSubscriber` for the event `iEventName` raised on `iPublisher`.
/// No reference is taken on either object.
VOR_RUNTIME_API void AddSubscriberCallback(VORBaseUnknown* iSubscriber,
                                           VORBaseUnknown* iPublisher, const char* iEventName,
                                           VORSubscriberCallback iCallback, void* iData);

/// Drops every callback that `iSubscriber` registered on `iPublisher`.
VOR_RUNTIME_API void RemoveSubscriberCallbacks(VORBaseUnknown* iSubscriber,
                                               VORBaseUnknown* iPublisher);

/// Calls, in registration order, every callback registered on `iPublisher` for `iEventName`;
/// returns how many were called.
VOR_RUNTIME_API int DispatchEvent(VORBaseUnknown* iPublisher, const char* iEventName,
                                  VORNotification* iNotification);

#endif
