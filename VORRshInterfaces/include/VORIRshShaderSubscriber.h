/// \file
/// A subscriber to a shader's changes.
#ifndef VORIRshShaderSubscriber_h
#define VORIRshShaderSubscriber_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

class VORIRshShader;

VORRSH_DECLARE_IID(VORIRshShaderSubscriber)

/// Receives a shader's change notifications. Every operation returns a result code.
class VORRSHITF_API VORIRshShaderSubscriber : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshShaderSubscriber)

  /// A parameter value of the shader changed; the notification relays the parameter's own. Both
  /// pointers are lent for the call: no reference is taken or given.
  virtual HRESULT OnParameterValueUpdated(VORIRshShader* iShader,
                                          const VORNotification* iNotification) = 0;
  /// A parameter connection of the shader changed. Both pointers are lent for the call: no
  /// reference is taken or given.
  virtual HRESULT OnParameterConnectionUpdated(VORIRshShader* iShader,
                                               const VORNotification* iNotification) = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshShaderSubscriber)

#endif  // VORRSH_CXX17
#endif
