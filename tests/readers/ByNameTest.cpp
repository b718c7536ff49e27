// The name table: what it holds under which key, in which order, and lookups in it.
#include "ReaderFixture.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace readertest {
namespace {

using ByName = ReaderTest;

TEST_F(ByName, EntersEachParameterUnderItsNameAndLookupHandsOutANewReference) {
  FakeObject& diffuse = AddParameter("diffuse_color");
  FakeObject& gloss = AddParameter("gloss", {4}, false);
  const auto table = _ByName(Shader());
  ASSERT_EQ(table.size(), 2u);
  {
    const VORIRshParameter_var found = _ByName(table, "gloss");
    EXPECT_EQ(found.Get(), ParameterOf(gloss));
    EXPECT_EQ(gloss.Refs(), 2);
    EXPECT_EQ(_ByName(table, "diffuse_color").Get(), ParameterOf(diffuse));
  }
  EXPECT_EQ(gloss.Refs(), 1);
  EXPECT_EQ(diffuse.Refs(), 1);
  EXPECT_EQ(CallsOnObjects("GetName"), 2);
}

// Among parameters sharing a name the first in the collection owns it; the later ones are read
// but hold nothing.
TEST_F(ByName, TheFirstParameterInCollectionOrderOwnsAName) {
  FakeObject& first = AddParameter("roughness");
  FakeObject& second = AddParameter("roughness");
  FakeObject& third = AddParameter("roughness", {}, false);
  const auto table = _ByName(Shader());
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(_ByName(table, "roughness").Get(), ParameterOf(first));
  EXPECT_EQ(first.Refs(), 1);
  EXPECT_EQ(second.Refs(), 0);
  EXPECT_EQ(third.Refs(), 0);
  EXPECT_EQ(second.CallCount("GetName"), 1);
  EXPECT_EQ(third.CallCount("GetName"), 1);
}

struct KeyCase {
  const char* Name;
  std::vector<std::string> Names;  // the parameters' names, in collection order
  std::size_t Entries;             // the table's size
  // Each lookup (bytes given as a NUL-terminated text) and the position of the parameter it
  // finds, -1 for none.
  std::vector<std::pair<std::string, int>> Lookups;
};
void PrintTo(const KeyCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

class NameKeys : public ReaderTest, public testing::WithParamInterface<KeyCase> {};

// Keys are the bytes up to the first NUL, compared exactly: nothing is folded or trimmed.
TEST_P(NameKeys, AreTheExactBytesUpToTheFirstNul) {
  const KeyCase& c = GetParam();
  for (const std::string& name : c.Names) AddParameter(name);
  const auto table = _ByName(Shader());
  EXPECT_EQ(table.size(), c.Entries);
  for (const auto& [name, position] : c.Lookups) {
    const VORIRshParameter_var found = _ByName(table, name.c_str());
    if (position < 0)
      EXPECT_FALSE(found) << '"' << name << '"';
    else
      EXPECT_EQ(found.Get(), ParameterOf(Object(static_cast<std::size_t>(position))))
          << '"' << name << '"';
  }
  EXPECT_EQ(table.size(), c.Entries) << "a lookup changed the table";
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, NameKeys,
    testing::Values(KeyCase{"LetterCaseCounts",
                            {"Color", "color"},
                            2,
                            {{"Color", 0}, {"color", 1}, {"COLOR", -1}}},
                    KeyCase{"BlanksCount",
                            {"gloss", "gloss "},
                            2,
                            {{"gloss", 0}, {"gloss ", 1}, {" gloss", -1}, {"glos", -1}}},
                    KeyCase{"TheEmptyNameIsAKey", {"", "a"}, 2, {{"", 0}, {"a", 1}}},
                    KeyCase{"ANameEndsAtItsFirstNul",
                            {"ab\0cd"s},
                            1,
                            {{"ab", 0}, {"ab\0zz"s, 0}, {"abcd", -1}, {"ab\0cd"s, 0}}},
                    KeyCase{"NamesEqualUpToANulShareAKey", {"ab\0x"s, "ab\0y"s}, 1, {{"ab", 0}}},
                    KeyCase{"AnAbsentNameFindsNothing",
                            {"opacity"},
                            1,
                            {{"opacit", -1}, {"opacity_", -1}, {"", -1}}}),
    [](const auto& tested) { return std::string(tested.param.Name); });

// The table runs in unsigned byte order, shorter before longer on a common prefix.
TEST_F(ByName, EntriesRunInUnsignedByteOrder) {
  const std::vector<std::string> names = {"b", "a\x80", "ab",        "", "a\x7F",
                                          "B", "a",     "\xE9t\xE9", "A"};
  for (const std::string& name : names) AddParameter(name);
  const auto table = _ByName(Shader());
  std::vector<std::string> keys;
  for (const auto& entry : table) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"", "A", "B", "a", "ab", "a\x7F", "a\x80", "b",
                                            "\xE9t\xE9"}));
}

struct NameReadCase {
  const char* Name;
  HRESULT Result;
  bool WritesOnFailure;
  bool Entered;
};
void PrintTo(const NameReadCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

class NameRead : public ReaderTest, public testing::WithParamInterface<NameReadCase> {};

// Only a name read that does not fail files the parameter, whatever the string holds afterwards.
TEST_P(NameRead, FilesTheParameterOnlyWhenItDoesNotFail) {
  const NameReadCase& c = GetParam();
  FakeObject& parameter = AddParameter("ghost");
  NameSide(parameter).NameResult = c.Result;
  NameSide(parameter).WritesNameOnFailure = c.WritesOnFailure;
  const auto table = _ByName(Shader());
  EXPECT_EQ(table.size(), c.Entered ? 1u : 0u);
  EXPECT_EQ(static_cast<bool>(_ByName(table, "ghost")), c.Entered);
  EXPECT_EQ(parameter.Refs(), c.Entered ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameRead,
                         testing::Values(NameReadCase{"Succeeds", S_OK, false, true},
                                         NameReadCase{"SucceedsWithAPositiveCode", S_FALSE, false,
                                                      true},
                                         NameReadCase{"FailsWithoutWriting", E_FAIL, false, false},
                                         NameReadCase{"FailsAfterWriting", E_FAIL, true, false}),
                         [](const auto& tested) { return std::string(tested.param.Name); });

// A null name is answered with a null handle rather than a crash.
TEST_F(ByName, LookupOfANullNameFindsNothing) {
  AddParameter("");
  const auto table = _ByName(Shader());
  EXPECT_FALSE(_ByName(table, nullptr));
  EXPECT_EQ(table.size(), 1u);
}

TEST_F(ByName, LookupInAnEmptyTableFindsNothing) {
  const VORRshParameterNameTable table;
  EXPECT_FALSE(_ByName(table, "anything"));
  EXPECT_TRUE(table.empty());
}

}  // namespace
}  // namespace readertest
