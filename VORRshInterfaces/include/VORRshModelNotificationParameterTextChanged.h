/// \file
/// The notification of a change of a parameter's text value.
#ifndef VORRshModelNotificationParameterTextChanged_h
#define VORRshModelNotificationParameterTextChanged_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"
#  include "VORRshRuntimeBinding.h"

/// Tells subscribers that a parameter's text value changed: it carries the previous and the next
/// value; it holds its own copies of the two texts.
/// Immutable after construction, except by assignment from another notification of the class.
class VORRSHITF_API VORRshModelNotificationParameterTextChanged : public VORNotification {
  VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterTextChanged, VORUnicodeString,
                                    1)
};

#endif  // VORRSH_CXX17
#endif
