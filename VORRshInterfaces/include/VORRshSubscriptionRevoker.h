/// \file
/// A subscription that ends with its owner: the revoker unbinds a subscriber from a publisher
/// when it goes, as WinRT's event revokers do.
///
///     // In a subscriber: subscribe with the runtime's own call, then keep the revoker.
///     _Subscription = VORRshSubscriptionRevoker(publisher, this);
///     // ...the subscriber's callbacks on the publisher are dropped when _Subscription goes.
#ifndef VORRshSubscriptionRevoker_h
#define VORRshSubscriptionRevoker_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshParameterPublisherEvents.h"
#  include "VORRshShaderPublisherEvents.h"

#  include <utility>

/// Drops every callback `iSubscriber` registered on the event object of a parameter publisher
/// (VORRshParameterPublisherEvents::UNBIND_CALLBACK).
inline void VORRshUnbindSubscriber(const VORIRshParameterPublisher_var& iPublisher,
                                   VORBaseUnknown* iSubscriber) {
  VORRshParameterPublisherEvents::UNBIND_CALLBACK(iPublisher, iSubscriber);
}
/// Drops every callback `iSubscriber` registered on the event object of a shader publisher
/// (VORRshShaderPublisherEvents::UNBIND_CALLBACK).
inline void VORRshUnbindSubscriber(const VORIRshShaderPublisher_var& iPublisher,
                                   VORBaseUnknown* iSubscriber) {
  VORRshShaderPublisherEvents::UNBIND_CALLBACK(iPublisher, iSubscriber);
}

/// Unbinds a subscriber from a publisher (`VORIRshParameterPublisher_var` or
/// `VORIRshShaderPublisher_var`) when the revoker goes, is assigned another subscription or is
/// revoked: every callback the subscriber registered on the publisher's event object is dropped.
/// The revoker holds one reference on the publisher (its handle) and none on the subscriber,
/// which usually owns the revoker. Movable, not copyable: one revoker ends one subscription.
template <class PublisherHandle>
class VORRshSubscriptionRevoker {
public:
  /// A revoker that revokes nothing.
  VORRshSubscriptionRevoker() noexcept = default;
  /// Will unbind `iSubscriber` from `iPublisher`, whose handle it keeps (one reference).
  VORRshSubscriptionRevoker(PublisherHandle iPublisher, VORBaseUnknown* iSubscriber) noexcept
      : _Publisher(std::move(iPublisher)), _Subscriber(iSubscriber) {}
  VORRshSubscriptionRevoker(const VORRshSubscriptionRevoker&) = delete;
  VORRshSubscriptionRevoker& operator=(const VORRshSubscriptionRevoker&) = delete;
  /// Takes the other's subscription over; the other revokes nothing any more.
  VORRshSubscriptionRevoker(VORRshSubscriptionRevoker&& iOther) noexcept
      : _Publisher(std::move(iOther._Publisher)),
        _Subscriber(std::exchange(iOther._Subscriber, nullptr)) {}
  /// Revokes this revoker's subscription, then takes the other's over.
  VORRshSubscriptionRevoker& operator=(VORRshSubscriptionRevoker&& iOther) {
    if (this != &iOther) {
      Revoke();
      _Publisher = std::move(iOther._Publisher);
      _Subscriber = std::exchange(iOther._Subscriber, nullptr);
    }
    return *this;
  }
  /// Revokes the subscription, if any.
  ~VORRshSubscriptionRevoker() { Revoke(); }

  /// Unbinds the subscriber from the publisher now and gives the publisher's reference back;
  /// later calls do nothing.
  void Revoke() {
    if (_Publisher && _Subscriber) VORRshUnbindSubscriber(_Publisher, _Subscriber);
    _Publisher.Reset();
    _Subscriber = nullptr;
  }
  /// True while there is a subscription to revoke.
  explicit operator bool() const noexcept { return _Publisher && _Subscriber; }
  /// The publisher whose subscription is revoked; no reference is taken.
  const PublisherHandle& Publisher() const noexcept { return _Publisher; }

private:
  PublisherHandle _Publisher;
  VORBaseUnknown* _Subscriber = nullptr;
};

#endif  // VORRSH_CXX17
#endif
