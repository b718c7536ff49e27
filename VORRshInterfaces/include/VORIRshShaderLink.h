/// \file
/// A connection from a shader to a parameter of another shader.
#ifndef VORIRshShaderLink_h
#define VORIRshShaderLink_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"

class VORIRshParameter;
class VORIRshShader;

VORRSH_DECLARE_IID(VORIRshShaderLink)

/// A link that feeds a shader's output into a parameter. Every operation returns a result code.
class VORRSHITF_API VORIRshShaderLink : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshShaderLink)

  /// The shader whose output the link carries, with one reference for the caller.
  virtual HRESULT GetSourceShader(VORIRshShader*& oShader) const = 0;
  /// The parameter that receives it, with one reference for the caller.
  virtual HRESULT GetTargetParameter(VORIRshParameter*& oParameter) const = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshShaderLink)

#endif  // VORRSH_CXX17
#endif
