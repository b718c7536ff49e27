// The identity array of a handle list, for every position up to the size, and the intersection
// that reads it, with the common element at each end of either list.
#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace listtest {
namespace {

using List = VORListValVORIRshParameter_var;
using H = VORIRshParameter_var;

class DerivedList : public List {
public:
  using List::GetImplementationList;
};

IUnknown* IdentityOf(MortalObject& iObject) {
  return static_cast<IUnknown*>(static_cast<VORBaseUnknown*>(&iObject));
}

class IdentityArray : public testing::TestWithParam<int> {};

TEST_P(IdentityArray, HoldsTheIdentityOfEveryPosition) {
  const int size = GetParam();
  Objects objects;
  {
    DerivedList list;
    std::vector<MortalObject*> behind;
    for (int i = 0; i < size; ++i) {
      behind.push_back(&objects.Make());
      // A second facet: a pointer that is not the identity itself.
      list.Append(H(static_cast<VORIRshParameter*>(&behind.back()->Serve<VORIRshParameter>())));
    }
    IUnknown** identities = nullptr;
    list.GetImplementationList(size, identities);
    ASSERT_NE(identities, nullptr);
    for (int k = 0; k < size; ++k) EXPECT_EQ(identities[k], IdentityOf(*behind[k])) << k;
    delete[] identities;
    EXPECT_EQ(objects.Refs(), size);  // the identities' references were given back
  }
  EXPECT_EQ(objects.Refs(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IdentityArray, testing::Values(1, 2, 3, 5, 17));

struct Common {
  const char* Name;
  int PositionInFirst, PositionInSecond;  // of the one common element, from 1
};

// Failures name the case.
void PrintTo(const Common& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

class IntersectionFinds : public testing::TestWithParam<Common> {};

TEST_P(IntersectionFinds, TheCommonElementWhereverItStands) {
  const Common& c = GetParam();
  Objects objects;
  {
    MortalObject& common = objects.Make();
    List first, second, result;
    for (int p = 1; p <= 3; ++p)
      first.Append(H(P(p == c.PositionInFirst ? common : objects.Make())));
    for (int p = 1; p <= 3; ++p)
      second.Append(H(P(p == c.PositionInSecond ? common : objects.Make())));
    List::Intersection(first, second, result);
    ASSERT_EQ(result.Size(), 1);
    EXPECT_EQ(result[1].Get(), P(common));
  }
  EXPECT_EQ(objects.Refs(), 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, IntersectionFinds,
                         testing::Values(Common{"FirstFirst", 1, 1}, Common{"FirstLast", 1, 3},
                                         Common{"LastFirst", 3, 1}, Common{"LastLast", 3, 3},
                                         Common{"MiddleLast", 2, 3}),
                         [](const testing::TestParamInfo<Common>& tested) {
                           return std::string(tested.param.Name);
                         });

}  // namespace
}  // namespace listtest
