#include "VORTestKit.h"

#include <algorithm>
#include <cstring>

namespace vortest {

namespace {
constexpr GUID kIIDUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
}

HRESULT Facet::Record(const char* iOperation) const {
  _Owner.RecordCall(iOperation);
  return E_NOTIMPL;
}

std::string FakeObject::GuidKey(const GUID& iId) {
  return {reinterpret_cast<const char*>(&iId), sizeof(GUID)};
}

HRESULT FakeObject::QueryInterface(REFIID iid, void** ppv) {
  ++_Queries;
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (VORIsEqualGUID(iid, CLSID_VORBaseUnknown) || VORIsEqualGUID(iid, kIIDUnknown)) {
    *ppv = static_cast<VORBaseUnknown*>(this);
  } else {
    auto found = _ByIID.find(GuidKey(iid));
    if (found == _ByIID.end()) return E_NOINTERFACE;
    *ppv = found->second->Interface();
  }
  AddRef();
  return S_OK;
}

ULONG FakeObject::AddRef() {
  ++_AddRefs;
  return static_cast<ULONG>(++_Refs + 1);
}

ULONG FakeObject::Release() { return static_cast<ULONG>(--_Refs + 1); }

int FakeObject::CallCount(const std::string& iOperation) const {
  return static_cast<int>(std::count(_Calls.begin(), _Calls.end(), iOperation));
}

HRESULT Fake<VORIRshParameter>::GetName(VORString& oName) const {
  Record("GetName");
  if (BeforeGetName) BeforeGetName();
  if (NameResult >= 0 || WritesNameOnFailure)
    oName = VORString(Name.data(), static_cast<int>(Name.size()));
  return NameResult;
}

HRESULT Fake<VORIRshParameterPrivate>::MatchesTag(const Tag& iTag) const {
  Record("MatchesTag");
  const bool matches =
      Matches ? Matches(iTag)
              : std::find(Tags.begin(), Tags.end(), static_cast<int>(iTag)) != Tags.end();
  return matches ? S_OK : E_FAIL;
}

VORRawCollint Fake<VORIRshParameterPrivate>::GetTags() const {
  Record("GetTags");
  return {Tags.data(), static_cast<int>(Tags.size())};
}

HRESULT Fake<VORIRshShader>::GetParameters(VORRawCollPV** oParameters) const {
  Record("GetParameters");
  if (HandsOutCollection) {
    auto* collection = new CountedCollection(&CollectionsDeleted);
    for (VORBaseUnknown* element : Parameters) collection->Append(element);
    *oParameters = collection;
    ++CollectionsHandedOut;
  }
  return ParametersResult;
}

std::unique_ptr<FakeObject> MakeParameter(const std::string& iName, std::vector<int> iTags,
                                          bool iWithPrivate) {
  auto object = std::make_unique<FakeObject>();
  object->Serve<VORIRshParameter>().Name = iName;
  if (iWithPrivate) object->Serve<VORIRshParameterPrivate>().Tags = std::move(iTags);
  return object;
}

std::unique_ptr<FakeObject> MakeShader(const std::vector<FakeObject*>& iParameters) {
  auto object = std::make_unique<FakeObject>();
  Fake<VORIRshShader>& shader = object->Serve<VORIRshShader>();
  shader.Parameters.assign(iParameters.begin(), iParameters.end());
  return object;
}

}  // namespace vortest
