/// \file
/// The publisher of a parameter's changes.
#ifndef VORIRshParameterPublisher_h
#define VORIRshParameterPublisher_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"

VORRSH_DECLARE_IID(VORIRshParameterPublisher)

/// Announces a parameter's changes to its subscribers.
class VORRSHITF_API VORIRshParameterPublisher : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshParameterPublisher)

  /// The object on which subscribers' callbacks for this parameter are registered. No reference
  /// is taken for the caller, who must not release it.
  virtual VORBaseUnknown* GetEventPublisher() = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshParameterPublisher)

#endif  // VORRSH_CXX17
#endif
