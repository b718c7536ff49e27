/// \file
/// The notification of a change of a parameter's integer value.
#ifndef VORRshModelNotificationParameterIntegral1Changed_h
#define VORRshModelNotificationParameterIntegral1Changed_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

/// Tells subscribers that a parameter's integer value changed: it carries the previous and the next
/// value.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterIntegral1Changed : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterIntegral1Changed, int, 1)
};

#endif  // VORRSH_CXX17
#endif
