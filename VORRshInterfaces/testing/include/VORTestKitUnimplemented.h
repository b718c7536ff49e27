/// \file
/// Bases of light parameter, private-side and shader objects, for tests and benchmarks alike: they
/// need the framework's headers only (no GoogleTest, nothing to link).
#ifndef VORTestKitUnimplemented_h
#define VORTestKitUnimplemented_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORIRshParameter.h"
#  include "VORIRshParameterPrivate.h"
#  include "VORIRshShader.h"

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

/// Every own operation of VORIRshParameterPrivate answering E_NOTIMPL (no tags), over `Base`
/// (VORIRshParameterPrivate or a class derived from it).
template <class Base = VORIRshParameterPrivate>
class UnimplementedParameterPrivate : public Base {
public:
  using Base::Base;
  HRESULT GetOwnerShader(VORIRshShader*&) const override { return E_NOTIMPL; }
  HRESULT GetConnectedShader(VORIRshShader*&) const override { return E_NOTIMPL; }
  HRESULT SetConnectedShader(VORIRshShader*) override { return E_NOTIMPL; }
  HRESULT MatchesTag(const VORIRshParameterPrivate::Tag&) const override { return E_NOTIMPL; }
  VORRawCollint GetTags() const override { return VORRawCollint(); }
  HRESULT AddTag(const VORIRshParameterPrivate::Tag&) override { return E_NOTIMPL; }
  HRESULT RemoveTag(const VORIRshParameterPrivate::Tag&) override { return E_NOTIMPL; }
  HRESULT IsHidden(bool&) const override { return E_NOTIMPL; }
  HRESULT SetHidden(bool) override { return E_NOTIMPL; }
  HRESULT GetDocument(VORIPLMDmtDocument*&) const override { return E_NOTIMPL; }
  HRESULT SetDocument(VORIPLMDmtDocument*) override { return E_NOTIMPL; }
};

/// Every own operation of VORIRshShader answering E_NOTIMPL, over `Base` (VORIRshShader or a
/// class derived from it): the base of light shader objects that implement only what they are
/// measured or tested on.
template <class Base = VORIRshShader>
class UnimplementedShader : public Base {
public:
  using Base::Base;
  HRESULT GetName(VORString&) const override { return E_NOTIMPL; }
  HRESULT SetName(const VORString&) override { return E_NOTIMPL; }
  HRESULT GetDisplayName(VORUnicodeString&) const override { return E_NOTIMPL; }
  HRESULT GetShaderType(VORString&) const override { return E_NOTIMPL; }
  HRESULT GetParameterCount(int&) const override { return E_NOTIMPL; }
  HRESULT FindParameter(const char*, VORIRshParameter*&) const override { return E_NOTIMPL; }
  HRESULT AddParameter(VORIRshParameter*) override { return E_NOTIMPL; }
  HRESULT RemoveParameter(VORIRshParameter*) override { return E_NOTIMPL; }
  HRESULT GetConnectedShaders(VORRawCollPV**) const override { return E_NOTIMPL; }
  HRESULT ConnectShader(const char*, VORIRshShader*) override { return E_NOTIMPL; }
  HRESULT GetParameters(VORRawCollPV**) const override { return E_NOTIMPL; }
  HRESULT DisconnectShader(const char*) override { return E_NOTIMPL; }
  HRESULT Clone(VORIRshShader*&) const override { return E_NOTIMPL; }
  HRESULT IsModified(bool&) const override { return E_NOTIMPL; }
  HRESULT SetModified(bool) override { return E_NOTIMPL; }
};

}  // namespace vortest

#endif  // VORRSH_CXX17
#endif
