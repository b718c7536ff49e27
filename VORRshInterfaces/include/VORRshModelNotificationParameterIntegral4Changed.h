/// \file
/// The notification of a change of a parameter's four-component integer value.
#ifndef VORRshModelNotificationParameterIntegral4Changed_h
#define VORRshModelNotificationParameterIntegral4Changed_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

/// Tells subscribers that a parameter's four-component integer value changed: it carries the
/// previous and the next value, components X, Y, Z and W.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterIntegral4Changed : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterIntegral4Changed, int, 4)
};

#endif  // VORRSH_CXX17
#endif
