/// \file
/// A subscriber to a parameter's changes.
#ifndef VORIRshParameterSubscriber_h
#define VORIRshParameterSubscriber_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

class VORIRshParameter;

VORRSH_DECLARE_IID(VORIRshParameterSubscriber)

/// Receives a parameter's change notifications. Every operation returns a result code.
class VORRSHITF_API VORIRshParameterSubscriber : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshParameterSubscriber)

  /// The parameter's value changed; the notification carries the previous and next value. Both
  /// pointers are lent for the call: no reference is taken or given.
  virtual HRESULT OnValueUpdated(VORIRshParameter* iParameter,
                                 const VORNotification* iNotification) = 0;
  /// The parameter's connection changed; the notification carries both shaders. Both pointers
  /// are lent for the call: no reference is taken or given.
  virtual HRESULT OnConnectionUpdated(VORIRshParameter* iParameter,
                                      const VORNotification* iNotification) = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshParameterSubscriber)

#endif  // VORRSH_CXX17
#endif
