#include "VORBenchObjects.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>

namespace vorbench {

namespace {

// The objects' reference count: a plain integer, the cheapest a count can be, or an atomic one,
// as the object model's root counts (a locked add on x86-64 either way the order is given).
using PlainCount = ULONG;
using AtomicCount = std::atomic<ULONG>;

template <class Count>
class CountedParameter final : public UnimplementedParameter<> {
public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (!VORIsEqualGUID(iid, CLSID_VORBaseUnknown)) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = static_cast<VORBaseUnknown*>(this);
    ++_Refs;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++_Refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --_Refs; }

private:
  Count _Refs{0};
};

// Both interfaces of a parameter, on one object: each answers its own identifier.
template <class Count>
class TwoInterfaces final : public UnimplementedParameter<>,
                            public UnimplementedParameterPrivate<> {
public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (VORIsEqualGUID(iid, IID_VORIRshParameter) || VORIsEqualGUID(iid, CLSID_VORBaseUnknown)) {
      *ppv = static_cast<VORIRshParameter*>(this);
    } else if (VORIsEqualGUID(iid, IID_VORIRshParameterPrivate)) {
      *ppv = static_cast<VORIRshParameterPrivate*>(this);
    } else {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    ++_Refs;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++_Refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --_Refs; }

private:
  Count _Refs{0};
};

// VORBENCH_COUNTING, read once: "plain" (or unset) or "atomic"; any other value stops the run.
bool CountsAtomically() {
  static const bool atomic = [] {
    const char* chosen = std::getenv("VORBENCH_COUNTING");
    if (!chosen || !*chosen || std::strcmp(chosen, "plain") == 0) return false;
    if (std::strcmp(chosen, "atomic") == 0) return true;
    std::fprintf(stderr, "VORBENCH_COUNTING is \"%s\"; it takes \"plain\" or \"atomic\".\n",
                 chosen);
    std::exit(2);
  }();
  return atomic;
}

template <template <class> class Object>
VORIRshParameter* New() {
  if (CountsAtomically()) return new Object<AtomicCount>;
  return new Object<PlainCount>;
}

std::vector<VORIRshParameter*> MakeScattered(int iCount) {
  std::mt19937 random(static_cast<unsigned>(iCount) * 2654435761U + 1U);
  std::uniform_int_distribution<std::size_t> spacer(16, 256);
  std::vector<VORIRshParameter*> objects;
  objects.reserve(static_cast<std::size_t>(iCount));
  // The spacers stay allocated for the whole run, so that no object reuses one's memory.
  static std::vector<std::unique_ptr<unsigned char[]>> spacers;
  for (int i = 0; i < iCount; ++i) {
    spacers.emplace_back(new unsigned char[spacer(random)]);
    objects.push_back(New<CountedParameter>());
  }
  std::shuffle(objects.begin(), objects.end(), random);
  return objects;
}

}  // namespace

VORIRshParameter* TwoInterfaceParameter() {
  static VORIRshParameter* const made = New<TwoInterfaces>();
  return made;
}

const char* Counting() { return CountsAtomically() ? "atomic" : "plain"; }

const std::vector<VORIRshParameter*>& ScatteredParameters(int iCount) {
  static std::map<int, std::vector<VORIRshParameter*>> made;
  auto found = made.find(iCount);
  if (found == made.end()) found = made.emplace(iCount, MakeScattered(iCount)).first;
  return found->second;
}

}  // namespace vorbench
