/// \file
/// The relay of a change of a parameter connected to another one.
#ifndef VORRshModelNotificationConnectedParameterChanged_h
#define VORRshModelNotificationConnectedParameterChanged_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

class VORIRshParameter;

/// Relays a notification raised by a parameter connected to a main parameter: it carries the
/// main parameter, the connected parameter and the notification. It owns none of them: whoever
/// creates it keeps the three alive while it, or a copy, is in use.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): exported as declared.
class VORRSHITF_API VORRshModelNotificationConnectedParameterChanged : public VORNotification {
  VORRSH_DECLARE_NAMED_CLASS(VORRshModelNotificationConnectedParameterChanged)

  /// Refers to the very parameters passed and holds the notification pointer as given, null
  /// included; takes no reference.
  VORRshModelNotificationConnectedParameterChanged(const VORIRshParameter& iMainParameter,
                                                   const VORIRshParameter& iConnectedParameter,
                                                   const VORNotification* iNotification);
  /// Refers to the same parameters and notification as the source.
  VORRshModelNotificationConnectedParameterChanged(
      const VORRshModelNotificationConnectedParameterChanged& iSource);
  /// Refers to the same parameters and notification as the source: a move copies.
  VORRshModelNotificationConnectedParameterChanged(
      VORRshModelNotificationConnectedParameterChanged&& iSource);
  /// Gives back no reference and leaves the carried notification alone.
  ~VORRshModelNotificationConnectedParameterChanged() override;

  /// The main parameter, the very object given at construction.
  VORRSH_EXPORTED_INLINE const VORIRshParameter& GetMainParameter() const { return _MainParameter; }
  /// The connected parameter, the very object given at construction.
  VORRSH_EXPORTED_INLINE const VORIRshParameter& GetConnectedParameter() const {
    return _ConnectedParameter;
  }
  /// The relayed notification, as given (possibly null); no reference is taken.
  VORRSH_EXPORTED_INLINE const VORNotification* GetNotification() const { return _Notification; }

private:
  const VORIRshParameter& _MainParameter;
  const VORIRshParameter& _ConnectedParameter;
  const VORNotification* _Notification;
};

#endif  // VORRSH_CXX17
#endif
