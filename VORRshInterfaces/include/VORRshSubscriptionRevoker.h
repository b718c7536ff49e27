/// \file
/// A subscription that ends with its owner: the revoker makes one subscription to a publisher's
/// event and removes exactly that one when it goes, as an event token of WinRT or of WIL does.
///
///     // In a subscriber: subscribe, keeping the revoker that ends the subscription.
///     _Subscription = VORRshSubscriptionRevoker(publisher, this,
///                                               VORRshParameterPublisherEvents::VALUE_UPDATED(),
///                                               &OnValueEvent, this);
///     // ...that one callback is removed when _Subscription goes, is revoked or is assigned
///     // another subscription; the subscriber's other subscriptions stay.
#ifndef VORRshSubscriptionRevoker_h
#define VORRshSubscriptionRevoker_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshParameterPublisherEvents.h"
#  include "VORRshRuntimeBinding.h"
#  include "VORRshShaderPublisherEvents.h"

#  include <utility>

/// Drops every callback `iSubscriber` registered on the event object of a parameter publisher
/// (VORRshParameterPublisherEvents::UNBIND_CALLBACK).
VORRSH_MODULE_LOCAL inline void VORRshUnbindSubscriber(
    const VORIRshParameterPublisher_var& iPublisher, VORBaseUnknown* iSubscriber) {
  VORRshParameterPublisherEvents::UNBIND_CALLBACK(iPublisher, iSubscriber);
}
/// Drops every callback `iSubscriber` registered on the event object of a shader publisher
/// (VORRshShaderPublisherEvents::UNBIND_CALLBACK).
VORRSH_MODULE_LOCAL inline void VORRshUnbindSubscriber(const VORIRshShaderPublisher_var& iPublisher,
                                                       VORBaseUnknown* iSubscriber) {
  VORRshShaderPublisherEvents::UNBIND_CALLBACK(iPublisher, iSubscriber);
}

/// One subscription of a subscriber to an event of a publisher (`VORIRshParameterPublisher_var`
/// or `VORIRshShaderPublisher_var`), removed when the revoker goes, is revoked or is assigned
/// another subscription. It removes that subscription alone (its event, callback and data, by
/// the token the runtime gave for it): the subscriber's other subscriptions, those of other
/// revokers and those of another object made later at the same address all stay.
///
/// Calls on the publisher: GetEventPublisher once, when subscribing; nothing else, so revoking
/// asks nothing of the publisher and removes the subscription from the object GetEventPublisher
/// gave then (VORRshRuntime::RemoveSubscription), which must live as long as the publisher. Then
/// the revoker gives back its reference on the publisher (its handle).
///
/// Lifetime: the revoker holds one reference on the publisher and none on the subscriber, which
/// usually owns it. Giving the publisher's reference back is the last thing a revoke does, as
/// that Release may free the subscriber and the revoker with it; nothing of the revoker is
/// touched after it. Movable, not copyable: one revoker ends one subscription.
template <class PublisherHandle>
class VORRshSubscriptionRevoker {
public:
  /// A revoker that revokes nothing.
  VORRSH_MODULE_LOCAL VORRshSubscriptionRevoker() noexcept = default;
  /// Subscribes: asks `iPublisher` for its event publisher (GetEventPublisher, once) and
  /// registers there `iCallback` of `iSubscriber`, with `iData`, for the event `iEventName`
  /// (VORRshRuntime::AddSubscription); keeps the publisher's handle (one reference) and the
  /// subscription's token. An empty handle, or a publisher without an event publisher, makes
  /// a revoker that revokes nothing.
  VORRSH_MODULE_LOCAL VORRshSubscriptionRevoker(PublisherHandle iPublisher,
                                                VORBaseUnknown* iSubscriber, const char* iEventName,
                                                VORRshRuntime::SubscriberCallback iCallback,
                                                void* iData)
      : _Publisher(std::move(iPublisher)) {
    if (!_Publisher) return;
    _EventPublisher = _Publisher->GetEventPublisher();
    if (!_EventPublisher) {
      _Publisher.Reset();
      return;
    }
    _Token =
        VORRshRuntime::AddSubscription(iSubscriber, _EventPublisher, iEventName, iCallback, iData);
  }
  VORRshSubscriptionRevoker(const VORRshSubscriptionRevoker&) = delete;
  VORRshSubscriptionRevoker& operator=(const VORRshSubscriptionRevoker&) = delete;
  /// Takes the other's subscription over; the other revokes nothing any more.
  VORRSH_MODULE_LOCAL VORRshSubscriptionRevoker(VORRshSubscriptionRevoker&& iOther) noexcept
      : _Publisher(std::move(iOther._Publisher)),
        _EventPublisher(std::exchange(iOther._EventPublisher, nullptr)),
        _Token(std::exchange(iOther._Token, VORRshRuntime::SubscriptionToken())) {}
  /// Takes the other's subscription over, then revokes this revoker's former one (which may
  /// free this revoker: the reference returned is then not to be used).
  VORRSH_MODULE_LOCAL VORRshSubscriptionRevoker& operator=(
      VORRshSubscriptionRevoker&& iOther) noexcept {
    if (this != &iOther) {
      VORRshSubscriptionRevoker former(std::move(*this));
      _Publisher = std::move(iOther._Publisher);
      _EventPublisher = std::exchange(iOther._EventPublisher, nullptr);
      _Token = std::exchange(iOther._Token, VORRshRuntime::SubscriptionToken());
    }  // `former` revokes here, the last step
    return *this;
  }
  /// Revokes the subscription, if any.
  VORRSH_MODULE_LOCAL ~VORRshSubscriptionRevoker() { Revoke(); }

  /// Removes the subscription now, then gives the publisher's reference back; later calls do
  /// nothing. The revoker is emptied first: the Release at the end may free it.
  VORRSH_MODULE_LOCAL void Revoke() noexcept {
    const PublisherHandle publisher(std::move(_Publisher));  // released when Revoke returns
    VORBaseUnknown* const events = std::exchange(_EventPublisher, nullptr);
    const VORRshRuntime::SubscriptionToken token =
        std::exchange(_Token, VORRshRuntime::SubscriptionToken());
    if (events) VORRshRuntime::RemoveSubscription(events, token);
  }
  /// True while there is a subscription to revoke.
  VORRSH_MODULE_LOCAL explicit operator bool() const noexcept { return _EventPublisher != nullptr; }
  /// The publisher whose subscription is revoked; no reference is taken.
  VORRSH_MODULE_LOCAL const PublisherHandle& Publisher() const noexcept { return _Publisher; }

private:
  PublisherHandle _Publisher;
  VORBaseUnknown* _EventPublisher = nullptr;  // what GetEventPublisher gave; no reference
  VORRshRuntime::SubscriptionToken _Token = VORRshRuntime::SubscriptionToken();
};

#endif  // VORRSH_CXX17
#endif
