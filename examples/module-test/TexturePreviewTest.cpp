// The module's own interface behaves as the framework's do: its descriptor, its handle's casts
// to and from the framework's interfaces, its handle's hash and order, and the object made into
// a handle with VORRshMake.
#include "TexturePreview.h"
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

namespace {

using texture_editor::PreviewPanel;
using texture_editor::VORIRshTexturePreview;
using texture_editor::VORIRshTexturePreview_var;

TEST(TexturePreview, HasItsDescriptorAsTheFrameworksInterfacesDo) {
  VORMetaClass* descriptor = VORIRshTexturePreview::MetaObject();
  ASSERT_NE(descriptor, nullptr);
  EXPECT_EQ(VORIRshTexturePreview::MetaObject(), descriptor);  // one descriptor, made once
  EXPECT_STREQ(VORIRshTexturePreview::ClassName(), "VORIRshTexturePreview");
  EXPECT_TRUE(VORRshRuntime::IsEqualId(VORIRshTexturePreview::ClassId(),
                                       texture_editor::IID_VORIRshTexturePreview));
  constexpr GUID kExpected = {
      0x5B0E4C1A, 0x8D27, 0x4F63, {0x9A, 0x10, 0x2C, 0x7E, 0x3B, 0x9D, 0x4F, 0x81}};
  EXPECT_TRUE(VORRshRuntime::IsEqualId(texture_editor::IID_VORIRshTexturePreview, kExpected));
  EXPECT_STREQ(VORRshRuntime::ClassNameOf(descriptor), "VORIRshTexturePreview");
}

TEST(TexturePreview, ItsHandleCastsToAndFromTheFrameworksInterfaces) {
  VORIRshTexturePreview_var preview = VORRshMake<PreviewPanel>(64, 32);
  ASSERT_TRUE(preview);
  int width = 0;
  int height = 0;
  ASSERT_EQ(preview->GetPreviewSize(width, height), S_OK);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 32);

  const VORIRshParameterSubscriber_var subscriber(preview);  // the framework's side
  ASSERT_TRUE(subscriber);
  EXPECT_TRUE(VORRshIsSameObject(preview, subscriber));
  EXPECT_EQ(subscriber->OnValueUpdated(nullptr, nullptr), S_OK);
  const VORIRshTexturePreview_var again(subscriber);  // and back to the module's
  EXPECT_EQ(again, preview);
  int redraws = 0;
  ASSERT_EQ(again->GetRedrawCount(redraws), S_OK);
  EXPECT_EQ(redraws, 1);

  auto parameter = vortest::MakeParameter("gloss");  // an object without the module's interface
  const VORIRshParameter_var other(parameter->As<VORIRshParameter>());
  EXPECT_FALSE(VORIRshTexturePreview_var(other));
  EXPECT_EQ(parameter->Refs(), 1);  // the handle `other`'s: the failed cast kept nothing
}

TEST(TexturePreview, ItsHandlesHashAndOrderByTheirPointer) {
  const VORIRshTexturePreview_var first = VORRshMake<PreviewPanel>(8, 8);
  const VORIRshTexturePreview_var second = VORRshMake<PreviewPanel>(16, 16);
  const std::unordered_set<VORIRshTexturePreview_var> hashed = {first, second, first};
  const std::set<VORIRshTexturePreview_var> ordered = {second, first, second};
  EXPECT_EQ(hashed.size(), 2u);
  EXPECT_EQ(ordered.size(), 2u);
  EXPECT_EQ(hashed.count(first), 1u);
  EXPECT_EQ(std::hash<VORIRshTexturePreview_var>()(first), std::hash<const void*>()(first.Get()));
}

}  // namespace
