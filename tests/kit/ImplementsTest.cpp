// Interface discovery written once: an object implementing two interfaces through
// vortest::Implements answers both, and its identity, and counts through the runtime's root.
#include "VORTestKitImplements.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A subscriber to both a parameter's and a shader's changes; tells when it is deleted.
class Watcher : public vortest::Implements<VORIRshParameterSubscriber, VORIRshShaderSubscriber> {
public:
  explicit Watcher(bool& oDeleted) : _Deleted(oDeleted) {}
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  ~Watcher() override { _Deleted = true; }
  HRESULT OnValueUpdated(VORIRshParameter*, const VORNotification*) override { return S_OK; }
  HRESULT OnConnectionUpdated(VORIRshParameter*, const VORNotification*) override { return S_OK; }
  HRESULT OnParameterValueUpdated(VORIRshShader*, const VORNotification*) override { return S_OK; }
  HRESULT OnParameterConnectionUpdated(VORIRshShader*, const VORNotification*) override {
    return S_OK;
  }

private:
  bool& _Deleted;
};

TEST(Implements, AnswersTheListedInterfacesAndTheIdentityWithOneCount) {
  bool deleted = false;
  auto* watcher = new Watcher(deleted);  // one reference, the creator's
  VORIRshParameterSubscriber* parameterSide = watcher;
  VORIRshShaderSubscriber* shaderSide = watcher;
  auto* identity = static_cast<VORBaseUnknown*>(parameterSide);
  constexpr GUID kForeign = {0x0BADF00D, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
  struct Case {
    const GUID* Id;
    void* Expected;
  };
  const Case cases[] = {{&IID_VORIRshParameterSubscriber, parameterSide},
                        {&IID_VORIRshShaderSubscriber, shaderSide},
                        {&CLSID_VORBaseUnknown, identity},
                        {&vortest::kIIDUnknown, identity},
                        {&IID_VORIRshParameter, nullptr},
                        {&kForeign, nullptr}};
  for (VORBaseUnknown* asked : {identity, static_cast<VORBaseUnknown*>(shaderSide)}) {
    for (const Case& c : cases) {
      void* out = &deleted;
      const HRESULT result = asked->QueryInterface(*c.Id, &out);
      EXPECT_EQ(out, c.Expected);
      if (!c.Expected) {
        EXPECT_EQ(result, E_NOINTERFACE);
        continue;
      }
      ASSERT_EQ(result, S_OK);
      // The query took one reference on the one count: creator's + this one.
      EXPECT_EQ(shaderSide->AddRef(), 3u);
      EXPECT_EQ(parameterSide->Release(), 2u);
      EXPECT_EQ(static_cast<VORIRshShaderSubscriber*>(watcher)->Release(), 1u);
    }
  }
  // The root's discovery by name stays visible beside the one by identifier.
  void* byName = nullptr;
  ASSERT_EQ(watcher->QueryInterface("VORBaseUnknown", &byName), S_OK);
  EXPECT_EQ(byName, identity);
  EXPECT_EQ(watcher->Release(), 1u);
  {
    const VORIRshShaderSubscriber_var handle(parameterSide);
    EXPECT_EQ(handle.Get(), shaderSide);
  }
  EXPECT_FALSE(deleted);
  EXPECT_EQ(shaderSide->Release(), 0u);
  EXPECT_TRUE(deleted);
}

// An identifier the list does not name gets the root's own answer, whatever that is: the
// root's QueryInterface, called on the same object, answers it the same way.
TEST(Implements, LeavesUnlistedIdentifiersToTheRoot) {
  bool deleted = false;
  auto* watcher = new Watcher(deleted);  // one reference, the creator's
  VORBaseUnknown* const root = static_cast<VORIRshParameterSubscriber*>(watcher);
  // IDispatch's identifier: a COM root may answer it for every object.
  constexpr GUID kIIDDispatch = {
      0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
  constexpr GUID kForeign = {0x0BADF00D, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
  for (const GUID* id :
       std::initializer_list<const GUID*>{&kIIDDispatch, &kForeign, &IID_VORIRshParameter}) {
    void* byRoot = &deleted;
    const HRESULT rootResult = root->VORBaseUnknown::QueryInterface(*id, &byRoot);
    void* byObject = &deleted;
    const HRESULT objectResult = root->QueryInterface(*id, &byObject);
    EXPECT_EQ(objectResult, rootResult);
    EXPECT_EQ(byObject, byRoot);
    if (byRoot) static_cast<VORBaseUnknown*>(byRoot)->Release();
    if (byObject) static_cast<VORBaseUnknown*>(byObject)->Release();
  }
#if defined(VORRSH_STANDIN_RUNTIME)
  // The stand-in's root answers IDispatch's identifier with the object, so that the comparison
  // above has an answer other than E_NOINTERFACE to see.
  void* dispatch = nullptr;
  ASSERT_EQ(root->QueryInterface(kIIDDispatch, &dispatch), S_OK);
  EXPECT_EQ(dispatch, static_cast<void*>(root));
  root->Release();
#endif
  EXPECT_EQ(root->Release(), 0u);
  EXPECT_TRUE(deleted);
}

}  // namespace
