// The model notifications: value changes, reference changes and relays.
#include "VORRshModelNotificationConnectedParameterChanged.h"
#include "VORRshModelNotificationParameterBoolean1Changed.h"
#include "VORRshModelNotificationParameterConnectionChanged.h"
#include "VORRshModelNotificationParameterIntegral1Changed.h"
#include "VORRshModelNotificationParameterIntegral2Changed.h"
#include "VORRshModelNotificationParameterIntegral3Changed.h"
#include "VORRshModelNotificationParameterIntegral4Changed.h"
#include "VORRshModelNotificationParameterPLMDocumentChanged.h"
#include "VORRshModelNotificationParameterScalar1Changed.h"
#include "VORRshModelNotificationParameterScalar2Changed.h"
#include "VORRshModelNotificationParameterScalar3Changed.h"
#include "VORRshModelNotificationParameterScalar4Changed.h"
#include "VORRshModelNotificationParameterShaderChanged.h"
#include "VORRshModelNotificationParameterTextChanged.h"
#include "VORRshModelNotificationShaderParameterChanged.h"

#include "VORRshNotificationPatternImpl.h"

// Generates most of its notification classes' code from macros, so the value and reference kinds
// differ only in macro arguments: the element type with a number, 1 to 4, or the interface
// referred to. A new class of either kind needs one more such line and its header. The three
// relays take their class definition and copying from macros too, but their constructors are
// written out because their arguments differ. Each passes 0 to the VORNotification base, then
// initialises its members straight from the interface references and the notification pointer it
// wraps; the constructor bodies are empty, so a null pointer is not tested there.
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterBoolean1Changed, bool, 1)
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterIntegral1Changed, int, 1)
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterIntegral2Changed, int, 2)
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterIntegral3Changed, int, 3)
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterIntegral4Changed, int, 4)
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterScalar1Changed, float, 1)
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterScalar2Changed, float, 2)
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterScalar3Changed, float, 3)
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterScalar4Changed, float, 4)
VORRSH_DEFINE_VALUE_NOTIFICATION(VORRshModelNotificationParameterTextChanged, VORUnicodeString, 1)

VORRSH_DEFINE_REFERENCE_NOTIFICATION(VORRshModelNotificationParameterConnectionChanged,
                                     VORIRshShader)
VORRSH_DEFINE_REFERENCE_NOTIFICATION(VORRshModelNotificationParameterPLMDocumentChanged,
                                     VORIPLMDmtDocument)

// VORRshModelNotificationConnectedParameterChanged

VORRSH_DEFINE_NAMED_CLASS(VORRshModelNotificationConnectedParameterChanged, VORNotification)
VORRSH_DEFINE_RELAY_COPYING(VORRshModelNotificationConnectedParameterChanged)

VORRshModelNotificationConnectedParameterChanged::VORRshModelNotificationConnectedParameterChanged(
    const VORIRshParameter& iMainParameter, const VORIRshParameter& iConnectedParameter,
    const VORNotification* iNotification)
    : VORNotification(0),
      _MainParameter(iMainParameter),
      _ConnectedParameter(iConnectedParameter),
      _Notification(iNotification) {}

// VORRshModelNotificationParameterShaderChanged

VORRSH_DEFINE_NAMED_CLASS(VORRshModelNotificationParameterShaderChanged, VORNotification)
VORRSH_DEFINE_RELAY_COPYING(VORRshModelNotificationParameterShaderChanged)

VORRshModelNotificationParameterShaderChanged::VORRshModelNotificationParameterShaderChanged(
    const VORIRshShader& iShader, VORNotification* iNotification)
    : VORNotification(0), _Shader(iShader), _Notification(iNotification) {}

// VORRshModelNotificationShaderParameterChanged

VORRSH_DEFINE_NAMED_CLASS(VORRshModelNotificationShaderParameterChanged, VORNotification)
VORRSH_DEFINE_RELAY_COPYING(VORRshModelNotificationShaderParameterChanged)

VORRshModelNotificationShaderParameterChanged::VORRshModelNotificationShaderParameterChanged(
    const VORIRshParameter& iParameter, VORNotification* iNotification)
    : VORNotification(0), _Parameter(iParameter), _Notification(iNotification) {}
