/// \file
/// The factory of shaders, known to the object model by name.
#ifndef VORIRshShaderFactory_h
#define VORIRshShaderFactory_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshParameterTypes.h"
#  include "VORRshRuntimeBinding.h"

class VORIRshParameter;
class VORIRshShader;

/// Creates shaders and parameters by type name. It has no identifier and no handle: the object
/// model knows it by name, and its descriptor is created on the first request. Every operation
/// returns a result code; every object handed out carries one reference for the caller.
class VORRSHITF_API VORIRshShaderFactory : public VORBaseUnknown {
  VORRSH_DECLARE_NAMED_CLASS(VORIRshShaderFactory)

  /// Constructs the VORBaseUnknown part.
  VORIRshShaderFactory();
  /// Copies the VORBaseUnknown part of the source.
  VORIRshShaderFactory(const VORIRshShaderFactory& iSource);
  /// Copies the VORBaseUnknown part of the source: a move copies.
  VORIRshShaderFactory(VORIRshShaderFactory&& iSource);
  /// Destroys the object, normally from the Release that gives back its last reference.
  ~VORIRshShaderFactory() override;
  /// Assigns the VORBaseUnknown part of the source; returns this object.
  VORIRshShaderFactory& operator=(const VORIRshShaderFactory& iSource);
  /// Assigns the VORBaseUnknown part of the source: a move copies; returns this object.
  VORIRshShaderFactory& operator=(VORIRshShaderFactory&& iSource);

  /// A new shader of the type.
  virtual HRESULT CreateShader(const char* iShaderType, VORIRshShader*& oShader) = 0;
  /// The number of shader types the factory creates.
  virtual HRESULT GetShaderTypeCount(int& oCount) const = 0;
  /// The name of the shader type at `iIndex` (from 0).
  virtual HRESULT GetShaderTypeName(int iIndex, VORString& oShaderType) const = 0;
  /// Non-negative when the factory creates shaders of the type.
  virtual HRESULT CanCreate(const char* iShaderType) const = 0;
  /// A new parameter with a name and a value type, for building shaders by hand.
  virtual HRESULT CreateParameter(const char* iName, VORRshParameterValueType iType,
                                  VORIRshParameter*& oParameter) = 0;
  /// A new shader that copies the type and parameter values of another; no reference is taken
  /// on the source.
  virtual HRESULT CloneShader(const VORIRshShader& iSource, VORIRshShader*& oShader) = 0;
};

#endif  // VORRSH_CXX17
#endif
