/// \file
/// The root of notifications, and the subscriber callbacks of the publish and subscribe mechanism.
#ifndef VORNotification_h
#define VORNotification_h

#include "VORBaseUnknown.h"

/// Root class of the objects that announce a change to subscribers.
class VOR_RUNTIME_API VORNotification : public VORBaseUnknown {
public:
  /// A notification with one reference, owned by the creator; `iFlag` is reserved and given as 0.
  explicit VORNotification(int iFlag);
  /// A new notification with one reference, owned by the creator; no counting is copied.
  VORNotification(const VORNotification& iSource);
  /// Keeps this notification's reference count; returns this object.
  VORNotification& operator=(const VORNotification& iSource);
  /// Destroys the notification; the Release that gives back the last reference calls it.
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
VOR_RUNTIME_API void AddSubscriberCallback(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                                           const char* iEventName, VORSubscriberCallback iCallback,
                                           void* iData);

/// Drops every callback that `iSubscriber` registered on `iPublisher`. No reference changes.
VOR_RUNTIME_API void RemoveSubscriberCallbacks(VORBaseUnknown* iSubscriber,
                                               VORBaseUnknown* iPublisher);

/// Names one registration of a callback, for its removal alone: never 0, never given twice in a
/// process.
using VORSubscriptionCookie = unsigned long long;

/// Registers as AddSubscriberCallback does, and returns the registration's cookie, which
/// `UnadviseSubscriberCallback` takes to drop that registration and no other.
VOR_RUNTIME_API VORSubscriptionCookie AdviseSubscriberCallback(VORBaseUnknown* iSubscriber,
                                                               VORBaseUnknown* iPublisher,
                                                               const char* iEventName,
                                                               VORSubscriberCallback iCallback,
                                                               void* iData);

/// Drops the one registration `iCookie` names on `iPublisher`, if it is still there; every other
/// callback stays, those of the same subscriber included. No reference changes.
VOR_RUNTIME_API void UnadviseSubscriberCallback(VORBaseUnknown* iPublisher,
                                                VORSubscriptionCookie iCookie);

/// Calls, in registration order, every callback registered on `iPublisher` for `iEventName`;
/// returns how many were called. A callback removed while the event is raised (by a callback
/// called before it, or by another thread) is not called after its removal. No reference is
/// taken on the publisher or the notification.
VOR_RUNTIME_API int DispatchEvent(VORBaseUnknown* iPublisher, const char* iEventName,
                                  VORNotification* iNotification);

/// Receives one callback registered on a publisher: the context given to
/// `ForEachSubscriberCallback`, then the subscriber, the event name, the callback and its data.
using VORSubscriberCallbackVisitor = void (*)(void* iContext, VORBaseUnknown* iSubscriber,
                                              const char* iEventName,
                                              VORSubscriberCallback iCallback, void* iData);

/// Calls `iVisitor` with `iContext` once per callback registered on `iPublisher`, in registration
/// order, on a copy taken beforehand (the visitor may subscribe and unsubscribe). No reference
/// changes.
VOR_RUNTIME_API void ForEachSubscriberCallback(VORBaseUnknown* iPublisher,
                                               VORSubscriberCallbackVisitor iVisitor,
                                               void* iContext);

#endif
