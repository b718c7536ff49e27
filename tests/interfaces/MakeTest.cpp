// An object implementing interfaces through VORRshImplements, created into a handle with
// VORRshMake: the handle owns the creation's reference, so the object goes with the handle, and
// the kit counts such an object's references for a test (vortest::CountedObject).
#include "../kit/Watcher.h"
#include "VORRshInterfaces.h"
#include "VORTestKitImplements.h"

#include <gtest/gtest.h>

namespace {

using fixture::Watcher;

TEST(Make, TheHandleOwnsTheOneReferenceOfTheNewObject) {
  bool deleted = false;
  {
    VORIRshParameterSubscriber_var watcher = VORRshMake<Watcher>(deleted, "gloss");
    ASSERT_TRUE(watcher);
    EXPECT_EQ(static_cast<Watcher*>(watcher.Get())->Label(), "gloss");
    // One reference, the handle's: taking one more gives 2, giving it back 1.
    EXPECT_EQ(watcher->AddRef(), 2u);
    EXPECT_EQ(watcher->Release(), 1u);
    EXPECT_FALSE(deleted);
  }
  EXPECT_TRUE(deleted);
}

TEST(Make, HandsOutTheInterfaceAskedFor) {
  bool deleted = false;
  {
    VORIRshShaderSubscriber_var watcher = VORRshMake<Watcher, VORIRshShaderSubscriber>(deleted, "");
    ASSERT_TRUE(watcher);
    const VORIRshParameterSubscriber_var other(watcher);  // the other side: one more reference
    ASSERT_TRUE(other);
    EXPECT_TRUE(VORRshIsSameObject(watcher, other));
    EXPECT_EQ(watcher->AddRef(), 3u);
    EXPECT_EQ(watcher->Release(), 2u);
  }
  EXPECT_TRUE(deleted);
}

TEST(CountedObject, CountsTheReferencesOfAnObjectOverTheRootAndKeepsIt) {
  bool deleted = false;
  {
    vortest::CountedObject<Watcher> watcher(deleted, "tint");
    EXPECT_EQ(watcher.Refs(), 0);
    {
      const VORIRshShaderSubscriber_var shaderSide(
          static_cast<VORIRshParameterSubscriber*>(&watcher));  // a query: one reference
      EXPECT_EQ(watcher.Refs(), 1);
      const VORIRshShaderSubscriber_var copy = shaderSide;
      EXPECT_EQ(watcher.Refs(), 2);
    }
    EXPECT_EQ(watcher.Refs(), 0);
    EXPECT_FALSE(deleted);  // the count reached 0 and the object stayed: the test owns it
    static_cast<VORIRshParameterSubscriber&>(watcher).AddRef();  // a leak, as the code under test
    EXPECT_EQ(watcher.Refs(), 1);                                // might make: the test sees it
    static_cast<VORIRshParameterSubscriber&>(watcher).Release();
  }
  EXPECT_TRUE(deleted);
}

}  // namespace
