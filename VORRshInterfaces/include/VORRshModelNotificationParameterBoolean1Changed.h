/// \file
/// The notification of a change of a parameter's boolean value.
#ifndef VORRshModelNotificationParameterBoolean1Changed_h
#define VORRshModelNotificationParameterBoolean1Changed_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

/// Tells subscribers that a parameter's boolean value changed: it carries the previous and the next
/// value.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterBoolean1Changed : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterBoolean1Changed, bool, 1)
};

#endif  // VORRSH_CXX17
#endif
