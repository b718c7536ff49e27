// The kit's fakes as a module author uses them: a fake shader handing out given parameters,
// fake parameters with names and tags, read by the readers; call counts by member pointer.
#include "VORTestKit.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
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
    EXPECT_EQ(gloss->Refs(), 1 + 1 + 2 + 1);  // the shader's; by name; under 3 and 7; selected
  }
  EXPECT_EQ(facet.CollectionsHandedOut, 2);  // one per table built
  EXPECT_EQ(facet.CollectionsDeleted, 2);
  EXPECT_EQ(shader->CallCount(&VORIRshShader::GetParameters), 2);
  EXPECT_EQ(shader->Refs(), 0);
  for (const FakeObject* parameter : {gloss.get(), tint.get(), multiplier.get()})
    EXPECT_EQ(parameter->Refs(), 1);  // the shader's, until it goes
  shader.reset();
  for (const FakeObject* parameter : {gloss.get(), tint.get(), multiplier.get()})
    EXPECT_EQ(parameter->Refs(), 0);
}

// The shader holds one reference on each parameter and gives it back when it goes first; when
// the parameters go first there is nothing left to give back to (sound under AddressSanitizer).
TEST(FakeShader, HoldsItsParametersAndMayGoBeforeOrAfterThem) {
  {
    auto gloss = MakeParameter("gloss");
    auto tint = MakeParameter("tint");
    {
      auto shader = MakeShader({gloss.get(), tint.get(), gloss.get()});
      EXPECT_EQ(gloss->Refs(), 2);
      EXPECT_EQ(tint->Refs(), 1);
    }
    EXPECT_EQ(gloss->Refs(), 0);
    EXPECT_EQ(tint->Refs(), 0);
  }
  auto shader = MakeShader({});
  {
    auto gloss = MakeParameter("gloss");
    auto tint = MakeParameter("tint");
    shader = MakeShader({gloss.get(), tint.get()});
    EXPECT_EQ(gloss->AddRefCount(), 1);
  }
  shader.reset();
}

// A fake parameter's name is written whole, NUL bytes included: the string holds "ab\0cd",
// which is not the text "ab" although it reads as "ab" up to its first NUL.
TEST(FakeParameter, WritesEveryByteOfItsName) {
  FakeObject object;
  auto& parameter = object.Serve<VORIRshParameter>();
  parameter.Name = std::string("ab\0cd", 5);
  VORString name;
  ASSERT_EQ(parameter.GetName(name), S_OK);
  EXPECT_STREQ(name.ConvertToChar(), "ab");
  EXPECT_FALSE(name == "ab");
  parameter.Name = "ab";
  ASSERT_EQ(parameter.GetName(name), S_OK);
  EXPECT_TRUE(name == "ab");
}

// Call counts by member pointer tell the interfaces apart; a count by name adds them up, and an
// unknown name fails the test instead of counting 0.
TEST(FakeObjectCalls, CountByMemberPointerOrByAKnownName) {
  FakeObject object;
  VORIRshShader& shader = object.Serve<VORIRshShader>();
  VORIRshParameter& parameter = object.Serve<VORIRshParameter>();
  VORString name;
  shader.GetName(name);
  shader.GetName(name);
  shader.SetModified(true);
  parameter.GetName(name);
  EXPECT_EQ(object.CallCount(&VORIRshShader::GetName), 2);
  EXPECT_EQ(object.CallCount(&VORIRshParameter::GetName), 1);
  EXPECT_EQ(object.CallCount(&VORIRshShader::SetModified), 1);
  EXPECT_EQ(object.CallCount(&VORIRshShader::IsModified), 0);
  EXPECT_EQ(object.CallCount(&VORIRshParameterPrivate::GetTags), 0);  // not served, not called
  EXPECT_EQ(object.CallCount("GetName"), 3);
  ASSERT_EQ(object.Calls().size(), 4u);
  EXPECT_STREQ(object.Calls()[3].Interface, "VORIRshParameter");
  EXPECT_STREQ(object.Calls()[2].Operation, "SetModified");
  int misspelled = 0;
  EXPECT_NONFATAL_FAILURE(misspelled = object.CallCount("SetModifed"),
                          "CallCount(\"SetModifed\"): no interface of the framework");
  EXPECT_EQ(misspelled, -1);
}

// The fakes record each call's arguments (their out-parameters left out) as text a test can
// match: SetModified(false) and SetModified(true) are told apart, a text by its characters, a
// float to the digits that read back as it.
TEST(FakeObjectCalls, RecordTheArgumentsAsText) {
  FakeObject object;
  VORIRshShader& shader = object.Serve<VORIRshShader>();
  VORIRshParameterPrivate& side = object.Serve<VORIRshParameterPrivate>();
  VORIRshParameterImmLayout& layout = object.Serve<VORIRshParameterImmLayout>();
  shader.SetModified(false);
  shader.SetModified(true);
  shader.ConnectShader("base", nullptr);
  shader.ConnectShader(nullptr, &shader);
  side.MatchesTag(static_cast<VORIRshParameterPrivate::Tag>(20));
  int value = 0;
  layout.AddIntegerSlider(VORRshRuntime::MakeUnicodeText(u"Gl\u00f4ss"), value, -3, 7);
  layout.AddSpacing(0.5f);
  layout.SetIndent(0.1f);
  VORString name;
  VORRshRuntime::AssignText(name, "gloss", 5);
  shader.SetName(name);

  using vortest::Call;
  const std::vector<Call> expected = {
      {"VORIRshShader", "SetModified", {"false"}},
      {"VORIRshShader", "SetModified", {"true"}},
      {"VORIRshShader", "ConnectShader", {"\"base\"", "null"}},
      {"VORIRshShader", "ConnectShader", {"null", "non-null"}},
      {"VORIRshParameterPrivate", "MatchesTag", {"20"}},
      {"VORIRshParameterImmLayout", "AddIntegerSlider", {"\"Gl\xc3\xb4ss\"", "-3", "7"}},
      {"VORIRshParameterImmLayout", "AddSpacing", {"0.5"}},
      {"VORIRshParameterImmLayout", "SetIndent", {"0.100000001"}},
      {"VORIRshShader", "SetName", {"\"gloss\""}}};
  EXPECT_EQ(object.Calls(), expected);
  EXPECT_EQ(testing::PrintToString(expected[2]), "VORIRshShader::ConnectShader(\"base\", null)");
  EXPECT_EQ(object.Refs(), 0);
}

// CallTo converts each argument to its parameter's type as the call does, and matches what was
// called and nothing else; a call made twice counts twice.
TEST(FakeObjectCalls, CallToMatchesWhatWasReallyCalled) {
  FakeObject object;
  VORIRshShader& shader = object.Serve<VORIRshShader>();
  VORIRshParameterImmLayout& layout = object.Serve<VORIRshParameterImmLayout>();
  shader.SetModified(true);
  shader.SetModified(true);
  shader.ConnectShader("base", nullptr);
  layout.AddSpacing(0.1234571f);
  VORString name;
  VORRshRuntime::AssignText(name, "gloss", 5);
  shader.SetName(name);
  layout.SetTooltip(VORRshRuntime::MakeUnicodeText(u"gloss"));

  using vortest::CallTo;
  VORString other;
  VORRshRuntime::AssignText(other, "tint", 4);
  struct Case {
    const char* What = nullptr;
    vortest::Call Asked;
    int Count = 0;
  };
  const Case cases[] = {
      {"true, twice", CallTo(&VORIRshShader::SetModified, true), 2},
      {"1 as a bool", CallTo(&VORIRshShader::SetModified, 1), 2},
      {"false", CallTo(&VORIRshShader::SetModified, false), 0},
      {"null as the shader", CallTo(&VORIRshShader::ConnectShader, "base", nullptr), 1},
      {"another text", CallTo(&VORIRshShader::ConnectShader, "bas", nullptr), 0},
      {"the float given", CallTo(&VORIRshParameterImmLayout::AddSpacing, 0.1234571f), 1},
      {"a double read as that float",
       CallTo(&VORIRshParameterImmLayout::AddSpacing, 0.12345710000000001), 1},
      {"a float 6 digits alike", CallTo(&VORIRshParameterImmLayout::AddSpacing, 0.1234567), 0},
      {"the name", CallTo(&VORIRshShader::SetName, name), 1},
      {"another name", CallTo(&VORIRshShader::SetName, other), 0},
      {"the tooltip",
       CallTo(&VORIRshParameterImmLayout::SetTooltip, VORRshRuntime::MakeUnicodeText(u"gloss")), 1},
      {"another tooltip",
       CallTo(&VORIRshParameterImmLayout::SetTooltip, VORRshRuntime::MakeUnicodeText(u"glos")), 0}};
  for (const Case& c : cases) EXPECT_EQ(object.CallCount(c.Asked), c.Count) << c.What;
  EXPECT_THAT(object.Calls(), testing::Contains(CallTo(&VORIRshShader::SetModified, 1)));
}

}  // namespace
