/// \file
/// Notifications and subscriber callbacks.
#ifndef VOROMEvents_h
#define VOROMEvents_h

#include "VOROMObject.h"

/// Root of the notifications.
class VOROM_API VORNotification : public VORBaseUnknown {
public:
  /// A notification; the flag is reserved.
  explicit VORNotification(int iFlag);
  /// A copy.
  VORNotification(const VORNotification& iSource);
  /// Assigns nothing of the count.
  VORNotification& operator=(const VORNotification& iSource);
  /// Destroys it.
  ~VORNotification() override;
  /// Descriptor of "VORNotification".
  static VORMetaClass* MetaObject();
};

/// A subscriber's callback.
using VOROMCallback = void (*)(VORBaseUnknown* iPublisher, const char* iEvent,
                               VORNotification* iNotification, void* iData);

/// Subscribes `iSubscriber` to `iEvent` on `iPublisher`.
VOROM_API void VOROMSubscribe(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                              const char* iEvent, VOROMCallback iCallback, void* iData);
/// Names one subscription for VOROMUnadvise: never 0, never given twice.
using VOROMAdviseId = unsigned long long;
/// Subscribes as VOROMSubscribe does; returns the subscription's id.
VOROM_API VOROMAdviseId VOROMAdvise(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                                    const char* iEvent, VOROMCallback iCallback, void* iData);
/// Drops the one subscription `iId` on the publisher, if it is there.
VOROM_API void VOROMUnadvise(VORBaseUnknown* iPublisher, VOROMAdviseId iId);
/// Drops every callback of the subscriber on the publisher.
VOROM_API void RemoveSubscriberCallbacks(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher);
/// What VOROMForEachSubscription shows of one subscription.
using VOROMSubscriptionVisitor = void (*)(void* iContext, VORBaseUnknown* iSubscriber,
                                          const char* iEvent, VOROMCallback iCallback, void* iData);
/// Shows each subscription on the publisher to `iVisitor`, in subscription order.
VOROM_API void VOROMForEachSubscription(VORBaseUnknown* iPublisher,
                                        VOROMSubscriptionVisitor iVisitor, void* iContext);
/// Calls the callbacks for the event, each while it is still subscribed; returns how many.
VOROM_API int VOROMPublish(VORBaseUnknown* iPublisher, const char* iEvent,
                           VORNotification* iNotification);

#endif
