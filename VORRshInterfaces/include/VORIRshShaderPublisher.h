/// \file
/// The publisher of a shader's changes.
#ifndef VORIRshShaderPublisher_h
#define VORIRshShaderPublisher_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"

VORRSH_DECLARE_IID(VORIRshShaderPublisher)

/// Announces a shader's changes to its subscribers.
class VORRSHITF_API VORIRshShaderPublisher : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshShaderPublisher)

  /// The object on which subscribers' callbacks for this shader are registered. No reference is
  /// taken for the caller, who must not release it.
  virtual VORBaseUnknown* GetEventPublisher() = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshShaderPublisher)

#endif  // VORRSH_CXX17
#endif
