/// \file
/// The relay of a change of one of a shader's parameters.
#ifndef VORRshModelNotificationShaderParameterChanged_h
#define VORRshModelNotificationShaderParameterChanged_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

class VORIRshParameter;

/// Relays a notification raised by a parameter, to the subscribers of its shader: it carries the
/// parameter and the notification. It owns neither: whoever creates it keeps both alive while
/// it, or a copy, is in use.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): exported as declared.
class VORRSHITF_API VORRshModelNotificationShaderParameterChanged : public VORNotification {
  VORRSH_DECLARE_NAMED_CLASS(VORRshModelNotificationShaderParameterChanged)

  /// Refers to the very parameter passed and holds the notification pointer as given, null
  /// included; takes no reference.
  VORRshModelNotificationShaderParameterChanged(const VORIRshParameter& iParameter,
                                                VORNotification* iNotification);
  /// Refers to the same parameter and notification as the source.
  VORRshModelNotificationShaderParameterChanged(
      const VORRshModelNotificationShaderParameterChanged& iSource);
  /// Refers to the same parameter and notification as the source: a move copies.
  VORRshModelNotificationShaderParameterChanged(
      VORRshModelNotificationShaderParameterChanged&& iSource);
  /// Gives back no reference and leaves the carried notification alone.
  ~VORRshModelNotificationShaderParameterChanged() override;

  /// The parameter, the very object given at construction.
  VORRSH_EXPORTED_INLINE const VORIRshParameter& GetParameter() const { return _Parameter; }
  /// The relayed notification, as given (possibly null); no reference is taken.
  VORRSH_EXPORTED_INLINE VORNotification* GetNotification() { return _Notification; }

private:
  const VORIRshParameter& _Parameter;
  VORNotification* _Notification;
};

#endif  // VORRSH_CXX17
#endif
