/// \file
/// A shader: its identity, its parameters and its connections to other shaders.
#ifndef VORIRshShader_h
#define VORIRshShader_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

class VORIRshParameter;

VORRSH_DECLARE_IID(VORIRshShader)

/// A shader of the rendering framework. Every operation returns a result code, negative on
/// failure.
class VORRSHITF_API VORIRshShader : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshShader)

  /// The shader's name.
  virtual HRESULT GetName(VORString& oName) const = 0;
  /// Renames the shader.
  virtual HRESULT SetName(const VORString& iName) = 0;
  /// The name shown to the user.
  virtual HRESULT GetDisplayName(VORUnicodeString& oDisplayName) const = 0;
  /// The shader's type, the name its factory creates it by (for example "phong").
  virtual HRESULT GetShaderType(VORString& oType) const = 0;
  /// The number of parameters of the shader.
  virtual HRESULT GetParameterCount(int& oCount) const = 0;
  /// The parameter named `iName`, with one reference for the caller, or null.
  virtual HRESULT FindParameter(const char* iName, VORIRshParameter*& oParameter) const = 0;
  /// Adds a parameter; the shader takes its own reference.
  virtual HRESULT AddParameter(VORIRshParameter* iParameter) = 0;
  /// Removes a parameter and gives back the shader's reference on it.
  virtual HRESULT RemoveParameter(VORIRshParameter* iParameter) = 0;
  /// The shaders connected to this one's parameters. `*oShaders` is set to null by the caller
  /// beforehand; a collection handed back belongs to the caller, who deletes it; its elements are
  /// borrowed `VORIRshShader*`.
  virtual HRESULT GetConnectedShaders(VORRawCollPV** oShaders) const = 0;
  /// Connects `iShader` to the parameter named `iParameterName`; the parameter takes its own
  /// reference on it.
  virtual HRESULT ConnectShader(const char* iParameterName, VORIRshShader* iShader) = 0;
  /// The shader's parameters. `*oParameters` is set to null by the caller beforehand; on return it
  /// is either null (no parameters) or a collection handed over to the caller, who deletes it,
  /// also after a negative result. Its elements, positions 1 to Size(), are borrowed
  /// `VORBaseUnknown*`, one per parameter; the caller does not release them.
  virtual HRESULT GetParameters(VORRawCollPV** oParameters) const = 0;
  /// Disconnects the shader connected to the parameter named `iParameterName`, giving back the
  /// parameter's reference on it.
  virtual HRESULT DisconnectShader(const char* iParameterName) = 0;
  /// A new shader with the same type and parameter values, with one reference for the caller.
  virtual HRESULT Clone(VORIRshShader*& oClone) const = 0;
  /// Whether the shader changed since it was last saved.
  virtual HRESULT IsModified(bool& oModified) const = 0;
  /// Marks the shader as changed or saved.
  virtual HRESULT SetModified(bool iModified) = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshShader)

#endif  // VORRSH_CXX17
#endif
