/// \file
/// What a renderer supports of shaders.
#ifndef VORIRshShaderSupport_h
#define VORIRshShaderSupport_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

class VORIRshShader;

VORRSH_DECLARE_IID(VORIRshShaderSupport)

/// Tells which shaders a renderer can draw. Every operation returns a result code.
class VORRSHITF_API VORIRshShaderSupport : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshShaderSupport)

  /// Non-negative when the renderer draws shaders of the type.
  virtual HRESULT IsShaderTypeSupported(const char* iShaderType) const = 0;
  /// The renderer's name.
  virtual HRESULT GetRendererName(VORString& oName) const = 0;
  /// The parameter value types the renderer understands (VORRshParameterValueType values).
  virtual HRESULT GetSupportedValueTypes(VORRawCollint& oTypes) const = 0;
  /// Non-negative when the renderer can draw this shader as it stands; no reference is taken.
  virtual HRESULT ValidateShader(const VORIRshShader& iShader) const = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshShaderSupport)

#endif  // VORRSH_CXX17
#endif
