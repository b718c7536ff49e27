// Range-for over the four lists, built once as C++17 and once as C++20: the handle lists walk
// their slots in place, the pointer lists their positions; walking takes no reference.
#include "VORListPtrVORIRshParameter.h"
#include "VORListPtrVORIRshParameterPrivate.h"
#include "VORListValVORIRshParameterPrivate_var.h"
#include "VORListValVORIRshParameter_var.h"

#include "VORTestKitMocks.h"

#include <gtest/gtest.h>

#include <iterator>
#include <type_traits>
#include <vector>

namespace {

// The kit's counted mocks: they count references without expectations and never delete
// themselves.
struct ParameterLists {
  using Object = vortest::Mock<VORIRshParameter>;
  using Handles = VORListValVORIRshParameter_var;
  using Handle = VORIRshParameter_var;
  using Pointers = VORListPtrVORIRshParameter;
};
struct PrivateLists {
  using Object = vortest::Mock<VORIRshParameterPrivate>;
  using Handles = VORListValVORIRshParameterPrivate_var;
  using Handle = VORIRshParameterPrivate_var;
  using Pointers = VORListPtrVORIRshParameterPrivate;
};

template <class Kind>
class ListRange : public testing::Test {
protected:
  typename Kind::Object a, b, c;
};
using Kinds = testing::Types<ParameterLists, PrivateLists>;
TYPED_TEST_SUITE(ListRange, Kinds);

TYPED_TEST(ListRange, HandleListsWalkTheirSlotsInPlace) {
  using Kind = TypeParam;
  typename Kind::Handles list;
  EXPECT_EQ(list.begin(), list.end());
  // One element stands in the inline slot; more move to a heap block: both are walked.
  for (int size = 1; size <= 3; ++size) {
    list.RemoveAll(VORCollec::ReleaseMemory);
    std::vector<VORBaseUnknown*> expected{&this->a, nullptr, &this->b};
    expected.resize(static_cast<std::size_t>(size));
    for (VORBaseUnknown* element : expected)
      list.Append(typename Kind::Handle(static_cast<decltype(&this->a)>(element)));
    std::vector<VORBaseUnknown*> walked;
    for (auto& handle : list) walked.push_back(handle.Get());
    EXPECT_EQ(walked, expected);
    const auto& constant = list;
    walked.clear();
    for (const auto& handle : constant) walked.push_back(handle.Get());
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(list.begin(), list.Storage());
    EXPECT_EQ(std::distance(constant.begin(), constant.end()), list.Size());
  }
  EXPECT_EQ(this->a.Refs(), 1);
  EXPECT_EQ(this->b.Refs(), 1);
  // Assigning through the walk replaces elements: one reference moves from b to c.
  for (auto& handle : list)
    if (handle.Get() == &this->b) handle = &this->c;
  EXPECT_EQ(list[3].Get(), &this->c);
  EXPECT_EQ(this->b.Refs(), 0);
  EXPECT_EQ(this->c.Refs(), 1);
  list.RemoveAll(VORCollec::ReleaseMemory);
  EXPECT_EQ(this->a.Refs() + this->c.Refs(), 0);
}

TYPED_TEST(ListRange, PointerListsWalkTheirPositions) {
  using Kind = TypeParam;
  typename Kind::Pointers list;
  EXPECT_EQ(list.begin(), list.end());
  list.Append(&this->a);
  list.Append(nullptr);
  list.Append(&this->b);
  std::vector<VORBaseUnknown*> walked;
  for (auto* pointer : list) walked.push_back(pointer);
  EXPECT_EQ(walked, (std::vector<VORBaseUnknown*>{&this->a, nullptr, &this->b}));
  // The non-const walk gives the positions in place.
  for (auto*& pointer : list)
    if (!pointer) pointer = &this->c;
  EXPECT_EQ(list[2], &this->c);
  const auto& constant = list;
  walked.clear();
  for (auto* pointer : constant) walked.push_back(pointer);
  EXPECT_EQ(walked, (std::vector<VORBaseUnknown*>{&this->a, &this->c, &this->b}));
  EXPECT_EQ(std::distance(constant.begin(), constant.end()), 3);
  static_assert(std::is_same_v<decltype(*list.begin()), decltype(list[1])>);
  EXPECT_EQ(this->a.Refs() + this->b.Refs() + this->c.Refs(), 0);
}

}  // namespace
