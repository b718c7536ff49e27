// What both readers share: how they walk the shader's collection, what they leave out, and that
// the collection handed out is always deleted.
#include "ReaderFixture.h"

#include <new>
#include <ostream>
#include <string>

namespace readertest {
namespace {

struct ListingCase {
  const char* Name;
  HRESULT Result;      // what GetParameters returns
  bool HandsOut;       // whether it hands a collection out
  bool WithParameter;  // whether that collection lists a parameter
  bool Entered;        // whether the parameter reaches the tables
};
void PrintTo(const ListingCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

class Listing : public ReaderTest, public testing::WithParamInterface<ListingCase> {};

// The outcome of GetParameters decides alone whether anything is read; a collection handed out
// is deleted whatever the code, and after a failure no element is even cast.
TEST_P(Listing, DecidesWhatIsReadAndTheCollectionIsDeleted) {
  const ListingCase& c = GetParam();
  if (c.WithParameter) AddParameter("texture_multiplier", {}, false);
  ShaderFake().ParametersResult = c.Result;
  ShaderFake().HandsOutCollection = c.HandsOut;

  EXPECT_EQ(_ByName(Shader()).size(), c.Entered ? 1u : 0u);
  EXPECT_EQ(_ByTag(Shader()).size(), c.Entered ? 1u : 0u);

  const int handedOut = c.HandsOut ? 2 : 0;
  EXPECT_EQ(ShaderFake().CollectionsHandedOut, handedOut);
  EXPECT_EQ(ShaderFake().CollectionsDeleted, handedOut);
  if (c.WithParameter && !c.Entered) {
    EXPECT_EQ(Object(0).QueryCount(), 0);
    EXPECT_EQ(AllCallsOnObjects(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, Listing,
    testing::Values(ListingCase{"Listed", S_OK, true, true, true},
                    ListingCase{"ListedWithAPositiveCode", S_FALSE, true, true, true},
                    ListingCase{"ListedEmpty", S_OK, true, false, false},
                    ListingCase{"SucceededWithoutCollection", S_OK, false, true, false},
                    ListingCase{"FailedWithACollection", E_FAIL, true, true, false},
                    ListingCase{"FailedWithoutCollection", E_FAIL, false, true, false}),
    [](const auto& tested) { return std::string(tested.param.Name); });

// Elements that do not cast to a parameter are skipped without a trace, and the parameters
// around them are read in order.
TEST_F(ReaderTest, ElementsThatAreNotParametersAreLeftOut) {
  AddNonParameter();
  FakeObject& first = AddParameter("texture_multiplier", {}, false);
  FakeObject& bare = Add(std::make_unique<FakeObject>());
  FakeObject& second = AddParameter("gloss", {4});
  AddNonParameter();

  {
    const auto names = _ByName(Shader());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names.at("texture_multiplier").Get(), ParameterOf(first));
    EXPECT_EQ(names.at("gloss").Get(), ParameterOf(second));
    const auto tags = _ByTag(Shader());
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(Under(tags, 20), std::vector<VORIRshParameter*>{ParameterOf(first)});
    EXPECT_EQ(Under(tags, 4), std::vector<VORIRshParameter*>{ParameterOf(second)});
  }
  // The non-parameters were asked once per build for the parameter interface, nothing more.
  EXPECT_EQ(bare.QueryCount(), 2);
  EXPECT_EQ(Object(0).QueryCount(), 2);
  EXPECT_EQ(Object(0).Calls().size(), 0u);
  EXPECT_EQ(Object(4).Calls().size(), 0u);
}

// Each parameter is cast once to the parameter interface (and once more to its private side by
// the tag reader); the handles in the table are made from the cast pointer without a further
// query, and the cast's own reference is given back, so a table holds exactly one reference per
// entry.
TEST_F(ReaderTest, TablesHoldOneReferencePerEntryAndQueryNoMoreThanNeeded) {
  FakeObject& tagged = AddParameter("gloss", {4, 9});
  FakeObject& bare = AddParameter("texture_multiplier", {}, false);
  {
    const auto names = _ByName(Shader());
    EXPECT_EQ(tagged.Refs(), 1);
    EXPECT_EQ(bare.Refs(), 1);
    EXPECT_EQ(tagged.QueryCount(), 1);
    EXPECT_EQ(bare.QueryCount(), 1);
  }
  EXPECT_EQ(tagged.Refs(), 0);
  EXPECT_EQ(bare.Refs(), 0);
  {
    const auto tags = _ByTag(Shader());
    EXPECT_EQ(tagged.Refs(), 2);
    EXPECT_EQ(bare.Refs(), 1);
    EXPECT_EQ(tagged.QueryCount(), 1 + 2);
    EXPECT_EQ(bare.QueryCount(), 1 + 2);
  }
}

// An exception out of a parameter propagates; the partial table, the cast's reference and the
// collection are all given back.
TEST_F(ReaderTest, AnExceptionFromAParameterLeavesNothingBehind) {
  AddParameter("texture_multiplier", {}, false);
  FakeObject& failing = AddParameter("late", {}, false);
  AddParameter("never_read", {}, false);
  NameSide(failing).BeforeGetName = [] { throw std::bad_alloc(); };

  EXPECT_THROW(_ByName(Shader()), std::bad_alloc);
  EXPECT_THROW(_ByTag(Shader()), std::bad_alloc);

  EXPECT_EQ(ShaderFake().CollectionsDeleted, 2);
  EXPECT_EQ(Object(0).Refs(), 0);
  EXPECT_EQ(failing.Refs(), 0);
  EXPECT_EQ(Object(2).QueryCount(), 0);
}

// The readers hold no data: assignment changes nothing and hands back the reader assigned to.
TEST(Readers, AssignmentReturnsTheReaderAssignedTo) {
  VORRshReaderParameterCollectionByName byName;
  VORRshReaderParameterCollectionByName otherByName;
  EXPECT_EQ(&(byName = otherByName), &byName);
  EXPECT_EQ(&(byName = std::move(otherByName)), &byName);
  VORRshReaderParameterCollectionByTag byTag;
  VORRshReaderParameterCollectionByTag otherByTag;
  EXPECT_EQ(&(byTag = otherByTag), &byTag);
  EXPECT_EQ(&(byTag = std::move(otherByTag)), &byTag);
}

}  // namespace
}  // namespace readertest
