/// \file
/// A base of light parameter objects, for tests and benchmarks alike: it needs the framework's
/// headers only (no GoogleTest, nothing to link).
#ifndef VORTestKitUnimplemented_h
#define VORTestKitUnimplemented_h

#include "VORIRshParameter.h"

namespace vortest {

/// Every own operation of VORIRshParameter answering E_NOTIMPL, over `Base` (VORIRshParameter or
/// a class derived from it): the base of light parameter objects that implement only what they
/// are measured or tested on.
template <class Base = VORIRshParameter>
class UnimplementedParameter : public Base {
public:
  using Base::Base;
  HRESULT GetValueType(VORRshParameterValueType&) const override { return E_NOTIMPL; }
  HRESULT GetName(VORString&) const override { return E_NOTIMPL; }
  HRESULT GetDisplayName(VORUnicodeString&) const override { return E_NOTIMPL; }
  HRESULT GetValue(VORRshParameterValue&) const override { return E_NOTIMPL; }
  HRESULT SetValue(const VORRshParameterValue&) override { return E_NOTIMPL; }
  HRESULT GetTextValue(VORUnicodeString&) const override { return E_NOTIMPL; }
  HRESULT SetTextValue(const VORUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetRange(VORRshParameterValue&, VORRshParameterValue&) const override {
    return E_NOTIMPL;
  }
  HRESULT GetUIHint(VORRshParameterUIHint&) const override { return E_NOTIMPL; }
};

}  // namespace vortest

#endif
