/// \file
/// The notification of a change of the shader connected to a parameter.
#ifndef VORRshModelNotificationParameterConnectionChanged_h
#define VORRshModelNotificationParameterConnectionChanged_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

class VORIRshShader;

/// Tells subscribers that the shader connected to a parameter changed: it carries the previous
/// and the next connected shader, either of which may be null. It owns neither: whoever creates
/// the notification keeps both shaders alive while it, or a copy, is in use.
class VORRSHITF_API VORRshModelNotificationParameterConnectionChanged : public VORNotification {
  VORRSH_DECLARE_REFERENCE_NOTIFICATION(VORRshModelNotificationParameterConnectionChanged,
                                        VORIRshShader)
};

#endif  // VORRSH_CXX17
#endif
