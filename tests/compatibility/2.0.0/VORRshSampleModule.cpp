// A sample module of the host: it names the framework's interfaces through their own statics,
// implements a small shader with a handful of parameters, reads them with the framework's
// parameter readers and prints what they answer. The example host loads it after VORRshItf and
// calls its two entries, VORRshSampleModuleShowInterfaces and VORRshSampleModuleRun.
#include "VORRshInterfaceTable.h"
#include "VORRshInterfaces.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#if defined(_WIN32)
#  define VORRSH_SAMPLE_ENTRY extern "C" __declspec(dllexport)
#else
#  define VORRSH_SAMPLE_ENTRY extern "C" __attribute__((visibility("default")))
#endif

namespace {

using Tag = VORIRshParameterPrivate::Tag;

/// True when two identifiers are equal, compared as the 128 bits they are.
bool SameId(const GUID& iA, const GUID& iB) { return std::memcmp(&iA, &iB, sizeof(GUID)) == 0; }

/// Parameters alive, to show at the end that the tables and handles gave every reference back.
int gLiveParameters = 0;

/// A parameter of the sample shader: a name, and a private side with tags unless it has none.
/// Counted through VORBaseUnknown: created with one reference, deleted by the last Release.
class SampleParameter final : public VORIRshParameter {
public:
  SampleParameter(const char* iName, std::vector<int> iTags, bool iWithPrivate = true)
      : _Name(iName), _WithPrivate(iWithPrivate), _Private(*this, std::move(iTags)) {
    ++gLiveParameters;
  }
  SampleParameter(const SampleParameter&) = delete;
  SampleParameter& operator=(const SampleParameter&) = delete;
  ~SampleParameter() override { --gLiveParameters; }

  using VORBaseUnknown::QueryInterface;
  /// The parameter itself, its private side when it has one, or the identity; one reference.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (SameId(iid, IID_VORIRshParameter)) {
      *ppv = static_cast<VORIRshParameter*>(this);
    } else if (_WithPrivate && SameId(iid, IID_VORIRshParameterPrivate)) {
      *ppv = static_cast<VORIRshParameterPrivate*>(&_Private);
    } else {
      return VORBaseUnknown::QueryInterface(iid, ppv);
    }
    AddRef();
    return S_OK;
  }

  HRESULT GetValueType(VORRshParameterValueType& oType) const override {
    oType = VORRshValueScalar1;
    return S_OK;
  }
  HRESULT GetName(VORString& oName) const override {
    VORRshRuntime::AssignText(oName, _Name.data(), static_cast<int>(_Name.size()));
    return S_OK;
  }
  // The host reads no display name here; a module gives one with its runtime's own text calls.
  HRESULT GetDisplayName(VORUnicodeString&) const override { return E_NOTIMPL; }
  HRESULT GetValue(VORRshParameterValue&) const override { return E_NOTIMPL; }
  HRESULT SetValue(const VORRshParameterValue&) override { return E_NOTIMPL; }
  HRESULT GetTextValue(VORUnicodeString&) const override { return E_NOTIMPL; }
  HRESULT SetTextValue(const VORUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetRange(VORRshParameterValue&, VORRshParameterValue&) const override {
    return E_NOTIMPL;
  }
  HRESULT GetUIHint(VORRshParameterUIHint& oHint) const override {
    oHint = VORRshHintDefault;
    return S_OK;
  }

private:
  /// The private side: the tags. Counting and discovery go to the parameter.
  class PrivateSide final : public VORIRshParameterPrivate {
  public:
    PrivateSide(SampleParameter& iOwner, std::vector<int> iTags)
        : _Owner(iOwner), _Tags(std::move(iTags)) {}
    using VORBaseUnknown::QueryInterface;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
      return _Owner.QueryInterface(iid, ppv);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return _Owner.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return _Owner.Release(); }

    HRESULT GetOwnerShader(VORIRshShader*&) const override { return E_NOTIMPL; }
    HRESULT GetConnectedShader(VORIRshShader*& oShader) const override {
      oShader = nullptr;
      return S_OK;
    }
    HRESULT SetConnectedShader(VORIRshShader*) override { return E_NOTIMPL; }
    HRESULT MatchesTag(const Tag& iTag) const override {
      return std::find(_Tags.begin(), _Tags.end(), static_cast<int>(iTag)) != _Tags.end() ? S_OK
                                                                                          : E_FAIL;
    }
    VORRawCollint GetTags() const override {
      return VORRshRuntime::MakeIntCollection(_Tags.data(), static_cast<int>(_Tags.size()));
    }
    HRESULT AddTag(const Tag& iTag) override {
      _Tags.push_back(static_cast<int>(iTag));
      return S_OK;
    }
    HRESULT RemoveTag(const Tag& iTag) override {
      const auto found = std::find(_Tags.begin(), _Tags.end(), static_cast<int>(iTag));
      if (found == _Tags.end()) return E_FAIL;
      _Tags.erase(found);
      return S_OK;
    }
    HRESULT IsHidden(bool& oHidden) const override {
      oHidden = false;
      return S_OK;
    }
    HRESULT SetHidden(bool) override { return E_NOTIMPL; }
    HRESULT GetDocument(VORIPLMDmtDocument*& oDocument) const override {
      oDocument = nullptr;
      return S_OK;
    }
    HRESULT SetDocument(VORIPLMDmtDocument*) override { return E_NOTIMPL; }

  private:
    SampleParameter& _Owner;
    std::vector<int> _Tags;
  };

  std::string _Name;
  bool _WithPrivate;
  PrivateSide _Private;
};

/// The sample shader: holds one reference on each of its parameters and lists them in the order
/// they were added.
class SampleShader final : public VORIRshShader {
public:
  explicit SampleShader(const char* iName) : _Name(iName) {}

  using VORBaseUnknown::QueryInterface;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (!SameId(iid, IID_VORIRshShader)) return VORBaseUnknown::QueryInterface(iid, ppv);
    *ppv = static_cast<VORIRshShader*>(this);
    AddRef();
    return S_OK;
  }

  HRESULT GetName(VORString& oName) const override {
    VORRshRuntime::AssignText(oName, _Name.data(), static_cast<int>(_Name.size()));
    return S_OK;
  }
  HRESULT SetName(const VORString& iName) override {
    _Name = iName.ConvertToChar();
    return S_OK;
  }
  // The host reads no display name here; a module gives one with its runtime's own text calls.
  HRESULT GetDisplayName(VORUnicodeString&) const override { return E_NOTIMPL; }
  HRESULT GetShaderType(VORString& oType) const override {
    VORRshRuntime::AssignText(oType, "phong", 5);
    return S_OK;
  }
  HRESULT GetParameterCount(int& oCount) const override {
    oCount = static_cast<int>(_Parameters.size());
    return S_OK;
  }
  HRESULT FindParameter(const char* iName, VORIRshParameter*& oParameter) const override {
    oParameter = nullptr;
    for (const VORIRshParameter_var& parameter : _Parameters) {
      VORString name;
      if (parameter->GetName(name) >= 0 && name == iName) {
        oParameter = parameter.Get();
        oParameter->AddRef();
        return S_OK;
      }
    }
    return E_FAIL;
  }
  HRESULT AddParameter(VORIRshParameter* iParameter) override {
    if (!iParameter) return E_POINTER;
    _Parameters.emplace_back(iParameter);
    return S_OK;
  }
  HRESULT RemoveParameter(VORIRshParameter* iParameter) override {
    const auto found = std::find_if(
        _Parameters.begin(), _Parameters.end(),
        [iParameter](const VORIRshParameter_var& held) { return held.Get() == iParameter; });
    if (found == _Parameters.end()) return E_FAIL;
    _Parameters.erase(found);
    return S_OK;
  }
  HRESULT GetConnectedShaders(VORRawCollPV**) const override { return S_OK; }
  HRESULT ConnectShader(const char*, VORIRshShader*) override { return E_NOTIMPL; }
  /// A new collection of the parameters for the caller, which deletes it; the elements are lent.
  HRESULT GetParameters(VORRawCollPV** oParameters) const override {
    if (!oParameters) return E_POINTER;
    auto* collection = new VORRawCollPV(static_cast<int>(_Parameters.size()));
    for (const VORIRshParameter_var& parameter : _Parameters)
      collection->Append(static_cast<VORBaseUnknown*>(parameter.Get()));
    *oParameters = collection;
    return S_OK;
  }
  HRESULT DisconnectShader(const char*) override { return E_NOTIMPL; }
  HRESULT Clone(VORIRshShader*&) const override { return E_NOTIMPL; }
  HRESULT IsModified(bool& oModified) const override {
    oModified = false;
    return S_OK;
  }
  HRESULT SetModified(bool) override { return S_OK; }

private:
  std::string _Name;
  std::vector<VORIRshParameter_var> _Parameters;
};

/// Builds the sample shader. The caller owns the one reference it is created with.
SampleShader* BuildSampleShader() {
  struct Declared {
    const char* Name;
    std::vector<int> Tags;
    bool WithPrivate;
  };
  const Declared declared[] = {
      {"diffuse_color", {VORIRshParameterPrivate::TagDiffuseColor}, true},
      {"specular_color", {VORIRshParameterPrivate::TagSpecularColor}, true},
      {"specular_exponent",
       {VORIRshParameterPrivate::TagSpecularExponent, VORIRshParameterPrivate::TagSpecularColor},
       true},
      {"texture_multiplier", {}, false},
      {"opacity", {VORIRshParameterPrivate::TagOpacity}, true},
      {"normal_map",
       {VORIRshParameterPrivate::TagNormalMap, VORIRshParameterPrivate::TagTextureFile},
       true},
      {"bump_map",
       {VORIRshParameterPrivate::TagBumpHeight, VORIRshParameterPrivate::TagTextureFile},
       true},
      {"notes", {}, false},
  };
  auto* shader = new SampleShader("sample_phong");
  for (const Declared& parameter : declared) {
    auto* created = new SampleParameter(parameter.Name, parameter.Tags, parameter.WithPrivate);
    shader->AddParameter(created);
    created->Release();  // the shader holds it now
  }
  return shader;
}

const char* TagText(int iTag) {
  static const char* const names[] = {"",
                                      "BaseColor",
                                      "DiffuseColor",
                                      "SpecularColor",
                                      "SpecularExponent",
                                      "Roughness",
                                      "Metallic",
                                      "Opacity",
                                      "Emission",
                                      "NormalMap",
                                      "BumpHeight",
                                      "Displacement",
                                      "Reflectivity",
                                      "RefractionIndex",
                                      "TextureScale",
                                      "TextureOffset",
                                      "TextureRotation",
                                      "TextureFile",
                                      "MaterialName",
                                      "RenderQuality",
                                      "TextureMultiplier"};
  return iTag >= 1 && iTag <= 20 ? names[iTag] : "?";
}

std::string NameOf(const VORIRshParameter_var& iParameter) {
  if (!iParameter) return "(null)";
  VORString name;
  iParameter->GetName(name);
  return name.ConvertToChar();
}

std::string NamesOf(const std::vector<VORIRshParameter_var>& iParameters) {
  if (iParameters.empty()) return "(none)";
  std::string names;
  for (const VORIRshParameter_var& parameter : iParameters)
    names += (names.empty() ? "" : ", ") + NameOf(parameter);
  return names;
}

std::string TagsOf(const VORIRshParameter_var& iParameter) {
  const VORIRshParameterPrivate_var privateSide(iParameter);
  if (!privateSide) return "no private side";
  const VORRawCollint tags = privateSide->GetTags();
  std::string text = "tags {";
  for (int position = 1; position <= tags.Size(); ++position)
    text += (position > 1 ? ", " : "") + std::to_string(tags[position]);
  return text + "}";
}

/// Prints one query: its operation, its tags by number and name, and the answer.
void Show(const char* iOperation, std::initializer_list<Tag> iTags, const std::string& iAnswer) {
  std::string query = iOperation;
  const char* separator = " ";
  for (const Tag tag : iTags) {
    query += separator + std::to_string(static_cast<int>(tag)) + " (" + TagText(tag) + ")";
    separator = " and ";
  }
  std::printf("  %-48s -> %s\n", query.c_str(), iAnswer.c_str());
}

/// An identifier in its registry text form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
std::string TextOf(const GUID& iId) {
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(iId.Data1), iId.Data2, iId.Data3, iId.Data4[0], iId.Data4[1],
                iId.Data4[2], iId.Data4[3], iId.Data4[4], iId.Data4[5], iId.Data4[6], iId.Data4[7]);
  return text;
}

}  // namespace

/// Prints what the framework's own statics answer for every identified interface (ClassName(),
/// ClassId(), checked against the interface's name and its exported IID_ constant), then asks
/// for the shader factory's descriptor, which the runtime creates on this first request.
/// Returns 0 when every answer is the expected one.
VORRSH_SAMPLE_ENTRY int VORRshSampleModuleShowInterfaces() {
  struct Interface {
    const char* Name;
    const char* (*ClassName)();
    const GUID& (*ClassId)();
    const GUID& Constant;
  };
#define VORRSH_SAMPLE_INTERFACE(Itf, Text) {#Itf, &Itf::ClassName, &Itf::ClassId, IID_##Itf},
  const Interface interfaces[] = {VORRSH_IDENTIFIED_INTERFACES(VORRSH_SAMPLE_INTERFACE)};
#undef VORRSH_SAMPLE_INTERFACE
  std::printf("Interfaces, through their own statics ClassName() and ClassId():\n");
  std::printf("  %-3s %-30s %-40s %s\n", "#", "ClassName()", "ClassId()", "as declared");
  int index = 0;
  int agreeing = 0;
  for (const Interface& itf : interfaces) {
    const bool agrees =
        std::strcmp(itf.ClassName(), itf.Name) == 0 && SameId(itf.ClassId(), itf.Constant);
    agreeing += agrees ? 1 : 0;
    std::printf("  %-3d %-30s %-40s %s\n", ++index, itf.ClassName(), TextOf(itf.ClassId()).c_str(),
                agrees ? "yes" : "NO");
  }
  std::printf(
      "  %d of %d descriptors carry their interface's own name and the identifier its IID_\n"
      "  constant holds: loading the library created them (one registration per interface).\n\n",
      agreeing, index);

  VORMetaClass* const factory = VORIRshShaderFactory::MetaObject();
  const bool same = factory != nullptr && VORIRshShaderFactory::MetaObject() == factory;
  const bool named = std::strcmp(VORIRshShaderFactory::ClassName(), "VORIRshShaderFactory") == 0 &&
                     factory != nullptr && factory->IsAKindOf("VORIRshShaderFactory") != 0;
  std::printf("Shader factory, known by name: %s\n  identifier %s (the runtime's)\n",
              VORIRshShaderFactory::ClassName(), TextOf(VORIRshShaderFactory::ClassId()).c_str());
  std::printf(
      "  Its descriptor is not registered at load: the runtime creates it on the first request\n"
      "  (this one) and gives the same descriptor again on the next: %s.\n\n",
      same && named ? "yes" : "NO");
  std::fflush(stdout);
  return agreeing == index && same && named ? 0 : 1;
}

/// Builds the sample shader, reads it into a name table and a tag table, asks the five tag
/// queries and prints everything. Returns 0 when every parameter was freed at the end.
VORRSH_SAMPLE_ENTRY int VORRshSampleModuleRun() {
  SampleShader* shader = BuildSampleShader();
  const VORRshReaderParameterCollectionByName byName;
  const VORRshReaderParameterCollectionByTag byTag;
  {
    const VORRshParameterNameTable names = byName(*shader);
    std::printf("Sample shader \"sample_phong\": name table (%zu entries):\n", names.size());
    for (const auto& [name, parameter] : names)
      std::printf("  %-20s %s\n", name.c_str(), TagsOf(parameter).c_str());
    for (const char* looked : {"opacity", "Opacity"})
      std::printf("  lookup \"%s\" -> %s\n", looked, NameOf(byName(names, looked)).c_str());

    const VORRshParameterTagTable tags = byTag(*shader);
    std::printf("\nTag table (%zu entries):\n", tags.size());
    for (const auto& [tag, parameter] : tags)
      std::printf("  %3d %-18s %s\n", static_cast<int>(tag), TagText(tag),
                  NameOf(parameter).c_str());
    std::printf(
        "  texture_multiplier has no private side, so it reports no tags; the tag reader files a\n"
        "  parameter of that name without a private side under tag %d (TextureMultiplier) all the\n"
        "  same. \"notes\", also without a private side, is left out.\n",
        static_cast<int>(VORIRshParameterPrivate::TagTextureMultiplier));

    const Tag textureFile = VORIRshParameterPrivate::TagTextureFile;
    const Tag normalMap = VORIRshParameterPrivate::TagNormalMap;
    const Tag specularColor = VORIRshParameterPrivate::TagSpecularColor;
    const Tag specularExponent = VORIRshParameterPrivate::TagSpecularExponent;
    const Tag textureMultiplier = VORIRshParameterPrivate::TagTextureMultiplier;
    const Tag opacity = VORIRshParameterPrivate::TagOpacity;
    std::printf("\nTag queries:\n");
    Show("by tag", {textureFile}, NamesOf(byTag(tags, textureFile)));
    Show("by tags", {textureFile, normalMap}, NamesOf(byTag(tags, textureFile, normalMap)));
    Show("only", {textureMultiplier}, NameOf(byTag.only(tags, textureMultiplier)));
    Show("only", {specularColor}, NameOf(byTag.only(tags, specularColor)));
    Show("only", {specularColor, specularExponent},
         NameOf(byTag.only(tags, specularColor, specularExponent)));
    Show("unique", {opacity}, NameOf(byTag.unique(tags, opacity)));
    Show("unique", {specularColor}, NameOf(byTag.unique(tags, specularColor)));
  }
  shader->Release();
  std::printf("\nParameters still alive after the tables and the shader are gone: %d\n",
              gLiveParameters);
  std::fflush(stdout);
  return gLiveParameters == 0 ? 0 : 1;
}
