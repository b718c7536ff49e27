/// \file
/// The notification of a change of a parameter's four-component floating-point value.
#ifndef VORRshModelNotificationParameterScalar4Changed_h
#define VORRshModelNotificationParameterScalar4Changed_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

/// Tells subscribers that a parameter's four-component floating-point value changed: it carries the
/// previous and the next value, components X, Y, Z and W, bit for bit.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterScalar4Changed : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterScalar4Changed, float, 4)
};

#endif  // VORRSH_CXX17
#endif
