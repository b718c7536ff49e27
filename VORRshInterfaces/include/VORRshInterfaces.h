/// \file
/// Every public declaration of the framework: the interfaces with their handles, the lists, the
/// notifications, the publisher events, the readers, the module's marker and its version.
#ifndef VORRshInterfaces_h
#define VORRshInterfaces_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

// Interfaces and their handles.
#  include "VORIRshParameter.h"
#  include "VORIRshParameterDialog.h"
#  include "VORIRshParameterImmLayout.h"
#  include "VORIRshParameterPrivate.h"
#  include "VORIRshParameterPublisher.h"
#  include "VORIRshParameterSubscriber.h"
#  include "VORIRshShader.h"
#  include "VORIRshShaderEditorDialog.h"
#  include "VORIRshShaderEditorImmLayout.h"
#  include "VORIRshShaderFactory.h"
#  include "VORIRshShaderLink.h"
#  include "VORIRshShaderPrivate.h"
#  include "VORIRshShaderPublisher.h"
#  include "VORIRshShaderResources.h"
#  include "VORIRshShaderSubscriber.h"
#  include "VORIRshShaderSupport.h"
#  include "VORIRshUIWidgetGenerator.h"

// Lists of parameter pointers and handles.
#  include "VORListPtrVORIRshParameter.h"
#  include "VORListPtrVORIRshParameterPrivate.h"
#  include "VORListValVORIRshParameterPrivate_var.h"
#  include "VORListValVORIRshParameter_var.h"

// Notifications.
#  include "VORRshModelNotificationConnectedParameterChanged.h"
#  include "VORRshModelNotificationParameterBoolean1Changed.h"
#  include "VORRshModelNotificationParameterConnectionChanged.h"
#  include "VORRshModelNotificationParameterIntegral1Changed.h"
#  include "VORRshModelNotificationParameterIntegral2Changed.h"
#  include "VORRshModelNotificationParameterIntegral3Changed.h"
#  include "VORRshModelNotificationParameterIntegral4Changed.h"
#  include "VORRshModelNotificationParameterPLMDocumentChanged.h"
#  include "VORRshModelNotificationParameterScalar1Changed.h"
#  include "VORRshModelNotificationParameterScalar2Changed.h"
#  include "VORRshModelNotificationParameterScalar3Changed.h"
#  include "VORRshModelNotificationParameterScalar4Changed.h"
#  include "VORRshModelNotificationParameterShaderChanged.h"
#  include "VORRshModelNotificationParameterTextChanged.h"
#  include "VORRshModelNotificationShaderParameterChanged.h"
#  include "VORRshUINotificationForwardedRenderRequest.h"

// Publisher events and subscriber unbinding.
#  include "VORRshParameterPublisherEvents.h"
#  include "VORRshShaderPublisherEvents.h"
#  include "VORRshSubscriptionRevoker.h"

// Readers of a shader's parameter collection.
#  include "VORRshReaderParameterCollectionByName.h"
#  include "VORRshReaderParameterCollectionByTag.h"

// Implementing interfaces: discovery written once, creation into a handle.
#  include "VORRshImplements.h"

// The module's marker, its version and the parameter value types.
#  include "VORRshItfModule.h"
#  include "VORRshItfVersion.h"
#  include "VORRshParameterTypes.h"

#endif  // VORRSH_CXX17

#endif
