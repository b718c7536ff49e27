/// \file
/// The notification of a change of a parameter's three-component floating-point value.
#ifndef VORRshModelNotificationParameterScalar3Changed_h
#define VORRshModelNotificationParameterScalar3Changed_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

/// Tells subscribers that a parameter's three-component floating-point value changed: it carries
/// the previous and the next value, components X, Y and Z, bit for bit.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterScalar3Changed : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterScalar3Changed, float, 3)
};

#endif  // VORRSH_CXX17
#endif
