// Interface discovery written once: an object implementing two interfaces through
// vortest::Implements answers both, by identifier and by name, and its identity, counts through
// the runtime's root, and has one implementation link whatever interface sets it.
#include "VORTestKit.h"
#include "Watcher.h"

#include <gtest/gtest.h>

namespace {

using fixture::Watcher;

constexpr GUID kForeign = {0x0BADF00D, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};

TEST(Implements, AnswersTheListedInterfacesAndTheIdentityWithOneCount) {
  bool deleted = false;
  auto* watcher = new Watcher(deleted);  // one reference, the creator's
  VORIRshParameterSubscriber* parameterSide = watcher;
  VORIRshShaderSubscriber* shaderSide = watcher;
  auto* identity = static_cast<VORBaseUnknown*>(parameterSide);
  struct Case {
    const GUID* Id;    // asked by identifier,
    const char* Name;  // and by name
    void* Expected;
  };
  const Case cases[] = {
      {&IID_VORIRshParameterSubscriber, "VORIRshParameterSubscriber", parameterSide},
      {&IID_VORIRshShaderSubscriber, "VORIRshShaderSubscriber", shaderSide},
      {&CLSID_VORBaseUnknown, "VORBaseUnknown", identity},
      {&vortest::kIIDUnknown, nullptr, identity},
      {&IID_VORIRshParameter, "VORIRshParameter", nullptr},
      {&kForeign, "VORIRshShaderSubscriberX", nullptr}};
  for (VORBaseUnknown* asked : {identity, static_cast<VORBaseUnknown*>(shaderSide)}) {
    for (const Case& c : cases) {
      for (const bool byName : {false, true}) {
        if (byName && !c.Name) continue;
        void* out = &deleted;
        const HRESULT result =
            byName ? asked->QueryInterface(c.Name, &out) : asked->QueryInterface(*c.Id, &out);
        const char* how = byName ? c.Name : "by identifier";
        EXPECT_EQ(out, c.Expected) << how;
        if (!c.Expected) {
          EXPECT_EQ(result, E_NOINTERFACE) << how;
          continue;
        }
        ASSERT_EQ(result, S_OK) << how;
        // The query took one reference on the one count: creator's + this one.
        EXPECT_EQ(shaderSide->AddRef(), 3u) << how;
        EXPECT_EQ(parameterSide->Release(), 2u) << how;
        EXPECT_EQ(static_cast<VORIRshShaderSubscriber*>(watcher)->Release(), 1u) << how;
      }
    }
  }
  {
    const VORIRshShaderSubscriber_var handle(parameterSide);
    EXPECT_EQ(handle.Get(), shaderSide);
  }
  EXPECT_FALSE(deleted);
  EXPECT_EQ(shaderSide->Release(), 0u);
  EXPECT_TRUE(deleted);
}

// The implementation set through either interface is the object's one link: read back through
// the other, and asked for every identifier the list does not name, with its reference.
TEST(Implements, HasOneImplementationLinkThatAnswersUnlistedIdentifiers) {
  bool deleted = false;
  auto* watcher = new Watcher(deleted);  // one reference, the creator's
  VORIRshParameterSubscriber* const parameterSide = watcher;
  VORIRshShaderSubscriber* const shaderSide = watcher;
  vortest::FakeObject implementation;
  VORIRshParameter* const parameter = &implementation.Serve<VORIRshParameter>();
  shaderSide->SetImpl(&implementation);
  EXPECT_EQ(parameterSide->GetImpl(0), &implementation);
  EXPECT_EQ(shaderSide->GetImpl(0), &implementation);
  for (VORBaseUnknown* asked :
       {static_cast<VORBaseUnknown*>(parameterSide), static_cast<VORBaseUnknown*>(shaderSide)}) {
    void* out = nullptr;
    ASSERT_EQ(asked->QueryInterface(IID_VORIRshParameter, &out), S_OK);
    EXPECT_EQ(out, static_cast<void*>(parameter));
    EXPECT_EQ(implementation.Refs(), 1);  // the implementation's answer, with its reference
    parameter->Release();
    out = &deleted;
    EXPECT_EQ(asked->QueryInterface(kForeign, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    // Listed interfaces stay the object's own.
    ASSERT_EQ(asked->QueryInterface(IID_VORIRshShaderSubscriber, &out), S_OK);
    EXPECT_EQ(out, static_cast<void*>(shaderSide));
    shaderSide->Release();
  }
  EXPECT_EQ(implementation.QueryCount(), 4);
  parameterSide->SetImpl(nullptr);
  EXPECT_EQ(shaderSide->GetImpl(0), nullptr);
#if defined(VORRSH_STANDIN_RUNTIME)
  // The stand-in's root answers IDispatch's identifier with the object itself.
  constexpr GUID kIIDDispatch = {
      0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
  void* dispatch = nullptr;
  ASSERT_EQ(shaderSide->QueryInterface(kIIDDispatch, &dispatch), S_OK);
  EXPECT_EQ(dispatch, static_cast<void*>(static_cast<VORBaseUnknown*>(parameterSide)));
  parameterSide->Release();
#endif
  EXPECT_EQ(parameterSide->Release(), 0u);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(implementation.Refs(), 0);
}

}  // namespace
