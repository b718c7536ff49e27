/// \file
/// Every interface of the framework.
#ifndef VORRshInterfaces_h
#define VORRshInterfaces_h

#include "VORIRshParameter.h"
#include "VORIRshParameterDialog.h"
#include "VORIRshParameterImmLayout.h"
#include "VORIRshParameterPrivate.h"
#include "VORIRshParameterPublisher.h"
#include "VORIRshParameterSubscriber.h"
#include "VORIRshShader.h"
#include "VORIRshShaderEditorDialog.h"
#include "VORIRshShaderEditorImmLayout.h"
#include "VORIRshShaderFactory.h"
#include "VORIRshShaderLink.h"
#include "VORIRshShaderPrivate.h"
#include "VORIRshShaderPublisher.h"
#include "VORIRshShaderResources.h"
#include "VORIRshShaderSubscriber.h"
#include "VORIRshShaderSupport.h"
#include "VORIRshUIWidgetGenerator.h"

#endif
