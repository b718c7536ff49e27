// The tag table: which entries it holds, in which order, and the texture-multiplier fallback.
#include "ReaderFixture.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace readertest {
namespace {

using ByTag = ReaderTest;
using Pointers = std::vector<VORIRshParameter*>;

// One entry per reported tag, a repeated tag twice; within a tag, entries follow the
// collection, a later parameter after every entry of an earlier one.
TEST_F(ByTag, EntersEachReportedTagInCollectionOrder) {
  FakeObject& a = AddParameter("a", {3, 7, 3});
  FakeObject& b = AddParameter("b", {2, 3});
  FakeObject& c = AddParameter("c", {3});
  const auto table = _ByTag(Shader());
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(Under(table, 3),
            (Pointers{ParameterOf(a), ParameterOf(a), ParameterOf(b), ParameterOf(c)}));
  EXPECT_EQ(Under(table, 7), Pointers{ParameterOf(a)});
  EXPECT_EQ(Under(table, 2), Pointers{ParameterOf(b)});
  EXPECT_EQ(a.Refs(), 3);
  EXPECT_EQ(b.Refs(), 2);
  EXPECT_EQ(c.Refs(), 1);
  // Parameters with a private side are known by their tags alone.
  EXPECT_EQ(CallsOnObjects("GetName"), 0);
  EXPECT_EQ(CallsOnObjects("GetTags"), 3);
}

// Tags are signed 32-bit keys taken as they come: negative values first, ascending.
TEST_F(ByTag, OrdersTagsAsSignedValues) {
  constexpr int kLowest = (std::numeric_limits<std::int32_t>::min)();
  constexpr int kHighest = (std::numeric_limits<std::int32_t>::max)();
  FakeObject& a = AddParameter("a", {7, -2});
  FakeObject& b = AddParameter("b", {kHighest, 0});
  FakeObject& c = AddParameter("c", {kLowest, -1});
  const auto table = _ByTag(Shader());
  std::vector<std::pair<int, VORIRshParameter*>> entries;
  for (const auto& [tag, parameter] : table) entries.emplace_back(tag, parameter.Get());
  EXPECT_EQ(entries, (std::vector<std::pair<int, VORIRshParameter*>>{{kLowest, ParameterOf(c)},
                                                                     {-2, ParameterOf(a)},
                                                                     {-1, ParameterOf(c)},
                                                                     {0, ParameterOf(b)},
                                                                     {7, ParameterOf(a)},
                                                                     {kHighest, ParameterOf(b)}}));
}

struct FallbackCase {
  const char* Name;
  std::string ParameterName;
  bool WithPrivate;
  std::vector<int> Tags;
  HRESULT NameResult;
  bool WritesOnFailure;
  std::size_t Entries;  // entries in the table
  std::size_t Under20;  // entries under the texture-multiplier tag
};
void PrintTo(const FallbackCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

class Fallback : public ReaderTest, public testing::WithParamInterface<FallbackCase> {};

// Without a private side, the name read decides by the string it leaves, whatever its code;
// with one, the name is never read.
TEST_P(Fallback, FilesOnlyABareTextureMultiplierUnderTwenty) {
  const FallbackCase& c = GetParam();
  FakeObject& parameter = AddParameter(c.ParameterName, c.Tags, c.WithPrivate);
  NameSide(parameter).NameResult = c.NameResult;
  NameSide(parameter).WritesNameOnFailure = c.WritesOnFailure;
  const auto table = _ByTag(Shader());
  EXPECT_EQ(table.size(), c.Entries);
  EXPECT_EQ(Under(table, VORIRshParameterPrivate::TagTextureMultiplier).size(), c.Under20);
  EXPECT_EQ(parameter.Refs(), static_cast<long>(c.Entries));
  EXPECT_EQ(parameter.CallCount("GetName"), c.WithPrivate ? 0 : 1);
  EXPECT_EQ(parameter.CallCount("GetTags"), c.WithPrivate ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fallback,
    testing::Values(
        FallbackCase{"BareAndNamed", "texture_multiplier", false, {}, S_OK, false, 1, 1},
        FallbackCase{
            "BareAndNamedThoughTheReadFails", "texture_multiplier", false, {}, E_FAIL, true, 1, 1},
        FallbackCase{"BareAndTheFailedReadWroteNothing",
                     "texture_multiplier",
                     false,
                     {},
                     E_FAIL,
                     false,
                     0,
                     0},
        FallbackCase{"BareWithAnotherName", "diffuse_color", false, {}, S_OK, false, 0, 0},
        FallbackCase{
            "BareWithTheNameInOtherCase", "Texture_multiplier", false, {}, S_OK, false, 0, 0},
        FallbackCase{"BareWithATrailingBlank", "texture_multiplier ", false, {}, S_OK, false, 0, 0},
        FallbackCase{"BareWithALongerName", "texture_multiplier2", false, {}, S_OK, false, 0, 0},
        FallbackCase{"PrivateWithoutTags", "texture_multiplier", true, {}, S_OK, false, 0, 0},
        FallbackCase{"PrivateWithAnotherTag", "texture_multiplier", true, {4}, S_OK, false, 1, 0},
        FallbackCase{"PrivateWithTagTwenty", "gloss", true, {20}, S_OK, false, 1, 1}),
    [](const auto& tested) { return std::string(tested.param.Name); });

// A parameter listed twice by the shader is entered for each listing.
TEST_F(ByTag, AParameterListedTwiceIsEnteredTwice) {
  FakeObject& a = AddParameter("a", {5});
  ShaderFake().Parameters.push_back(&a);
  const auto table = _ByTag(Shader());
  EXPECT_EQ(Under(table, 5), (Pointers{ParameterOf(a), ParameterOf(a)}));
  EXPECT_EQ(a.Refs(), 2);
}

}  // namespace
}  // namespace readertest
