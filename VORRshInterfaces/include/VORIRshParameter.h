/// \file
/// A shader parameter: its name, value and presentation.
#ifndef VORIRshParameter_h
#define VORIRshParameter_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshParameterTypes.h"
#  include "VORRshRuntimeBinding.h"

VORRSH_DECLARE_IID(VORIRshParameter)

/// A parameter of a shader. Every operation returns a result code, negative on failure.
class VORRSHITF_API VORIRshParameter : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshParameter)

  /// The kind of value the parameter holds.
  virtual HRESULT GetValueType(VORRshParameterValueType& oType) const = 0;
  /// The parameter's name, unique within its shader; fills `oName` on success.
  virtual HRESULT GetName(VORString& oName) const = 0;
  /// The name shown to the user.
  virtual HRESULT GetDisplayName(VORUnicodeString& oDisplayName) const = 0;
  /// The current numeric value.
  virtual HRESULT GetValue(VORRshParameterValue& oValue) const = 0;
  /// Sets the numeric value; fails when its type differs from the parameter's.
  virtual HRESULT SetValue(const VORRshParameterValue& iValue) = 0;
  /// The current text value of a text parameter.
  virtual HRESULT GetTextValue(VORUnicodeString& oText) const = 0;
  /// Sets the text value of a text parameter.
  virtual HRESULT SetTextValue(const VORUnicodeString& iText) = 0;
  /// The smallest and largest values the parameter accepts, component by component.
  virtual HRESULT GetRange(VORRshParameterValue& oMinimum,
                           VORRshParameterValue& oMaximum) const = 0;
  /// How editors should present the parameter.
  virtual HRESULT GetUIHint(VORRshParameterUIHint& oHint) const = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshParameter)

#endif  // VORRSH_CXX17
#endif
