/// \file
/// The notification of a change of a parameter's two-component floating-point value.
#ifndef VORRshModelNotificationParameterScalar2Changed_h
#define VORRshModelNotificationParameterScalar2Changed_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

/// Tells subscribers that a parameter's two-component floating-point value changed: it carries the
/// previous and the next value, components X and Y, bit for bit.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterScalar2Changed : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterScalar2Changed, float, 2)
};

#endif  // VORRSH_CXX17
#endif
