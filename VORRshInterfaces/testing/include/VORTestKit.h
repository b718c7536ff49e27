// Counted fake objects for tests of code that uses the framework's interfaces.
//
// A FakeObject is an object of the object model that serves any chosen set of interfaces. Each
// interface is served by a facet, a sub-object of its own whose QueryInterface, AddRef and
// Release go to the FakeObject; asking any facet for CLSID_VORBaseUnknown gives the FakeObject,
// which is the identity. A FakeObject counts the references taken on it (AddRef, successful
// QueryInterface) and given back (Release), records the calls made on its facets, and never
// deletes itself: the test owns it and checks at the end that Refs() is back to 0.
#ifndef VORTestKit_h
#define VORTestKit_h

#include "VORRshInterfaces.h"
#include "VORTestKitUnimplemented.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vortest {

class FakeObject;

/// What every facet shares: the object it belongs to and the call log.
class Facet {
public:
  explicit Facet(FakeObject& iOwner) : _Owner(iOwner) {}
  Facet(const Facet&) = delete;
  Facet& operator=(const Facet&) = delete;
  virtual ~Facet() = default;
  /// The facet's interface pointer; no reference is taken.
  virtual VORBaseUnknown* Interface() = 0;
  FakeObject& Owner() const { return _Owner; }

protected:
  /// Records a call of `iOperation` on the owner and answers E_NOTIMPL.
  HRESULT Record(const char* iOperation) const;

  FakeObject& _Owner;
};

/// A facet serving `Itf`: counting and discovery go to the owner.
template <class Itf>
class FacetOf : public Itf, public Facet {
public:
  explicit FacetOf(FakeObject& iOwner) : Facet(iOwner) {}
  using VORBaseUnknown::QueryInterface;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  VORBaseUnknown* Interface() override { return this; }
};

/// The facet class serving `Itf`; specialised below for every identified interface.
template <class Itf>
class Fake;

/// The identity object that owns the facets.
class FakeObject : public VORBaseUnknown {
public:
  FakeObject() = default;
  ~FakeObject() override = default;

  /// Serves `Itf` through a new facet and returns it. Serving an interface twice makes a second
  /// facet, a different pointer to the same object; queries keep answering with the first.
  template <class Itf>
  Fake<Itf>& Serve() {
    auto facet = std::make_unique<Fake<Itf>>(*this);
    Fake<Itf>& result = *facet;
    _ByIID.emplace(GuidKey(Itf::ClassId()), facet.get());
    _Facets.push_back(std::move(facet));
    return result;
  }
  /// The first facet serving `Itf`, or null; no reference is taken.
  template <class Itf>
  Fake<Itf>* Find() const {
    auto found = _ByIID.find(GuidKey(Itf::ClassId()));
    return found == _ByIID.end() ? nullptr : static_cast<Fake<Itf>*>(found->second);
  }
  /// The first facet serving `Itf` as its interface pointer, or null; no reference is taken.
  template <class Itf>
  Itf* As() const {
    Fake<Itf>* facet = Find<Itf>();
    return facet ? static_cast<Itf*>(facet) : nullptr;
  }

  using VORBaseUnknown::QueryInterface;
  /// The identity for CLSID_VORBaseUnknown and IUnknown's identifier, the first facet serving
  /// the identifier otherwise; one reference on success.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  /// References taken and not given back; 0 when everything taken was returned.
  long Refs() const { return _Refs; }
  /// Number of AddRef calls, including those made by successful queries.
  long AddRefCount() const { return _AddRefs; }
  /// Number of QueryInterface calls, on the object or any facet.
  long QueryCount() const { return _Queries; }
  /// The calls recorded on the facets, in order.
  const std::vector<std::string>& Calls() const { return _Calls; }
  /// How many times `iOperation` was called on the facets.
  int CallCount(const std::string& iOperation) const;
  void RecordCall(const char* iOperation) { _Calls.emplace_back(iOperation); }

private:
  static std::string GuidKey(const GUID& iId);

  long _Refs = 0;
  long _AddRefs = 0;
  long _Queries = 0;
  std::vector<std::string> _Calls;
  std::vector<std::unique_ptr<Facet>> _Facets;
  std::multimap<std::string, Facet*> _ByIID;
};

template <class Itf>
HRESULT FacetOf<Itf>::QueryInterface(REFIID iid, void** ppv) {
  return _Owner.QueryInterface(iid, ppv);
}
template <class Itf>
ULONG FacetOf<Itf>::AddRef() {
  return _Owner.AddRef();
}
template <class Itf>
ULONG FacetOf<Itf>::Release() {
  return _Owner.Release();
}

/// A collection handed out by a fake shader; counts its deletion.
class CountedCollection : public VORRawCollPV {
public:
  explicit CountedCollection(int* iDeletions) : _Deletions(iDeletions) {}
  CountedCollection(const CountedCollection&) = delete;
  CountedCollection& operator=(const CountedCollection&) = delete;
  ~CountedCollection() override { ++*_Deletions; }

private:
  int* _Deletions;
};

// The facets whose behaviour the tests set.

template <>
class Fake<VORIRshParameter> : public FacetOf<VORIRshParameter> {
public:
  using FacetOf::FacetOf;
  /// The bytes GetName writes (NUL bytes included) and the code it returns. A negative code with
  /// WritesNameOnFailure false leaves the string untouched.
  std::string Name;
  HRESULT NameResult = S_OK;
  bool WritesNameOnFailure = false;
  /// Called by GetName, when set, after the call is recorded and before the name is written; a
  /// test makes the read throw with it.
  std::function<void()> BeforeGetName;

  HRESULT GetValueType(VORRshParameterValueType&) const override { return Record("GetValueType"); }
  HRESULT GetName(VORString& oName) const override;
  HRESULT GetDisplayName(VORUnicodeString&) const override { return Record("GetDisplayName"); }
  HRESULT GetValue(VORRshParameterValue&) const override { return Record("GetValue"); }
  HRESULT SetValue(const VORRshParameterValue&) override { return Record("SetValue"); }
  HRESULT GetTextValue(VORUnicodeString&) const override { return Record("GetTextValue"); }
  HRESULT SetTextValue(const VORUnicodeString&) override { return Record("SetTextValue"); }
  HRESULT GetRange(VORRshParameterValue&, VORRshParameterValue&) const override {
    return Record("GetRange");
  }
  HRESULT GetUIHint(VORRshParameterUIHint&) const override { return Record("GetUIHint"); }
};

template <>
class Fake<VORIRshParameterPrivate> : public FacetOf<VORIRshParameterPrivate> {
public:
  using FacetOf::FacetOf;
  /// What GetTags returns, in order.
  std::vector<int> Tags;
  /// Decides MatchesTag; by default, whether Tags holds the tag.
  std::function<bool(int)> Matches;

  HRESULT GetOwnerShader(VORIRshShader*&) const override { return Record("GetOwnerShader"); }
  HRESULT GetConnectedShader(VORIRshShader*&) const override {
    return Record("GetConnectedShader");
  }
  HRESULT SetConnectedShader(VORIRshShader*) override { return Record("SetConnectedShader"); }
  HRESULT MatchesTag(const Tag& iTag) const override;
  VORRawCollint GetTags() const override;
  HRESULT AddTag(const Tag&) override { return Record("AddTag"); }
  HRESULT RemoveTag(const Tag&) override { return Record("RemoveTag"); }
  HRESULT IsHidden(bool&) const override { return Record("IsHidden"); }
  HRESULT SetHidden(bool) override { return Record("SetHidden"); }
  HRESULT GetDocument(VORIPLMDmtDocument*&) const override { return Record("GetDocument"); }
  HRESULT SetDocument(VORIPLMDmtDocument*) override { return Record("SetDocument"); }
};

template <>
class Fake<VORIRshShader> : public FacetOf<VORIRshShader> {
public:
  using FacetOf::FacetOf;
  /// The elements of the collection GetParameters hands out, the code it returns, and whether it
  /// hands a collection out at all.
  std::vector<VORBaseUnknown*> Parameters;
  HRESULT ParametersResult = S_OK;
  bool HandsOutCollection = true;
  /// Collections handed out and deleted so far (GetParameters, a const operation, counts them).
  mutable int CollectionsHandedOut = 0;
  mutable int CollectionsDeleted = 0;

  HRESULT GetName(VORString&) const override { return Record("GetName"); }
  HRESULT SetName(const VORString&) override { return Record("SetName"); }
  HRESULT GetDisplayName(VORUnicodeString&) const override { return Record("GetDisplayName"); }
  HRESULT GetShaderType(VORString&) const override { return Record("GetShaderType"); }
  HRESULT GetParameterCount(int&) const override { return Record("GetParameterCount"); }
  HRESULT FindParameter(const char*, VORIRshParameter*&) const override {
    return Record("FindParameter");
  }
  HRESULT AddParameter(VORIRshParameter*) override { return Record("AddParameter"); }
  HRESULT RemoveParameter(VORIRshParameter*) override { return Record("RemoveParameter"); }
  HRESULT GetConnectedShaders(VORRawCollPV**) const override {
    return Record("GetConnectedShaders");
  }
  HRESULT ConnectShader(const char*, VORIRshShader*) override { return Record("ConnectShader"); }
  HRESULT GetParameters(VORRawCollPV** oParameters) const override;
  HRESULT DisconnectShader(const char*) override { return Record("DisconnectShader"); }
  HRESULT Clone(VORIRshShader*&) const override { return Record("Clone"); }
  HRESULT IsModified(bool&) const override { return Record("IsModified"); }
  HRESULT SetModified(bool) override { return Record("SetModified"); }
};

/// A publisher facet: GetEventPublisher records the call and returns EventPublisher.
template <class Publisher>
class PublisherFacet : public FacetOf<Publisher> {
public:
  using FacetOf<Publisher>::FacetOf;
  /// What GetEventPublisher returns.
  VORBaseUnknown* EventPublisher = nullptr;
  VORBaseUnknown* GetEventPublisher() override {
    this->Record("GetEventPublisher");
    return EventPublisher;
  }
};

template <>
class Fake<VORIRshParameterPublisher> : public PublisherFacet<VORIRshParameterPublisher> {
public:
  using PublisherFacet::PublisherFacet;
};

template <>
class Fake<VORIRshShaderPublisher> : public PublisherFacet<VORIRshShaderPublisher> {
public:
  using PublisherFacet::PublisherFacet;
};

// The facets that only record their calls.

template <>
class Fake<VORIRshParameterDialog> : public FacetOf<VORIRshParameterDialog> {
public:
  using FacetOf::FacetOf;
  HRESULT SetParameter(VORIRshParameter*) override { return Record("SetParameter"); }
  HRESULT GetParameter(VORIRshParameter*&) const override { return Record("GetParameter"); }
  HRESULT Build(VORBaseUnknown*) override { return Record("Build"); }
  HRESULT Show() override { return Record("Show"); }
  HRESULT Hide() override { return Record("Hide"); }
  HRESULT IsShown(bool&) const override { return Record("IsShown"); }
  HRESULT RefreshFromModel() override { return Record("RefreshFromModel"); }
  HRESULT ApplyToModel() override { return Record("ApplyToModel"); }
  HRESULT SetReadOnly(bool) override { return Record("SetReadOnly"); }
  HRESULT IsReadOnly(bool&) const override { return Record("IsReadOnly"); }
  HRESULT SetTitle(const VORUnicodeString&) override { return Record("SetTitle"); }
  HRESULT GetTitle(VORUnicodeString&) const override { return Record("GetTitle"); }
  HRESULT GetWidgetCount(int&) const override { return Record("GetWidgetCount"); }
  HRESULT GetWidget(int, VORBaseUnknown*&) const override { return Record("GetWidget"); }
};

template <>
class Fake<VORIRshParameterImmLayout> : public FacetOf<VORIRshParameterImmLayout> {
public:
  using FacetOf::FacetOf;
  using Text = const VORUnicodeString&;
  HRESULT BeginRow() override { return Record("BeginRow"); }
  HRESULT EndRow() override { return Record("EndRow"); }
  HRESULT BeginGroup(Text) override { return Record("BeginGroup"); }
  HRESULT EndGroup() override { return Record("EndGroup"); }
  HRESULT AddLabel(Text) override { return Record("AddLabel"); }
  HRESULT AddCheckBox(Text, bool&) override { return Record("AddCheckBox"); }
  HRESULT AddIntegerFields(Text, int*, int) override { return Record("AddIntegerFields"); }
  HRESULT AddIntegerSlider(Text, int&, int, int) override { return Record("AddIntegerSlider"); }
  HRESULT AddScalarFields(Text, float*, int) override { return Record("AddScalarFields"); }
  HRESULT AddScalarSlider(Text, float&, float, float) override { return Record("AddScalarSlider"); }
  HRESULT AddColorPicker(Text, float*, int) override { return Record("AddColorPicker"); }
  HRESULT AddTextField(Text, VORUnicodeString&) override { return Record("AddTextField"); }
  HRESULT AddComboBox(Text, const VORUnicodeString*, int, int&) override {
    return Record("AddComboBox");
  }
  HRESULT AddButton(Text, bool&) override { return Record("AddButton"); }
  HRESULT AddTexturePicker(Text, VORUnicodeString&) override { return Record("AddTexturePicker"); }
  HRESULT AddShaderSlot(Text, VORIRshShader*&) override { return Record("AddShaderSlot"); }
  HRESULT AddSeparator() override { return Record("AddSeparator"); }
  HRESULT AddSpacing(float) override { return Record("AddSpacing"); }
  HRESULT SetIndent(float) override { return Record("SetIndent"); }
  HRESULT SetItemWidth(float) override { return Record("SetItemWidth"); }
  HRESULT SetTooltip(Text) override { return Record("SetTooltip"); }
  HRESULT SetEnabled(bool) override { return Record("SetEnabled"); }
  HRESULT WasModified(bool&) const override { return Record("WasModified"); }
  HRESULT Reset() override { return Record("Reset"); }
  HRESULT GetLayoutSize(float&, float&) const override { return Record("GetLayoutSize"); }
};

template <>
class Fake<VORIRshParameterSubscriber> : public FacetOf<VORIRshParameterSubscriber> {
public:
  using FacetOf::FacetOf;
  HRESULT OnValueUpdated(VORIRshParameter*, const VORNotification*) override {
    return Record("OnValueUpdated");
  }
  HRESULT OnConnectionUpdated(VORIRshParameter*, const VORNotification*) override {
    return Record("OnConnectionUpdated");
  }
};

template <>
class Fake<VORIRshShaderEditorDialog> : public FacetOf<VORIRshShaderEditorDialog> {
public:
  using FacetOf::FacetOf;
  HRESULT SetShader(VORIRshShader*) override { return Record("SetShader"); }
  HRESULT GetShader(VORIRshShader*&) const override { return Record("GetShader"); }
  HRESULT Show() override { return Record("Show"); }
  HRESULT Hide() override { return Record("Hide"); }
  HRESULT Refresh() override { return Record("Refresh"); }
};

template <>
class Fake<VORIRshShaderEditorImmLayout> : public FacetOf<VORIRshShaderEditorImmLayout> {
public:
  using FacetOf::FacetOf;
  HRESULT SetShader(VORIRshShader*) override { return Record("SetShader"); }
  HRESULT BeginLayout() override { return Record("BeginLayout"); }
  HRESULT EndLayout() override { return Record("EndLayout"); }
  HRESULT LayoutParameter(VORIRshParameter*) override { return Record("LayoutParameter"); }
  HRESULT LayoutAllParameters() override { return Record("LayoutAllParameters"); }
  HRESULT BeginSection(const VORUnicodeString&, bool&) override { return Record("BeginSection"); }
  HRESULT EndSection() override { return Record("EndSection"); }
  HRESULT WasModified(bool&) const override { return Record("WasModified"); }
};

template <>
class Fake<VORIRshShaderLink> : public FacetOf<VORIRshShaderLink> {
public:
  using FacetOf::FacetOf;
  HRESULT GetSourceShader(VORIRshShader*&) const override { return Record("GetSourceShader"); }
  HRESULT GetTargetParameter(VORIRshParameter*&) const override {
    return Record("GetTargetParameter");
  }
};

template <>
class Fake<VORIRshShaderPrivate> : public FacetOf<VORIRshShaderPrivate> {
public:
  using FacetOf::FacetOf;
  HRESULT GetDocument(VORIPLMDmtDocument*&) const override { return Record("GetDocument"); }
  HRESULT SetDocument(VORIPLMDmtDocument*) override { return Record("SetDocument"); }
  HRESULT GetOwner(VORBaseUnknown*&) const override { return Record("GetOwner"); }
  HRESULT SetOwner(VORBaseUnknown*) override { return Record("SetOwner"); }
  HRESULT Invalidate() override { return Record("Invalidate"); }
  HRESULT GetRevision(int&) const override { return Record("GetRevision"); }
};

template <>
class Fake<VORIRshShaderResources> : public FacetOf<VORIRshShaderResources> {
public:
  using FacetOf::FacetOf;
  HRESULT ResolveResourcePath(const VORUnicodeString&, VORUnicodeString&) const override {
    return Record("ResolveResourcePath");
  }
};

template <>
class Fake<VORIRshShaderSubscriber> : public FacetOf<VORIRshShaderSubscriber> {
public:
  using FacetOf::FacetOf;
  HRESULT OnParameterValueUpdated(VORIRshShader*, const VORNotification*) override {
    return Record("OnParameterValueUpdated");
  }
  HRESULT OnParameterConnectionUpdated(VORIRshShader*, const VORNotification*) override {
    return Record("OnParameterConnectionUpdated");
  }
};

template <>
class Fake<VORIRshShaderSupport> : public FacetOf<VORIRshShaderSupport> {
public:
  using FacetOf::FacetOf;
  HRESULT IsShaderTypeSupported(const char*) const override {
    return Record("IsShaderTypeSupported");
  }
  HRESULT GetRendererName(VORString&) const override { return Record("GetRendererName"); }
  HRESULT GetSupportedValueTypes(VORRawCollint&) const override {
    return Record("GetSupportedValueTypes");
  }
  HRESULT ValidateShader(const VORIRshShader&) const override { return Record("ValidateShader"); }
};

template <>
class Fake<VORIRshUIWidgetGenerator> : public FacetOf<VORIRshUIWidgetGenerator> {
public:
  using FacetOf::FacetOf;
  HRESULT CreateParameterWidget(VORIRshParameter*, VORBaseUnknown*, VORBaseUnknown*&) override {
    return Record("CreateParameterWidget");
  }
  HRESULT CreateParameterDialog(VORIRshParameter*, VORIRshParameterDialog*&) override {
    return Record("CreateParameterDialog");
  }
  HRESULT CreateShaderEditor(VORIRshShader*, VORBaseUnknown*,
                             VORIRshShaderEditorDialog*&) override {
    return Record("CreateShaderEditor");
  }
  HRESULT DestroyWidget(VORBaseUnknown*) override { return Record("DestroyWidget"); }
};

/// A parameter object: serves VORIRshParameter named `iName`, and VORIRshParameterPrivate with
/// `iTags` when `iWithPrivate` is true.
std::unique_ptr<FakeObject> MakeParameter(const std::string& iName, std::vector<int> iTags = {},
                                          bool iWithPrivate = true);

/// A shader object: serves VORIRshShader, whose GetParameters hands out a new collection holding
/// the given objects, in order (borrowed: no reference is taken on them).
std::unique_ptr<FakeObject> MakeShader(const std::vector<FakeObject*>& iParameters);

}  // namespace vortest

#endif
