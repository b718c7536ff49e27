// The interfaces as a COM client written against the Windows SDK sees them: ole32 reads and
// writes our identifiers in their registry text form, and the SDK's WRL ComPtr holds objects of
// the object model, queries them with our identifiers and shares their counting with our handles.
// Where the SDK has no WRL (Wine's headers, under which the Microsoft-ABI build runs here), a
// ComPtr of the same behaviour written for this test takes its place.
#include "InterfaceTable.h"
#include "VORRshInterfaceTable.h"
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <objbase.h>
#if __has_include(<wrl/client.h>)
#  include <wrl/client.h>
#else
#  include "MinimalComPtr.h"
#endif

#include <map>
#include <string>
#include <type_traits>

// What lets __uuidof, and with it ComPtr::As, name two of our interfaces: Microsoft's compilers
// read the identifier from the class's declaration, MinGW's headers from a specialisation.
#ifdef _MSC_VER
class __declspec(uuid("8BA2D114-55D6-4558-AEFD-A916E5B1E597")) VORIRshParameter;
class __declspec(uuid("8C0DEDAD-497E-45F0-80F3-2F76E751FAC5")) VORIRshShader;
#else
__CRT_UUID_DECL(VORIRshParameter, 0x8BA2D114, 0x55D6, 0x4558, 0xAE, 0xFD, 0xA9, 0x16, 0xE5, 0xB1,
                0xE5, 0x97)
__CRT_UUID_DECL(VORIRshShader, 0x8C0DEDAD, 0x497E, 0x45F0, 0x80, 0xF3, 0x2F, 0x76, 0xE7, 0x51, 0xFA,
                0xC5)
#endif

namespace {

#if __has_include(<wrl/client.h>)
using Microsoft::WRL::ComPtr;
#else
using comtest::ComPtr;
#endif
using vortest::FakeObject;

std::string Narrow(const wchar_t* iText) {
  std::string text;
  for (; *iText; ++iText) text.push_back(static_cast<char>(*iText));
  return text;
}
std::wstring Widen(const char* iText) {
  return std::wstring(iText, iText + std::char_traits<char>::length(iText));
}

class RegistryText : public testing::TestWithParam<ExpectedInterface> {};

TEST_P(RegistryText, Ole32WritesAndReadsTheIdentifier) {
  const ExpectedInterface& itf = GetParam();
  wchar_t text[40] = {};
  ASSERT_EQ(StringFromGUID2(*itf.Id, text, 40), 39);
  EXPECT_EQ(Narrow(text), itf.IdText);

  IID read = {};
  ASSERT_EQ(IIDFromString(Widen(itf.IdText).c_str(), &read), S_OK);
  EXPECT_EQ(BytesOf(read), BytesOf(*itf.Id));
  EXPECT_TRUE(IsEqualIID(read, itf.ClassId()));
}

INSTANTIATE_TEST_SUITE_P(All, RegistryText, testing::ValuesIn(kExpectedInterfaces),
                         [](const testing::TestParamInfo<ExpectedInterface>& iInfo) {
                           return std::string(iInfo.param.Name);
                         });

// A fake object serving every identified interface, each through a facet of its own.
class ServingEverything : public testing::Test {
protected:
  ServingEverything() {
#define VORRSH_SERVE(Itf, IdText) _Facets[BytesOf(IID_##Itf)] = _Object.Serve<Itf>().Interface();
    VORRSH_IDENTIFIED_INTERFACES(VORRSH_SERVE)
#undef VORRSH_SERVE
  }
  ~ServingEverything() override { EXPECT_EQ(_Object.Refs(), 0); }

  IUnknown* Identity() { return static_cast<VORBaseUnknown*>(&_Object); }
  IUnknown* Facet(const GUID& iId) { return _Facets.at(BytesOf(iId)); }

  FakeObject _Object;
  std::map<std::string, VORBaseUnknown*> _Facets;
};

TEST_F(ServingEverything, ComPtrQueriesWithEachOfOurIdentifiers) {
  const ComPtr<IUnknown> unknown(Identity());
  ASSERT_EQ(_Object.Refs(), 1);
  for (const ExpectedInterface& itf : kExpectedInterfaces) {
    SCOPED_TRACE(itf.Name);
    ComPtr<IUnknown> answer;
    ASSERT_EQ(unknown.AsIID(*itf.Id, &answer), S_OK);
    EXPECT_EQ(answer.Get(), Facet(*itf.Id));
    EXPECT_EQ(_Object.Refs(), 2);

    // Every facet leads back to the one identity, as COM requires.
    ComPtr<IUnknown> identity;
    ASSERT_EQ(answer.As(&identity), S_OK);
    EXPECT_EQ(identity.Get(), Identity());
    EXPECT_EQ(_Object.Refs(), 3);
  }
  EXPECT_EQ(_Object.Refs(), 1);
}

TEST_F(ServingEverything, AnIdentifierNotServedGivesNothingAndTakesNoReference) {
  const ComPtr<IUnknown> unknown(Identity());
  ComPtr<IUnknown> answer;
  EXPECT_EQ(unknown.AsIID(IID_IDispatch, &answer), E_NOINTERFACE);
  EXPECT_EQ(answer.Get(), nullptr);
  EXPECT_EQ(_Object.Refs(), 1);
}

TEST_F(ServingEverything, UuidofNamesOurIdentifiers) {
  EXPECT_EQ(BytesOf(__uuidof(VORIRshParameter)), BytesOf(IID_VORIRshParameter));
  EXPECT_EQ(BytesOf(__uuidof(VORIRshShader)), BytesOf(IID_VORIRshShader));

  const ComPtr<IUnknown> unknown(Identity());
  ComPtr<VORIRshParameter> parameter;
  ASSERT_EQ(unknown.As(&parameter), S_OK);
  EXPECT_EQ(parameter.Get(), Facet(IID_VORIRshParameter));
  ComPtr<VORIRshShader> shader;
  ASSERT_EQ(parameter.As(&shader), S_OK);
  EXPECT_EQ(shader.Get(), Facet(IID_VORIRshShader));
  EXPECT_EQ(_Object.Refs(), 3);
}

// A ComPtr and our handles hold references on the same count: each takes one and gives it back.
TEST_F(ServingEverything, ComPtrAndHandlesShareTheCount) {
  ComPtr<IUnknown> unknown(Identity());
  EXPECT_EQ(_Object.Refs(), 1);
  {
    // The handle finds its interface through the ComPtr's pointer and takes one reference.
    const VORIRshParameter_var parameter(static_cast<VORBaseUnknown*>(unknown.Get()));
    ASSERT_TRUE(parameter);
    EXPECT_EQ(parameter.Get(), Facet(IID_VORIRshParameter));
    EXPECT_EQ(_Object.Refs(), 2);

    // A ComPtr built from the handle's pointer takes one more; a copy of it another.
    ComPtr<VORIRshParameter> held(parameter.Get());
    ComPtr<IUnknown> copy = held;
    EXPECT_EQ(_Object.Refs(), 4);
    EXPECT_EQ(copy.Get(), Facet(IID_VORIRshParameter));

    // A handle of another interface reached from the first one.
    const VORIRshShader_var shader(parameter);
    EXPECT_EQ(shader.Get(), Facet(IID_VORIRshShader));
    EXPECT_EQ(_Object.Refs(), 5);

    held.Reset();
    EXPECT_EQ(_Object.Refs(), 4);
  }
  EXPECT_EQ(_Object.Refs(), 1);

  // Detach hands the ComPtr's reference to whoever takes the raw pointer; a handle built from it
  // takes one of its own, so the detached one is given back by hand.
  IUnknown* detached = unknown.Detach();
  EXPECT_EQ(unknown.Get(), nullptr);
  {
    const VORIRshShader_var shader(static_cast<VORBaseUnknown*>(detached));
    EXPECT_EQ(_Object.Refs(), 2);
  }
  detached->Release();
}

// The root is the system's IDispatch: a client holding an object through the SDK's IDispatch, or
// asking for it, reaches the root's own dispatch operations and counting, in the slots the SDK
// declares.
TEST(SystemDispatch, ReachesTheRootsOperations) {
  static_assert(std::is_base_of_v<IDispatch, VORBaseUnknown>);
  auto* const object = new VORBaseUnknown;  // one reference, given back at the end
  IDispatch* const dispatch = object;
  UINT count = 7;
  EXPECT_EQ(dispatch->GetTypeInfoCount(&count), E_NOTIMPL);
  EXPECT_EQ(count, 0u);
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(&count);
  EXPECT_EQ(dispatch->GetTypeInfo(0, 0, &info), E_NOTIMPL);
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(dispatch->AddRef(), 2u);
  EXPECT_EQ(dispatch->Release(), 1u);

  // Asked for by the SDK's identifier, IDispatch is the object itself, with one reference.
  {
    ComPtr<IDispatch> asked;
    ASSERT_EQ(ComPtr<IUnknown>(object).As(&asked), S_OK);
    EXPECT_EQ(asked.Get(), dispatch);
    EXPECT_EQ(dispatch->AddRef(), 3u);  // the creator's, the ComPtr's and this one
    EXPECT_EQ(dispatch->Release(), 2u);
  }

  // The by-name query of the root stays reachable beside the by-identifier one.
  void* named = nullptr;
  ASSERT_EQ(object->QueryInterface("VORBaseUnknown", &named), S_OK);
  EXPECT_EQ(named, object);
  EXPECT_EQ(dispatch->Release(), 1u);  // the reference the query took
  EXPECT_EQ(dispatch->Release(), 0u);  // the last one, which deletes the object
}

}  // namespace
