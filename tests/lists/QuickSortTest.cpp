// Sorting a handle list in place, at every small size, the two-element list included.
#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace listtest {
namespace {

using H = VORIRshParameter_var;
using HP = VORIRshParameterPrivate_var;

/// An object that carries a rank for sorting.
class RankedObject : public MortalObject {
public:
  // Ranks given to objects are 0 or more, because RankBehind answers -1 for an empty element.
  int Rank = 0;
};

// Casts from the interface across to the facet that implements it, then to the facet's owner. The
// static_cast is unchecked, so each facet passed in must belong to a RankedObject. A null pointer
// makes the dynamic_cast give null.
int RankBehind(VORBaseUnknown* iInterface) {
  auto* facet = dynamic_cast<vortest::Facet*>(iInterface);
  return facet ? static_cast<RankedObject&>(facet->Owner()).Rank : -1;  // empty ones first
}

// The handle lists pass the addresses of two handles, not the elements themselves as the pointer
// lists do. Reading through Get() makes no handle copies, which would touch the counts.
template <class Handle>
int ByRank(Handle* iA, Handle* iB) {
  const int a = RankBehind(iA->Get()), b = RankBehind(iB->Get());
  return a < b ? -1 : a > b ? 1 : 0;
}

// A list of ranks, -1 standing for an empty element, and the sorted ranks.
struct SortCase {
  std::vector<int> Ranks;
};

template <class List, class Itf>
void ExpectSorts(const std::vector<int>& iRanks) {
  using Handle = std::remove_reference_t<decltype(std::declval<List&>()[1])>;
  // Declared outside the block so that the objects outlive the list, whose destructor still
  // releases them. Empty elements get no object, so there may be fewer objects than ranks.
  std::vector<std::unique_ptr<RankedObject>> objects;
  {
    List list;
    for (int rank : iRanks) {
      if (rank < 0) {
        list.Append(Handle());
        continue;
      }
      objects.push_back(std::make_unique<RankedObject>());
      objects.back()->Rank = rank;
      objects.back()->template Serve<Itf>();
      // The temporary handle is gone after this statement, leaving the list's slot with the only
      // reference.
      list.Append(Handle(objects.back()->template As<Itf>()));
    }
    list.QuickSort(&ByRank<Handle>);
    // Sorting the plain numbers puts each -1 first, just as ByRank does: {5, -1} must come back as
    // {-1, 5}.
    std::vector<int> sorted = iRanks;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> got;
    for (int p = 1; p <= list.Size(); ++p) got.push_back(RankBehind(list[p].Get()));
    EXPECT_EQ(got, sorted);
    for (auto& object : objects) EXPECT_EQ(object->Refs(), 1);  // sorting counts nothing
  }
  for (auto& object : objects) EXPECT_EQ(object->Refs(), 0);
}

class QuickSort : public testing::TestWithParam<SortCase> {};

TEST_P(QuickSort, OrdersTheParameterList) {
  ExpectSorts<VORListValVORIRshParameter_var, VORIRshParameter>(GetParam().Ranks);
}

TEST_P(QuickSort, OrdersThePrivateList) {
  ExpectSorts<VORListValVORIRshParameterPrivate_var, VORIRshParameterPrivate>(GetParam().Ranks);
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuickSort,
                         testing::Values(SortCase{{}}, SortCase{{4}}, SortCase{{2, 1}},
                                         SortCase{{1, 2}}, SortCase{{5, -1}}, SortCase{{3, 1, 2}},
                                         SortCase{{9, 7, 8, 1, -1, 3, 2}}),
                         [](const testing::TestParamInfo<SortCase>& tested) {
                           std::string name = "Of";
                           for (int r : tested.param.Ranks)
                             name += r < 0 ? std::string("Empty") : std::to_string(r);
                           // Test names cannot contain a minus sign, hence the word for -1: {5,
                           // -1} gives Of5EmptySize2, and the empty list gives OfSize0.
                           return name + "Size" + std::to_string(tested.param.Ranks.size());
                         });

}  // namespace
}  // namespace listtest
