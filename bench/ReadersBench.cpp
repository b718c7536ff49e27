// The parameter readers against the same work written straight: building the name table and the
// tag table from a shader, looking names up, and the tag queries on tables of two sizes.
//
// The shader and its parameters are light counted objects of this file, so that the figures show
// the readers' own cost rather than a test fake's bookkeeping.
#include "VORBenchObjects.h"
#include "VORRshReaderParameterCollectionByName.h"
#include "VORRshReaderParameterCollectionByTag.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tag = VORIRshParameterPrivate::Tag;

/// The second tag that odd parameters report once their table is built.
constexpr int kSecondTag = -7;

/// A parameter with one reference count shared by its two sides: the parameter interface and,
/// when it has one, the private side. Nobody owns it through its count; it must end at 0.
class LightParameter {
public:
  LightParameter(std::string iName, std::vector<int> iTags, bool iWithPrivate)
      : _Name(std::move(iName)),
        _Tags(std::move(iTags)),
        _WithPrivate(iWithPrivate),
        _ParameterSide(*this),
        _PrivateSide(*this) {}
  LightParameter(const LightParameter&) = delete;
  LightParameter& operator=(const LightParameter&) = delete;
  ~LightParameter() = default;

  /// The object as the shader lists it.
  VORBaseUnknown* Element() { return &_ParameterSide; }
  long Refs() const { return _Refs; }
  void SetTags(std::vector<int> iTags) { _Tags = std::move(iTags); }

private:
  /// Gives the side serving `iid` with one more reference, or fails.
  HRESULT Query(REFIID iid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (VORIsEqualGUID(iid, IID_VORIRshParameter))
      *ppv = static_cast<VORBaseUnknown*>(&_ParameterSide);
    else if (_WithPrivate && VORIsEqualGUID(iid, IID_VORIRshParameterPrivate))
      *ppv = static_cast<VORBaseUnknown*>(&_PrivateSide);
    else
      return E_NOINTERFACE;
    ++_Refs;
    return S_OK;
  }

  /// Counting and discovery of a side go to the object.
  template <class Itf>
  class Side : public Itf {
  public:
    explicit Side(LightParameter& iOwner) : _Owner(iOwner) {}
    using VORBaseUnknown::QueryInterface;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
      return _Owner.Query(iid, ppv);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++_Owner._Refs); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--_Owner._Refs); }

  protected:
    LightParameter& _Owner;
  };

  class ParameterSide final : public vorbench::UnimplementedParameter<Side<VORIRshParameter>> {
  public:
    using UnimplementedParameter::UnimplementedParameter;
    HRESULT GetName(VORString& oName) const override {
      oName = VORString(this->_Owner._Name.data(), static_cast<int>(this->_Owner._Name.size()));
      return S_OK;
    }
  };

  class PrivateSide final
      : public vorbench::UnimplementedParameterPrivate<Side<VORIRshParameterPrivate>> {
  public:
    using UnimplementedParameterPrivate::UnimplementedParameterPrivate;
    HRESULT MatchesTag(const Tag& iTag) const override {
      const auto& tags = _Owner._Tags;
      return std::find(tags.begin(), tags.end(), static_cast<int>(iTag)) != tags.end() ? S_OK
                                                                                       : E_FAIL;
    }
    VORRawCollint GetTags() const override {
      return {_Owner._Tags.data(), static_cast<int>(_Owner._Tags.size())};
    }
    HRESULT SetDocument(VORIPLMDmtDocument*) override { return E_NOTIMPL; }
  };

  std::string _Name;
  std::vector<int> _Tags;
  bool _WithPrivate;
  long _Refs = 0;
  ParameterSide _ParameterSide;
  PrivateSide _PrivateSide;
};

/// A shader listing borrowed parameters; GetParameters hands out a new collection each time.
class LightShader final : public vortest::UnimplementedShader<> {
public:
  std::vector<VORBaseUnknown*> Elements;

  HRESULT GetParameters(VORRawCollPV** oParameters) const override {
    auto* collection = new VORRawCollPV(static_cast<int>(Elements.size()));
    for (VORBaseUnknown* element : Elements) collection->Append(element);
    *oParameters = collection;
    return S_OK;
  }
};

/// "p<k>", a parameter name short enough for the strings' own storage; or, `iLong`, a name as a
/// layered material has them, longer than that storage and sharing a long prefix with the others.
std::string NameOf(int iKey, bool iLong = false) {
  std::string name = iLong ? "material.coat.layer_" : "p";
  name += std::to_string(iKey);
  return name;
}

/// A shader of `n` parameters in shuffled name order. Parameter i is named "p<k>" for a distinct
/// k and reports the tag i / 2, so that most tags hold two entries. One in sixteen has no private
/// side; every other one of those is named "texture_multiplier", standing under tag 20.
struct Scene {
  explicit Scene(int n, bool iLongNames = false) {
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(12345);
    std::shuffle(order.begin(), order.end(), random);
    for (int i = 0; i < n; ++i) {
      const bool bare = i % 16 == 15;
      std::string name = bare && i % 32 == 15
                             ? std::string("texture_multiplier")
                             : NameOf(order[static_cast<std::size_t>(i)], iLongNames);
      Parameters.push_back(
          std::make_unique<LightParameter>(std::move(name), std::vector<int>{i / 2}, !bare));
      Shader.Elements.push_back(Parameters.back()->Element());
    }
    // Lookups in a shuffled order over the whole table, so that they do not walk it in sequence.
    for (int i = 0; i < kProbes; ++i)
      Names.push_back(NameOf(order[random() % static_cast<unsigned>(n)], iLongNames));
    // Queries ask a working set of tags spread over the whole table, in shuffled order, so that
    // what differs between table sizes is the search rather than the cache. Tag 20 gathers the
    // texture multipliers and is not asked.
    std::vector<Tag> asked;
    while (static_cast<int>(asked.size()) < kQueriedTags && n > 2 * kQueriedTags) {
      const int tag = static_cast<int>(random() % static_cast<unsigned>(n / 2));
      if (tag != VORIRshParameterPrivate::TagTextureMultiplier)
        asked.push_back(static_cast<Tag>(tag));
    }
    for (int i = 0; i < kProbes && !asked.empty(); ++i)
      Tags.push_back(asked[random() % asked.size()]);
    // The tables that lookups and queries search, ours and the baseline the same one. The tag
    // table is built from one tag per parameter; from then on odd parameters also report the
    // second tag, which the queries see and the table does not.
    NameTable = VORRshReaderParameterCollectionByName()(Shader);
    TagTable = VORRshReaderParameterCollectionByTag()(Shader);
    ReportTags(true);
    for (const auto& parameter : Parameters) HeldByTables.push_back(parameter->Refs());
  }
  /// Every parameter reports its tag i / 2 and, when `iWithSecond`, odd ones also kSecondTag.
  void ReportTags(bool iWithSecond) {
    for (std::size_t i = 0; i < Parameters.size(); ++i) {
      std::vector<int> tags{static_cast<int>(i / 2)};
      if (iWithSecond && i % 2 == 1) tags.push_back(kSecondTag);
      Parameters[i]->SetTags(std::move(tags));
    }
  }
  /// True when every reference taken during a benchmark was given back: what is left is what
  /// the scene's own tables hold.
  bool Balanced() const {
    for (std::size_t i = 0; i < Parameters.size(); ++i)
      if (Parameters[i]->Refs() != HeldByTables[i]) return false;
    return true;
  }

  static constexpr int kProbes = 4096;
  static constexpr int kQueriedTags = 256;
  LightShader Shader;
  std::vector<std::unique_ptr<LightParameter>> Parameters;
  std::vector<std::string> Names;
  std::vector<Tag> Tags;
  VORRshParameterNameTable NameTable;
  VORRshParameterTagTable TagTable;
  std::vector<long> HeldByTables;
};

Scene& SceneOf(int n, bool iLongNames = false) {
  static std::map<std::pair<int, bool>, std::unique_ptr<Scene>> scenes;
  auto& scene = scenes[{n, iLongNames}];
  if (!scene) scene = std::make_unique<Scene>(n, iLongNames);
  return *scene;
}

void CheckBalanced(benchmark::State& state, const Scene& scene) {
  if (!scene.Balanced()) state.SkipWithError("references left on the parameters");
}

// The baselines: the same casts, name and tag reads and insertions, written straight.

VORRshParameterNameTable BaseBuildByName(const VORIRshShader& iShader) {
  VORRshParameterNameTable table;
  VORRawCollPV* collection = nullptr;
  const HRESULT result = iShader.GetParameters(&collection);
  if (result >= 0 && collection) {
    const int count = collection->Size();
    VORMetaClass* const parameterClass = VORIRshParameter::MetaObject();
    for (int position = 1; position <= count; ++position) {
      VORBaseUnknown* cast =
          VORSysDynamicCast(parameterClass, static_cast<VORBaseUnknown*>((*collection)[position]),
                            "VORIRshParameter");
      if (!cast) continue;
      auto* parameter = static_cast<VORIRshParameter*>(cast);
      VORString name;
      if (parameter->GetName(name) >= 0)
        table.try_emplace(std::string(name.ConvertToChar()), parameter);
      cast->Release();
    }
  }
  delete collection;
  return table;
}

VORRshParameterTagTable BaseBuildByTag(const VORIRshShader& iShader) {
  VORRshParameterTagTable table;
  VORRawCollPV* collection = nullptr;
  const HRESULT result = iShader.GetParameters(&collection);
  if (result >= 0 && collection) {
    const int count = collection->Size();
    VORMetaClass* const parameterClass = VORIRshParameter::MetaObject();
    for (int position = 1; position <= count; ++position) {
      VORBaseUnknown* cast =
          VORSysDynamicCast(parameterClass, static_cast<VORBaseUnknown*>((*collection)[position]),
                            "VORIRshParameter");
      if (!cast) continue;
      auto* parameter = static_cast<VORIRshParameter*>(cast);
      {
        const VORIRshParameterPrivate_var privateSide(static_cast<VORBaseUnknown*>(parameter));
        if (privateSide) {
          const VORRawCollint tags = privateSide->GetTags();
          for (int i = 1; i <= tags.Size(); ++i)
            table.emplace(static_cast<Tag>(tags[i]), parameter);
        } else {
          VORString name;
          parameter->GetName(name);
          if (name == "texture_multiplier")
            table.emplace(VORIRshParameterPrivate::TagTextureMultiplier, parameter);
        }
      }
      cast->Release();
    }
  }
  delete collection;
  return table;
}

using Selection = std::vector<VORIRshParameter_var>;

Selection BaseByTag(const VORRshParameterTagTable& iTable, const Tag& iTag) {
  Selection selection;
  const auto range = iTable.equal_range(iTag);
  for (auto entry = range.first; entry != range.second; ++entry) selection.push_back(entry->second);
  return selection;
}

Selection BaseByTwoTags(const VORRshParameterTagTable& iTable, const Tag& iFirst,
                        const Tag& iSecond) {
  const Selection candidates = BaseByTag(iTable, iFirst);
  Selection selection;
  for (const auto& candidate : candidates) {
    const VORIRshParameterPrivate_var privateSide(candidate);
    if (privateSide && privateSide->MatchesTag(iSecond) >= 0) selection.push_back(candidate);
  }
  return selection;
}

VORIRshParameter_var BaseOnly(const VORRshParameterTagTable& iTable, const Tag& iTag) {
  const Selection candidates = BaseByTag(iTable, iTag);
  VORIRshParameter_var held;
  for (const auto& candidate : candidates) {
    const VORIRshParameterPrivate_var privateSide(candidate);
    const bool qualifies =
        privateSide ? privateSide->GetTags().Size() == 1 : candidates.size() == 1;
    if (!qualifies) continue;
    if (held) return {};
    held = candidate;
  }
  return held;
}

VORIRshParameter_var BaseOnlyWithSecond(const VORRshParameterTagTable& iTable, const Tag& iFirst,
                                        const Tag& iSecond) {
  const Selection candidates = BaseByTag(iTable, iFirst);
  VORIRshParameter_var held;
  for (const auto& candidate : candidates) {
    const VORIRshParameterPrivate_var privateSide(candidate);
    if (!privateSide) continue;
    const VORRawCollint tags = privateSide->GetTags();
    if (tags.Size() != 2 || tags.Locate(iSecond, 1) <= 0) continue;
    if (held) return {};
    held = candidate;
  }
  return held;
}

VORIRshParameter_var BaseUnique(const VORRshParameterTagTable& iTable, const Tag& iTag) {
  const Selection candidates = BaseByTag(iTable, iTag);
  return candidates.size() == 1 ? candidates.front() : VORIRshParameter_var();
}

// The benchmarks, ours and the baseline through the same driver.

const VORRshReaderParameterCollectionByName kByName;
const VORRshReaderParameterCollectionByTag kByTag;

template <class Build>
void RunBuild(benchmark::State& state, Build iBuild) {
  Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  scene.ReportTags(false);
  for (auto _ : state) {
    auto table = iBuild(scene.Shader);
    benchmark::DoNotOptimize(table);
  }
  scene.ReportTags(true);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  CheckBalanced(state, scene);
}

template <class Lookup>
void RunLookup(benchmark::State& state, Lookup iLookup, bool iLongNames = false) {
  Scene& scene = SceneOf(static_cast<int>(state.range(0)), iLongNames);
  std::size_t probe = 0;
  for (auto _ : state) {
    VORIRshParameter_var found = iLookup(scene.NameTable, scene.Names[probe].c_str());
    benchmark::DoNotOptimize(found);
    probe = (probe + 1) % Scene::kProbes;
  }
  CheckBalanced(state, scene);
}

/// One query per iteration on the scene's tag table, asked with the scene's probe tags.
template <class Ask>
void RunQuery(benchmark::State& state, Ask iAsk) {
  Scene& scene = SceneOf(static_cast<int>(state.range(0)));
  std::size_t probe = 0;
  for (auto _ : state) {
    auto answer = iAsk(scene.TagTable, scene.Tags[probe]);
    benchmark::DoNotOptimize(answer);
    probe = (probe + 1) % Scene::kProbes;
  }
  CheckBalanced(state, scene);
}

constexpr Tag kSecond = static_cast<Tag>(kSecondTag);

void Register(const char* iName, void (*iFunction)(benchmark::State&)) {
  benchmark::RegisterBenchmark(iName, iFunction)->Arg(1000)->Arg(100000);
}

int RegisterAll() {
  Register("Ours/BuildByName", [](benchmark::State& s) {
    RunBuild(s, [](const VORIRshShader& sh) { return kByName(sh); });
  });
  Register("Base/BuildByName", [](benchmark::State& s) { RunBuild(s, BaseBuildByName); });
  Register("Ours/BuildByTag", [](benchmark::State& s) {
    RunBuild(s, [](const VORIRshShader& sh) { return kByTag(sh); });
  });
  Register("Base/BuildByTag", [](benchmark::State& s) { RunBuild(s, BaseBuildByTag); });
  Register("Ours/LookupByName", [](benchmark::State& s) {
    RunLookup(s, [](const VORRshParameterNameTable& t, const char* n) { return kByName(t, n); });
  });
  Register("Base/LookupByName", [](benchmark::State& s) {
    RunLookup(s, [](const VORRshParameterNameTable& t, const char* n) {
      const auto found = t.find(n);
      return found == t.end() ? VORIRshParameter_var() : found->second;
    });
  });
  // Names longer than the strings' own storage, with a long common prefix, at three sizes.
  benchmark::RegisterBenchmark(
      "Ours/LookupByLongName",
      [](benchmark::State& s) {
        RunLookup(
            s, [](const VORRshParameterNameTable& t, const char* n) { return kByName(t, n); },
            true);
      })
      ->Arg(10)
      ->Arg(1000)
      ->Arg(100000);
  benchmark::RegisterBenchmark("Base/LookupByLongName",
                               [](benchmark::State& s) {
                                 RunLookup(
                                     s,
                                     [](const VORRshParameterNameTable& t, const char* n) {
                                       const auto found = t.find(n);
                                       return found == t.end() ? VORIRshParameter_var()
                                                               : found->second;
                                     },
                                     true);
                               })
      ->Arg(10)
      ->Arg(1000)
      ->Arg(100000);
  // The search alone: the caller already holds the key as a std::string.
  benchmark::RegisterBenchmark("Base/LookupByLongName_HeldKey",
                               [](benchmark::State& s) {
                                 Scene& scene = SceneOf(static_cast<int>(s.range(0)), true);
                                 std::size_t probe = 0;
                                 for (auto _ : s) {
                                   const auto found = scene.NameTable.find(scene.Names[probe]);
                                   VORIRshParameter_var held = found == scene.NameTable.end()
                                                                   ? VORIRshParameter_var()
                                                                   : found->second;
                                   benchmark::DoNotOptimize(held);
                                   probe = (probe + 1) % Scene::kProbes;
                                 }
                                 CheckBalanced(s, scene);
                               })
      ->Arg(10)
      ->Arg(1000)
      ->Arg(100000);
  Register("Ours/QueryByTag", [](benchmark::State& s) {
    RunQuery(s, [](const auto& t, const Tag& g) { return kByTag(t, g); });
  });
  Register("Base/QueryByTag", [](benchmark::State& s) { RunQuery(s, BaseByTag); });
  Register("Ours/QueryByTwoTags", [](benchmark::State& s) {
    RunQuery(s, [](const auto& t, const Tag& g) { return kByTag(t, g, kSecond); });
  });
  Register("Base/QueryByTwoTags", [](benchmark::State& s) {
    RunQuery(s, [](const auto& t, const Tag& g) { return BaseByTwoTags(t, g, kSecond); });
  });
  Register("Ours/QueryOnly", [](benchmark::State& s) {
    RunQuery(s, [](const auto& t, const Tag& g) { return kByTag.only(t, g); });
  });
  Register("Base/QueryOnly", [](benchmark::State& s) { RunQuery(s, BaseOnly); });
  Register("Ours/QueryOnlyWithSecond", [](benchmark::State& s) {
    RunQuery(s, [](const auto& t, const Tag& g) { return kByTag.only(t, g, kSecond); });
  });
  Register("Base/QueryOnlyWithSecond", [](benchmark::State& s) {
    RunQuery(s, [](const auto& t, const Tag& g) { return BaseOnlyWithSecond(t, g, kSecond); });
  });
  Register("Ours/QueryUnique", [](benchmark::State& s) {
    RunQuery(s, [](const auto& t, const Tag& g) { return kByTag.unique(t, g); });
  });
  Register("Base/QueryUnique", [](benchmark::State& s) { RunQuery(s, BaseUnique); });
  return 0;
}

const int kRegistered = RegisterAll();

}  // namespace
