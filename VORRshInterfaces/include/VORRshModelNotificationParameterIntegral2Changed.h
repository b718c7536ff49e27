/// \file
/// The notification of a change of a parameter's two-component integer value.
#ifndef VORRshModelNotificationParameterIntegral2Changed_h
#define VORRshModelNotificationParameterIntegral2Changed_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

/// Tells subscribers that a parameter's two-component integer value changed: it carries the
/// previous and the next value, components X and Y.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterIntegral2Changed : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterIntegral2Changed, int, 2)
};

#endif  // VORRSH_CXX17
#endif
