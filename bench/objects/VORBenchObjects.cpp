#include "VORBenchObjects.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>

namespace vorbench {

namespace {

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
  ULONG _Refs = 0;
};

// Both interfaces of a parameter, on one object: each answers its own identifier.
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
  ULONG _Refs = 0;
};

std::vector<VORIRshParameter*> MakeScattered(int iCount) {
  std::mt19937 random(static_cast<unsigned>(iCount) * 2654435761U + 1U);
  std::uniform_int_distribution<std::size_t> spacer(16, 256);
  std::vector<VORIRshParameter*> objects;
  objects.reserve(static_cast<std::size_t>(iCount));
  // The spacers stay allocated for the whole run, so that no object reuses one's memory.
  static std::vector<std::unique_ptr<unsigned char[]>> spacers;
  for (int i = 0; i < iCount; ++i) {
    spacers.emplace_back(new unsigned char[spacer(random)]);
    objects.push_back(new CountedParameter);
  }
  std::shuffle(objects.begin(), objects.end(), random);
  return objects;
}

}  // namespace

VORIRshParameter* TwoInterfaceParameter() {
  static auto* made = new TwoInterfaces;
  return made;
}

const std::vector<VORIRshParameter*>& ScatteredParameters(int iCount) {
  static std::map<int, std::vector<VORIRshParameter*>> made;
  auto found = made.find(iCount);
  if (found == made.end()) found = made.emplace(iCount, MakeScattered(iCount)).first;
  return found->second;
}

}  // namespace vorbench
