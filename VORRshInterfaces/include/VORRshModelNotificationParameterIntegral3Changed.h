/// \file
/// The notification of a change of a parameter's three-component integer value.
#ifndef VORRshModelNotificationParameterIntegral3Changed_h
#define VORRshModelNotificationParameterIntegral3Changed_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

/// Tells subscribers that a parameter's three-component integer value changed: it carries the
/// previous and the next value, components X, Y and Z.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterIntegral3Changed : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterIntegral3Changed, int, 3)
};

#endif  // VORRSH_CXX17
#endif
