// The five queries over a tag table.
#include "ReaderFixture.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace readertest {
namespace {

// Checks the tag reader's queries against tables built from fake parameters. Each case describes
// its parameters as shapes; Answers turns them into fakes, builds the table, and only then swaps
// in the tags to be reported at query time, so table and parameters can disagree. Ask runs the
// chosen query and brings every kind of answer into one vector, which is compared by position,
// after which references and calls are counted. A separate test measures how soon `only` gives up.
enum class Query { ByTag, ByTwoTags, Only, OnlyWithSecond, Unique };

// A recipe for one fake, held by value so that cases can share and vary it. TagsAtQuery and
// Matches may be set only while WithPrivate is true, because Answers applies them through
// PrivateSide, which dereferences the side it looks up.
struct ParameterShape {
  std::vector<int> Tags;  // reported when the table is built
  bool WithPrivate = true;
  std::string Name = "p";
  // Unset keeps the tags of the build; an empty list that is set means reporting no tags from then
  // on.
  std::optional<std::vector<int>> TagsAtQuery;  // reported from then on, when set
  std::optional<bool> Matches;                  // MatchesTag's answer whatever the tag, when set

  /// The same parameter reporting `iTags` once the table is built.
  ParameterShape ThenReporting(std::vector<int> iTags) const {
    // Changes a copy, so a shared constant such as kOnly5 stays the same for the other cases.
    ParameterShape changed = *this;
    changed.TagsAtQuery = std::move(iTags);
    return changed;
  }
  /// The same parameter whose MatchesTag answers `iAnswer` for every tag.
  ParameterShape Matching(bool iAnswer) const {
    ParameterShape changed = *this;
    changed.Matches = iAnswer;
    return changed;
  }
};

/// A parameter with a private side reporting `iTags`.
ParameterShape Tagged(std::vector<int> iTags) {
  // The name stays "p": with a private side the name is never read, which the GetName count in
  // Answers confirms.
  ParameterShape wanted;
  wanted.Tags = std::move(iTags);
  return wanted;
}
/// A parameter without a private side named `iName`.
ParameterShape Bare(const char* iName) {
  // Tags stay empty because there is no private side to report them; the name alone decides
  // whether the parameter enters the table.
  ParameterShape wanted;
  wanted.WithPrivate = false;
  wanted.Name = iName;
  return wanted;
}

struct QueryCase {
  const char* Name;
  std::vector<ParameterShape> Parameters;  // in collection order
  Query Asked;
  int First;
  // Read only by the queries that take two tags; the other cases pass 0.
  int Second;
  // A position appears once per answered entry, so a parameter standing twice under the tag is
  // expected as {0, 0}.
  std::vector<int> Expected;  // positions of the parameters answered; for a handle, none = null
};
void PrintTo(const QueryCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

class TagQuery : public ReaderTest, public testing::WithParamInterface<QueryCase> {
protected:
  // Runs the case's query and returns its answer as a vector. The three queries that answer a
  // single handle go through `single`: null becomes an empty vector, anything else a vector of
  // one.
  std::vector<VORIRshParameter_var> Ask(const VORRshParameterTagTable& iTable, const QueryCase& c) {
    const Tag first = static_cast<Tag>(c.First);
    const Tag second = static_cast<Tag>(c.Second);
    VORIRshParameter_var single;
    switch (c.Asked) {
      case Query::ByTag:
        return _ByTag(iTable, first);
      case Query::ByTwoTags:
        return _ByTag(iTable, first, second);
      case Query::Only:
        single = _ByTag.only(iTable, first);
        break;
      case Query::OnlyWithSecond:
        single = _ByTag.only(iTable, first, second);
        break;
      case Query::Unique:
        single = _ByTag.unique(iTable, first);
        break;
    }
    std::vector<VORIRshParameter_var> answer;
    // `single` is gone once Ask returns, so the caller counts just the vector's reference for this
    // answer.
    if (single) answer.push_back(single);
    return answer;
  }
};

// Each query answers the expected parameters in order, each answer with its own reference, and
// calls on the parameters only what the query is made of.
TEST_P(TagQuery, Answers) {
  const QueryCase& c = GetParam();
  // Adding the shapes in order makes a shape's index equal to its object's index, which the
  // positions in Expected rely on.
  for (const ParameterShape& wanted : c.Parameters) {
    FakeObject& object = AddParameter(wanted.Name, wanted.Tags, wanted.WithPrivate);
    if (wanted.Matches) {
      // The lambda runs long after this loop pass, so it captures the answer by value.
      const bool answer = *wanted.Matches;
      PrivateSide(object).Matches = [answer](int) { return answer; };
    }
  }
  const auto table = _ByTag(Shader());
  // Must follow the build: a parameter built with {5} and now reporting {9, 7} still stands under
  // 5 alone, which shows whether a query trusts the table or asks the parameter.
  for (std::size_t i = 0; i < c.Parameters.size(); ++i)
    if (c.Parameters[i].TagsAtQuery) PrivateSide(Object(i)).Tags = *c.Parameters[i].TagsAtQuery;
  // The build has already read tags, so both counts are taken here and subtracted later to leave
  // the query's own calls.
  const int tagReadsBefore = CallsOnObjects("GetTags");
  const std::size_t callsBefore = AllCallsOnObjects();

  // Kept alive to the end of the test, since the reference check below counts what the answer
  // holds.
  const auto answer = Ask(table, c);

  std::vector<VORIRshParameter*> expected;
  expected.reserve(c.Expected.size());
  for (int position : c.Expected)
    expected.push_back(ParameterOf(Object(static_cast<std::size_t>(position))));
  std::vector<VORIRshParameter*> answered;
  answered.reserve(answer.size());
  for (const auto& handle : answer) answered.push_back(handle.Get());
  // Comparing whole vectors checks order and repetition as well as membership.
  EXPECT_EQ(answered, expected);

  // The table's entries and the answer hold references; the candidates are gone.
  for (std::size_t i = 0; i < ObjectCount(); ++i) {
    VORIRshParameter* parameter = ParameterOf(Object(i));
    const auto inTable = std::count_if(table.begin(), table.end(), [parameter](const auto& entry) {
      return entry.second.Get() == parameter;
    });
    const auto inAnswer = std::count(answered.begin(), answered.end(), parameter);
    // With {5, 5} and {5} asked for 5 and 5, the first parameter has two entries and two answers,
    // so four references; the second has one of each, so two. A candidate handle left over by the
    // query would raise the count.
    EXPECT_EQ(Object(i).Refs(), inTable + inAnswer) << "parameter " << i;
  }

  const int tagReads = CallsOnObjects("GetTags") - tagReadsBefore;
  const std::size_t calls = AllCallsOnObjects() - callsBefore;
  // Interface queries are tallied separately in QueryCount, so casting to the private side does
  // not show up in these call counts.
  switch (c.Asked) {
    case Query::ByTag:
    case Query::Unique:
      EXPECT_EQ(calls, 0u) << "the table alone answers";
      break;
    case Query::ByTwoTags:
      // MatchesTag is counted from the start of the test, without a baseline, as the build is
      // expected not to call it.
      EXPECT_EQ(calls, static_cast<std::size_t>(CallsOnObjects("MatchesTag")));
      break;
    case Query::Only:
    case Query::OnlyWithSecond:
      // Each call the query makes must be a tag read; neither the name nor MatchesTag may be
      // consulted.
      EXPECT_EQ(calls, static_cast<std::size_t>(tagReads));
      break;
  }
  // Covers build and query together: one name read for each parameter without a private side, all
  // made by the build. The pair kTextureMultiplier and kTwenty therefore gives 1.
  EXPECT_EQ(CallsOnObjects("GetName"),
            static_cast<int>(
                std::count_if(c.Parameters.begin(), c.Parameters.end(),
                              [](const ParameterShape& wanted) { return !wanted.WithPrivate; })));
}

const ParameterShape kOnly5 = Tagged({5});
const ParameterShape k5And9 = Tagged({5, 9});
const ParameterShape kTwenty = Tagged({20});
// Lands under 20 like kTwenty, but through its name rather than a reported tag, so the two
// together set the fallback entry against a tagged one.
const ParameterShape kTextureMultiplier = Bare("texture_multiplier");

// The numbers after the query are First and Second, then come the expected positions. For {5} and
// {5, 9}, tag 5 has two entries: `unique` answers null, `only` picks position 0 for its single
// tag, and `only` with 9 picks position 1 for its two tags. With {5, 5}, one parameter qualifies
// at both entries, and two qualifying entries give null even when they are the same parameter.
// Case names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagQuery,
    testing::Values(
        // A tag without entries.
        QueryCase{"ByTagOfAnAbsentTag", {kOnly5}, Query::ByTag, 6, 0, {}},
        QueryCase{"ByTwoTagsOfAnAbsentTag", {kOnly5}, Query::ByTwoTags, 6, 5, {}},
        QueryCase{"OnlyOfAnAbsentTag", {kOnly5}, Query::Only, 6, 0, {}},
        QueryCase{"OnlyWithSecondOfAnAbsentTag", {k5And9}, Query::OnlyWithSecond, 6, 9, {}},
        QueryCase{"UniqueOfAnAbsentTag", {kOnly5}, Query::Unique, 6, 0, {}},
        QueryCase{"ByTagOfANegativeTag", {Tagged({-3}), Tagged({3})}, Query::ByTag, -3, 0, {0}},
        QueryCase{"OnlyOfANegativeTag", {Tagged({-3}), Tagged({3})}, Query::Only, -3, 0, {0}},
        // One entry under the tag.
        QueryCase{"OnlyOfASingleOneTagParameter", {kOnly5}, Query::Only, 5, 0, {0}},
        QueryCase{"UniqueOfASingleOneTagParameter", {kOnly5}, Query::Unique, 5, 0, {0}},
        QueryCase{"OnlyOfASingleTwoTagParameter", {k5And9}, Query::Only, 5, 0, {}},
        QueryCase{"UniqueOfASingleTwoTagParameter", {k5And9}, Query::Unique, 5, 0, {0}},
        // Two one-tag parameters under the tag.
        QueryCase{"ByTagOfTwoInCollectionOrder", {kOnly5, kOnly5}, Query::ByTag, 5, 0, {0, 1}},
        QueryCase{"OnlyOfTwoOneTagParameters", {kOnly5, kOnly5}, Query::Only, 5, 0, {}},
        QueryCase{"UniqueOfTwoParameters", {kOnly5, kOnly5}, Query::Unique, 5, 0, {}},
        // A with {5} and B with {5, 9}.
        QueryCase{"OnlyPicksTheOneTagParameter", {kOnly5, k5And9}, Query::Only, 5, 0, {0}},
        QueryCase{"UniqueSeesTwoEntries", {kOnly5, k5And9}, Query::Unique, 5, 0, {}},
        QueryCase{"OnlyWithSecondPicksTheTwoTagParameter",
                  {kOnly5, k5And9},
                  Query::OnlyWithSecond,
                  5,
                  9,
                  {1}},
        QueryCase{
            "ByTwoTagsKeepsThoseMatchingTheSecond", {kOnly5, k5And9}, Query::ByTwoTags, 5, 9, {1}},
        // MatchesTag decides the selection by two tags; the tag list alone decides `only`.
        QueryCase{"ByTwoTagsFollowsMatchesTag",
                  {kOnly5.Matching(true), k5And9.Matching(false)},
                  Query::ByTwoTags,
                  5,
                  9,
                  {0}},
        QueryCase{"OnlyWithSecondIgnoresMatchesTag",
                  {k5And9.Matching(false)},
                  Query::OnlyWithSecond,
                  5,
                  9,
                  {0}},
        QueryCase{"OnlyWithSecondWantsExactlyTwoTags",
                  {Tagged({5, 9, 1})},
                  Query::OnlyWithSecond,
                  5,
                  9,
                  {}},
        QueryCase{
            "OnlyWithSecondWantsTheSecondTag", {Tagged({5, 8})}, Query::OnlyWithSecond, 5, 9, {}},
        // The checks ask the parameters' current tags, not those of the build.
        QueryCase{"OnlyWithSecondDoesNotLookForTheFirstTag",
                  {kOnly5.ThenReporting({9, 7})},
                  Query::OnlyWithSecond,
                  5,
                  9,
                  {0}},
        QueryCase{
            "OnlyDoesNotCompareTheSingleTag", {kOnly5.ThenReporting({8})}, Query::Only, 5, 0, {0}},
        QueryCase{
            "OnlySeesCurrentTags", {kOnly5, kOnly5.ThenReporting({5, 9})}, Query::Only, 5, 0, {0}},
        // A bare texture multiplier under 20.
        QueryCase{
            "ByTagOfTheBareTextureMultiplier", {kTextureMultiplier}, Query::ByTag, 20, 0, {0}},
        QueryCase{"OnlyOfTheBareTextureMultiplier", {kTextureMultiplier}, Query::Only, 20, 0, {0}},
        QueryCase{
            "UniqueOfTheBareTextureMultiplier", {kTextureMultiplier}, Query::Unique, 20, 0, {0}},
        QueryCase{
            "ByTwoTagsNeverPassesTheBareOne", {kTextureMultiplier}, Query::ByTwoTags, 20, 20, {}},
        QueryCase{"OnlyWithSecondNeverTakesTheBareOne",
                  {kTextureMultiplier},
                  Query::OnlyWithSecond,
                  20,
                  5,
                  {}},
        QueryCase{"OnlyPrefersTheTaggedOneOverTheBareOne",
                  {kTextureMultiplier, kTwenty},
                  Query::Only,
                  20,
                  0,
                  {1}},
        QueryCase{"UniqueOfTheBareOneAndATaggedOne",
                  {kTextureMultiplier, kTwenty},
                  Query::Unique,
                  20,
                  0,
                  {}},
        QueryCase{"ByTwoTagsPassesOnlyTheTaggedOne",
                  {kTextureMultiplier, kTwenty},
                  Query::ByTwoTags,
                  20,
                  20,
                  {1}},
        // A parameter standing twice under the tag.
        QueryCase{
            "ByTagListsATwiceTaggedParameterTwice", {Tagged({5, 5})}, Query::ByTag, 5, 0, {0, 0}},
        QueryCase{"UniqueOfATwiceTaggedParameter", {Tagged({5, 5})}, Query::Unique, 5, 0, {}},
        QueryCase{"OnlyOfATwiceTaggedParameter", {Tagged({5, 5})}, Query::Only, 5, 0, {}},
        QueryCase{"OnlyWithSecondOfATwiceTaggedParameterQualifiesTwice",
                  {Tagged({5, 5})},
                  Query::OnlyWithSecond,
                  5,
                  5,
                  {}},
        QueryCase{"ByTwoTagsListsATwiceTaggedParameterTwice",
                  {Tagged({5, 5}), kOnly5},
                  Query::ByTwoTags,
                  5,
                  5,
                  {0, 0, 1}}),
    [](const auto& tested) { return std::string(tested.param.Name); });

using TagQueries = ReaderTest;

// `only` stops asking at the second qualifying candidate, in both forms.
TEST_F(TagQueries, OnlyStopsAtTheSecondQualifyingCandidate) {
  // Four candidates under 5, all qualifying for the form with a second tag, leave two that an
  // early stop must not touch.
  for (int i = 0; i < 4; ++i) AddParameter("p", {5, 9});
  const auto table = _ByTag(Shader());
  // Four by now, one read per parameter during the build.
  const int readsAfterBuild = CallsOnObjects("GetTags");

  EXPECT_FALSE(_ByTag.only(table, Tag(5), Tag(9)));
  // The first candidate could still be the answer; the second rules out a single one, so two reads
  // are enough.
  EXPECT_EQ(CallsOnObjects("GetTags") - readsAfterBuild, 2);

  // One tag each makes all four qualify for the form without a second tag. The table is not
  // rebuilt and still lists them under 5.
  for (std::size_t i = 0; i < 4; ++i) PrivateSide(Object(i)).Tags = {5};
  EXPECT_FALSE(_ByTag.only(table, Tag(5)));
  // The difference runs on from the same baseline: two reads from the first query and two from
  // this one.
  EXPECT_EQ(CallsOnObjects("GetTags") - readsAfterBuild, 4);

  // The first two were read at the build and by both queries, 1 + 2 = 3; the last two only at the
  // build. This also pins the order, as candidates are tried from the front of the collection.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Object(i).CallCount("GetTags"), i < 2 ? 3 : 1);
}

}  // namespace
}  // namespace readertest
