// The notifications of the user interface.
#include "VORRshUINotificationForwardedRenderRequest.h"

#include "VORRshNotificationPatternImpl.h"

// Defines a notification that carries a graph input without counting a reference on it, so the
// input must outlive the notification and every copy.
VORRSH_DEFINE_NAMED_CLASS(VORRshUINotificationForwardedRenderRequest, VORNotification)
VORRSH_DEFINE_RELAY_COPYING(VORRshUINotificationForwardedRenderRequest)

VORRshUINotificationForwardedRenderRequest::VORRshUINotificationForwardedRenderRequest(
    const VORIAlgSubstanceGraphInput& iGraphInput)
    : VORNotification(0), _GraphInput(iGraphInput) {}
