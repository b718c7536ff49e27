/// \file
/// The notification of a change of the document a parameter belongs to.
#ifndef VORRshModelNotificationParameterPLMDocumentChanged_h
#define VORRshModelNotificationParameterPLMDocumentChanged_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

class VORIPLMDmtDocument;

/// Tells subscribers that the document of a parameter changed: it carries the previous and the
/// next document, either of which may be null. It owns neither: whoever creates the notification
/// keeps both documents alive while it, or a copy, is in use.
class VORRSHITF_API VORRshModelNotificationParameterPLMDocumentChanged : public VORNotification {
  VORRSH_DECLARE_REFERENCE_NOTIFICATION(VORRshModelNotificationParameterPLMDocumentChanged,
                                        VORIPLMDmtDocument)
};

#endif  // VORRSH_CXX17
#endif
