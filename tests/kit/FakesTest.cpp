// The kit's fakes as a module author uses them: a fake shader handing out given parameters,
// fake parameters with names and tags, read by the readers.
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vortest::Fake;
using vortest::FakeObject;
using vortest::MakeParameter;
using vortest::MakeShader;

// Every call of GetParameters hands out a new collection of the given objects, in order, which
// the reader deletes; the parameters' names and tags come back through both readers.
TEST(FakeShader, HandsOutItsParametersToBothReaders) {
  auto gloss = MakeParameter("gloss", {3, 7});
  auto tint = MakeParameter("tint", {7});
  auto multiplier = MakeParameter("texture_multiplier", {}, false);
  auto shader = MakeShader({gloss.get(), tint.get(), multiplier.get()});
  auto& facet = *shader->Find<VORIRshShader>();
  {
    const auto byName = VORRshReaderParameterCollectionByName()(*shader->As<VORIRshShader>());
    ASSERT_EQ(byName.size(), 3u);
    EXPECT_EQ(byName.at("tint").Get(), tint->As<VORIRshParameter>());

    const VORRshReaderParameterCollectionByTag byTag;
    const auto table = byTag(*shader->As<VORIRshShader>());
    const auto underSeven = byTag(table, static_cast<VORIRshParameterPrivate::Tag>(7));
    ASSERT_EQ(underSeven.size(), 2u);
    EXPECT_EQ(underSeven[0].Get(), gloss->As<VORIRshParameter>());
    EXPECT_EQ(underSeven[1].Get(), tint->As<VORIRshParameter>());
    EXPECT_EQ(byTag.unique(table, static_cast<VORIRshParameterPrivate::Tag>(20)).Get(),
              multiplier->As<VORIRshParameter>());
    EXPECT_EQ(gloss->Refs(), 1 + 2 + 1);  // by name; under 3 and 7; the selection
  }
  EXPECT_EQ(facet.CollectionsHandedOut, 2);  // one per table built
  EXPECT_EQ(facet.CollectionsDeleted, 2);
  EXPECT_EQ(shader->CallCount("GetParameters"), 2);
  for (const FakeObject* object : {gloss.get(), tint.get(), multiplier.get(), shader.get()})
    EXPECT_EQ(object->Refs(), 0);
}

}  // namespace
