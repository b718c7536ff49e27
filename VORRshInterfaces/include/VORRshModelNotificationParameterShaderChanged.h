/// \file
/// The relay of a change of the shader a parameter concerns.
#ifndef VORRshModelNotificationParameterShaderChanged_h
#define VORRshModelNotificationParameterShaderChanged_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

class VORIRshShader;

/// Relays a notification raised by a shader, to the subscribers of a parameter it concerns: it
/// carries the shader and the notification. It owns neither: whoever creates it keeps both alive
/// while it, or a copy, is in use.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): exported as declared.
class VORRSHITF_API VORRshModelNotificationParameterShaderChanged : public VORNotification {
  VORRSH_DECLARE_NAMED_CLASS(VORRshModelNotificationParameterShaderChanged)

  /// Refers to the very shader passed and holds the notification pointer as given, null
  /// included; takes no reference.
  VORRshModelNotificationParameterShaderChanged(const VORIRshShader& iShader,
                                                VORNotification* iNotification);
  /// Refers to the same shader and notification as the source.
  VORRshModelNotificationParameterShaderChanged(
      const VORRshModelNotificationParameterShaderChanged& iSource);
  /// Refers to the same shader and notification as the source: a move copies.
  VORRshModelNotificationParameterShaderChanged(
      VORRshModelNotificationParameterShaderChanged&& iSource);
  /// Gives back no reference and leaves the carried notification alone.
  ~VORRshModelNotificationParameterShaderChanged() override;

  /// The shader, the very object given at construction.
  VORRSH_EXPORTED_INLINE const VORIRshShader& GetShader() const { return _Shader; }
  /// The relayed notification, as given (possibly null); no reference is taken.
  VORRSH_EXPORTED_INLINE VORNotification* GetNotification() { return _Notification; }

private:
  const VORIRshShader& _Shader;
  VORNotification* _Notification;
};

#endif  // VORRSH_CXX17
#endif
