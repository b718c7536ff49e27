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
#  include <typeinfo>
#  include <vector>

namespace vortest {

/// The mock of `Itfs`: `Mock<VORIRshShader>` (also named `MockVORIRshShader`) mocks every own
/// operation of the interface with MOCK_METHOD (specialised in VORTestKitMocks.h);
/// `Mock<VORIRshShader, VORIRshShaderPublisher>` is one object that mocks both (below).
template <class... Itfs>
class Mock;

/// An object implementing `Itf` whose counting and discovery work without expectations: its
/// discovery is VORRshImplements' (`Itf`, CLSID_VORBaseUnknown and IUnknown's identifier with
/// the object itself, any other question to the runtime's root), its counting the kit's
/// (KitCounted): AddRef and a successful QueryInterface take a reference, Release gives one back,
/// and the object never deletes itself (the test owns it, usually on its stack, and checks that
/// Refs() is back to 0). When it goes, the kit is told (NoteGone): a callback it left on a fake
/// event publisher fails the test instead of being called.
template <class Itf>
class CountedMock : public VORRshImplements<Itf>, public virtual KitCounted {
public:
  /// The interface the mock implements.
  using Interface = Itf;

  CountedMock() { Extent(this, sizeof(CountedMock), ClassName()); }
  CountedMock(const CountedMock&) = delete;
  CountedMock& operator=(const CountedMock&) = delete;
  ~CountedMock() override = default;

  using VORRshImplements<Itf>::QueryInterface;
  /// VORRshImplements' answer, counted.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    CountQuery();
    return VORRshImplements<Itf>::QueryInterface(iid, ppv);
  }
  /// Takes one reference; returns the references held, counting the creator's.
  ULONG STDMETHODCALLTYPE AddRef() override { return TakeReference(); }
  /// Gives one reference back; never deletes the object.
  ULONG STDMETHODCALLTYPE Release() override { return GiveReferenceBack(); }

  using KitCounted::AddRefCount;
  using KitCounted::QueryCount;
  using KitCounted::Refs;

private:
  static const char* ClassName() {
    static const std::string name = "vortest::Mock<" + TypeName(typeid(Itf)) + ">";
    return name.c_str();
  }
};

/// The parts of a mock of several interfaces as they are: `Plain<Mock<Itf>>` is `Mock<Itf>`.
template <class T>
using Plain = T;

/// One object mocking several interfaces, each part `Strictness<Mock<Itf>>` (Plain, or
/// GoogleMock's StrictMock, NiceMock or NaggyMock, which `testing::StrictMock<Mock<...>>` and the
/// others apply to every part): its discovery is VORRshImplements' over the parts (each
/// interface's identifier and name with its part, CLSID_VORBaseUnknown and IUnknown's identifier
/// with the first part, the identity), its count the one KitCounted that every part shares, so that
/// `Part<Itf>().Refs()` is the object's. The object never deletes itself (the test owns it).
/// Expectations are set on the object (`EXPECT_CALL(object, SetModified(true))`), or on
/// `Part<Itf>()` where two interfaces name an operation alike.
template <template <class> class Strictness, class... Itfs>
class MockOfParts : public VORRshImplements<Strictness<Mock<Itfs>>...> {
  using Discovery = VORRshImplements<Strictness<Mock<Itfs>>...>;

public:
  MockOfParts() { this->Extent(this, sizeof(MockOfParts), ClassName()); }
  MockOfParts(const MockOfParts&) = delete;
  MockOfParts& operator=(const MockOfParts&) = delete;
  ~MockOfParts() override = default;

  /// The part mocking `Itf`.
  template <class Itf>
  Mock<Itf>& Part() {
    return *this;
  }
  using Discovery::QueryInterface;
  /// VORRshImplements' answer over the parts, counted once.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    this->CountQuery();
    return Discovery::QueryInterface(iid, ppv);
  }
  using KitCounted::AddRefCount;
  using KitCounted::QueryCount;
  using KitCounted::Refs;

private:
  static const char* ClassName() {
    static const std::string name = [] {
      std::string text = "vortest::Mock<";
      const char* separator = "";
      for (const std::string& part : {TypeName(typeid(Itfs))...}) {
        text += separator + part;
        separator = ", ";
      }
      return text + ">";
    }();
    return name.c_str();
  }
};

/// One object mocking several interfaces, `Mock<VORIRshShader, VORIRshShaderPublisher>`, its
/// parts as they are (MockOfParts).
template <class First, class Second, class... Others>
class Mock<First, Second, Others...> : public MockOfParts<Plain, First, Second, Others...> {};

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

// GoogleMock's strictness of a mock of several interfaces applies to each of its parts, each a
// mock object of its own to GoogleMock.
namespace testing {
/// Every part of the mock strict.
template <class First, class Second, class... Others>
class StrictMock<vortest::Mock<First, Second, Others...>>
    : public vortest::MockOfParts<::testing::StrictMock, First, Second, Others...> {};
/// Every part of the mock nice.
template <class First, class Second, class... Others>
class NiceMock<vortest::Mock<First, Second, Others...>>
    : public vortest::MockOfParts<::testing::NiceMock, First, Second, Others...> {};
/// Every part of the mock naggy.
template <class First, class Second, class... Others>
class NaggyMock<vortest::Mock<First, Second, Others...>>
    : public vortest::MockOfParts<::testing::NaggyMock, First, Second, Others...> {};
}  // namespace testing

#endif  // VORRSH_CXX17
#endif
