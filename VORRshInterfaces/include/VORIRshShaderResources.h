/// \file
/// The files a shader uses.
#ifndef VORIRshShaderResources_h
#define VORIRshShaderResources_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

VORRSH_DECLARE_IID(VORIRshShaderResources)

/// Finds the files (textures, programs) a shader refers to.
class VORRSHITF_API VORIRshShaderResources : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshShaderResources)

  /// The full path of a resource the shader names relatively; negative when it cannot be found.
  virtual HRESULT ResolveResourcePath(const VORUnicodeString& iRelativePath,
                                      VORUnicodeString& oFullPath) const = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshShaderResources)

#endif  // VORRSH_CXX17
#endif
