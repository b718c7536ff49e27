/// \file
/// The notification of a change of a parameter's floating-point value.
#ifndef VORRshModelNotificationParameterScalar1Changed_h
#define VORRshModelNotificationParameterScalar1Changed_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

/// Tells subscribers that a parameter's floating-point value changed: it carries the previous and
/// the next value, bit for bit.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterScalar1Changed : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterScalar1Changed, float, 1)
};

#endif  // VORRSH_CXX17
#endif
