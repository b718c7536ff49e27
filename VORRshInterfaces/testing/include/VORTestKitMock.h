/// \file
/// The counted base of the kit's GoogleMock mocks, and actions for them. The mocks themselves,
/// one per interface, are in VORTestKitMocks.h.
#ifndef VORTestKitMock_h
#define VORTestKitMock_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshInterfaces.h"
#  include "VORRshKitBinding.h"
#  include "VORTestKitImplements.h"

#  include <gmock/gmock.h>

#  include <memory>
#  include <string>
#  include <vector>

namespace vortest {

/// The mock of `Itfs`: `Mock<VORIRshShader>` (also named `MockVORIRshShader`) mocks every own
/// operation of the interface with MOCK_METHOD (specialised in VORTestKitMocks.h);
/// `Mock<VORIRshShader, VORIRshShaderPublisher>` is one object that mocks both (below).
template <class... Itfs>
class Mock;

/// An object implementing `Itf` whose counting and discovery work without expectations: AddRef
/// and a successful QueryInterface take a reference, Release gives one back, and the object never
/// deletes itself (the test owns it, usually on its stack, and checks that Refs() is back to 0).
/// QueryInterface answers `Itf`'s identifier, CLSID_VORBaseUnknown and IUnknown's identifier with
/// the object itself; the object is its own identity.
template <class Itf>
class CountedMock : public Itf {
public:
  /// The interface the mock implements.
  using Interface = Itf;

  CountedMock() = default;
  CountedMock(const CountedMock&) = delete;
  CountedMock& operator=(const CountedMock&) = delete;
  ~CountedMock() override = default;

  using Itf::QueryInterface;
  /// The object itself, with one reference, for `Itf`, CLSID_VORBaseUnknown and IUnknown.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    ++_Queries;
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!VORRshRuntime::IsEqualId(iid, Itf::ClassId()) &&
        !VORRshRuntime::IsEqualId(iid, CLSID_VORBaseUnknown) &&
        !VORRshRuntime::IsEqualId(iid, kIIDUnknown))
      return E_NOINTERFACE;
    *ppv = static_cast<Itf*>(this);
    AddRef();
    return S_OK;
  }
  /// Takes one reference; returns the references held, counting the creator's.
  ULONG STDMETHODCALLTYPE AddRef() override { return _Count.Take(); }
  /// Gives one reference back; never deletes the object.
  ULONG STDMETHODCALLTYPE Release() override { return _Count.GiveBack(); }

  /// References taken and not given back; 0 when everything taken was returned.
  long Refs() const { return _Count.Refs(); }
  /// Number of AddRef calls, including those made by successful queries.
  long AddRefCount() const { return _Count.AddRefCount(); }
  /// Number of QueryInterface calls.
  long QueryCount() const { return _Queries; }

private:
  ReferenceCount _Count;
  long _Queries = 0;
};

/// One object mocking several interfaces, `Mock<VORIRshShader, VORIRshShaderPublisher>`: a part
/// for each interface, the mock of that interface, with one count and one discovery for all.
/// QueryInterface answers each interface's identifier with its part, and CLSID_VORBaseUnknown and
/// IUnknown's identifier with the first part, the identity; every part's AddRef and Release count
/// here, and the object never deletes itself (the test owns it). Expectations are set on the
/// object (`EXPECT_CALL(object, SetModified(true))`), or on `Part<Itf>()` where two interfaces
/// name an operation alike. StrictMock and NiceMock apply to the first part only.
template <class First, class Second, class... Others>
class Mock<First, Second, Others...>
    : public Mock<First>, public Mock<Second>, public Mock<Others>... {
public:
  /// The part mocking `Itf`.
  template <class Itf>
  Mock<Itf>& Part() {
    return *this;
  }
  /// The root's answer by name, from the first part.
  HRESULT QueryInterface(const char* iInterfaceName, void** ppv) override {
    return static_cast<VORBaseUnknown*>(static_cast<First*>(this))
        ->QueryInterface(iInterfaceName, ppv);
  }
  /// The part of the interface asked for, or the identity, with one reference.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    ++_Queries;
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (VORRshRuntime::IsEqualId(iid, CLSID_VORBaseUnknown) ||
        VORRshRuntime::IsEqualId(iid, kIIDUnknown)) {
      *ppv = static_cast<VORBaseUnknown*>(static_cast<First*>(this));
    } else if (!(Answers<First>(iid, ppv) ||
                 (Answers<Second>(iid, ppv) || ... || Answers<Others>(iid, ppv)))) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  /// Takes one reference on the object; returns the references held, counting the creator's.
  ULONG STDMETHODCALLTYPE AddRef() override { return _Count.Take(); }
  /// Gives one reference back; never deletes the object.
  ULONG STDMETHODCALLTYPE Release() override { return _Count.GiveBack(); }

  /// References taken and not given back, on any part; 0 when everything taken was returned.
  long Refs() const { return _Count.Refs(); }
  /// Number of AddRef calls, including those made by successful queries.
  long AddRefCount() const { return _Count.AddRefCount(); }
  /// Number of QueryInterface calls, on any part.
  long QueryCount() const { return _Queries; }

private:
  template <class Itf>
  bool Answers(REFIID iid, void** ppv) {
    if (!VORRshRuntime::IsEqualId(iid, Itf::ClassId())) return false;
    *ppv = static_cast<Itf*>(this);
    return true;
  }

  ReferenceCount _Count;
  long _Queries = 0;
};

/// An object as an element of a parameter collection: its root.
inline VORBaseUnknown* AsElement(VORBaseUnknown* iObject) { return iObject; }
/// An object as an element of a parameter collection: its root.
inline VORBaseUnknown* AsElement(VORBaseUnknown& iObject) { return &iObject; }
/// An owned object as an element of a parameter collection: its root.
template <class T, class Deleter>
VORBaseUnknown* AsElement(const std::unique_ptr<T, Deleter>& iObject) {
  return iObject.get();
}

/// An action for GetParameters: on every call hands out a new collection holding the given
/// objects (mocks, fakes, pointers to them or the kit's owning pointers), in order, and returns
/// S_OK. The collection, like a shader's, holds the pointers only and takes no reference; the
/// caller deletes it.
///
///     EXPECT_CALL(shader, GetParameters(_)).WillOnce(vortest::ReturnParameters(gloss, tint));
template <class... Objects>
auto ReturnParameters(Objects&&... iObjects) {
  return [elements = std::vector<VORBaseUnknown*>{AsElement(iObjects)...}](
             VORRawCollPV** oParameters) -> HRESULT {
    auto collection = std::make_unique<VORRawCollPV>();
    for (VORBaseUnknown* element : elements) collection->Append(element);
    *oParameters = collection.release();
    return S_OK;
  };
}

/// An action for GetName: writes `iName` into the string given and returns S_OK.
///
///     EXPECT_CALL(parameter, GetName(_)).WillOnce(vortest::ReturnName("gloss"));
inline auto ReturnName(std::string iName) {
  return [name = std::move(iName)](VORString& oName) -> HRESULT {
    VORRshRuntime::AssignText(oName, name.data(), static_cast<int>(name.size()));
    return S_OK;
  };
}

}  // namespace vortest

#endif  // VORRSH_CXX17
#endif
