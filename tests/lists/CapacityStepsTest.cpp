// The capacities the handle lists reach by the growth rule of each operation: assignment grows
// to exactly the source's size, and only when that exceeds the capacity; an intersection
// appends its common elements one at a time, so its result grows by doubling.
#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace listtest {
namespace {

using List = VORListValVORIRshParameter_var;
using H = VORIRshParameter_var;

// {4, 3, 5, 5, false} reads: a target with 4 slots and 3 elements takes 5 elements, ends with 5
// slots, and its slots have moved to another block.
struct AssignmentCase {
  int TargetCapacity, TargetSize, SourceSize, CapacityAfter;
  bool StorageKept;
};

class AssignmentGrowth : public testing::TestWithParam<AssignmentCase> {};

TEST_P(AssignmentGrowth, ReachesExactlyTheSourceSize) {
  const AssignmentCase& c = GetParam();
  // Declared outside the block, so that the references can still be counted once the lists are
  // gone.
  Objects objects;
  {
    List target(c.TargetCapacity);
    for (int i = 0; i < c.TargetSize; ++i) target.Append(H(P(objects.Make())));
    List source;
    for (int i = 0; i < c.SourceSize; ++i) source.Append(H(P(objects.Make())));
    // Only the address is compared later; after growth it may point to storage that is gone and
    // must not be read.
    const H* before = target.Storage();
    target = source;
    EXPECT_EQ(target.Size(), c.SourceSize);
    EXPECT_EQ(CapacityOf(target), c.CapacityAfter);
    EXPECT_EQ(target.Storage() == before, c.StorageKept);
    EXPECT_EQ(IsInline(target), c.CapacityAfter == 1);
    for (int p = 1; p <= c.SourceSize; ++p) EXPECT_EQ(target[p].Get(), source[p].Get()) << p;
    // The slots behind the last element must be empty. With {8, 1, 0, 8} that is all eight,
    // including the one the old element occupied.
    for (int i = c.SourceSize; i < c.CapacityAfter; ++i) EXPECT_FALSE(target.Storage()[i]) << i;
    // One reference from the source and one from the target for each element; whatever the target
    // held before must have been given back.
    EXPECT_EQ(objects.Refs(), 2L * c.SourceSize);
  }
  EXPECT_EQ(objects.Refs(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AssignmentGrowth,
    testing::Values(AssignmentCase{1, 0, 0, 1, true}, AssignmentCase{1, 1, 1, 1, true},
                    AssignmentCase{1, 0, 2, 2, false}, AssignmentCase{1, 1, 3, 3, false},
                    AssignmentCase{4, 0, 4, 4, true}, AssignmentCase{4, 4, 4, 4, true},
                    AssignmentCase{4, 2, 3, 4, true}, AssignmentCase{4, 3, 5, 5, false},
                    AssignmentCase{8, 8, 9, 9, false}, AssignmentCase{8, 1, 0, 8, true}),
    [](const testing::TestParamInfo<AssignmentCase>& tested) {
      // The three input numbers make the name unique, as in Capacity4Size3From5; two cases that
      // differ only in the expected values would collide.
      const AssignmentCase& c = tested.param;
      return "Capacity" + std::to_string(c.TargetCapacity) + "Size" + std::to_string(c.TargetSize) +
             "From" + std::to_string(c.SourceSize);
    });

// {3, 2, 9, 12} reads: 3 slots holding 2 elements receive 9 more, and the 11 elements take the
// capacity from 3 over 6 to 12.
struct IntersectionCase {
  int ResultCapacity, ResultSize, Common, CapacityAfter;
};

class IntersectionGrowth : public testing::TestWithParam<IntersectionCase> {};

TEST_P(IntersectionGrowth, DoublesAsAppendsOneAtATimeWould) {
  const IntersectionCase& c = GetParam();
  Objects objects;
  {
    List first, second, result(c.ResultCapacity);
    // Filling may already double the slots: with {1, 4, 1, 8} the four elements bring 1 slot to 4,
    // and the one common element then brings 4 to 8.
    for (int i = 0; i < c.ResultSize; ++i) result.Append(H(P(objects.Make())));
    for (int i = 0; i < c.Common; ++i) {
      MortalObject& common = objects.Make();
      first.Append(H(P(common)));
      second.Append(H(P(common)));
    }
    // Keeps the two lists different, so that an intersection which copied the whole first list
    // would give a size one too large.
    first.Append(H(P(objects.Make())));  // one that the second list lacks
    List::Intersection(first, second, result);
    EXPECT_EQ(result.Size(), c.ResultSize + c.Common);
    EXPECT_EQ(CapacityOf(result), c.CapacityAfter);
    for (int i = result.Size(); i < CapacityOf(result); ++i) EXPECT_FALSE(result.Storage()[i]);
  }
  EXPECT_EQ(objects.Refs(), 0);
}

// The pairs around a full list show the step: from 5 slots, 5 common elements still fit and a
// sixth gives 10.
INSTANTIATE_TEST_SUITE_P(Sizes, IntersectionGrowth,
                         testing::Values(IntersectionCase{1, 0, 1, 1}, IntersectionCase{1, 0, 2, 2},
                                         IntersectionCase{1, 0, 3, 4}, IntersectionCase{1, 1, 2, 4},
                                         IntersectionCase{1, 2, 3, 8}, IntersectionCase{1, 4, 1, 8},
                                         IntersectionCase{5, 0, 5, 5},
                                         IntersectionCase{5, 0, 6, 10},
                                         IntersectionCase{3, 2, 9, 12},
                                         IntersectionCase{1, 0, 17, 32}),
                         [](const testing::TestParamInfo<IntersectionCase>& tested) {
                           const IntersectionCase& c = tested.param;
                           return "Capacity" + std::to_string(c.ResultCapacity) + "Size" +
                                  std::to_string(c.ResultSize) + "Common" +
                                  std::to_string(c.Common);
                         });

}  // namespace
}  // namespace listtest
