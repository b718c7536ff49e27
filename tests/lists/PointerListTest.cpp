// The pointer lists: typed faces over the runtime's pointer collection, with pointer equality,
// and no reference ever taken or given back.
#include "VORListPtrVORIRshParameter.h"
#include "VORListPtrVORIRshParameterPrivate.h"

#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace listtest {
namespace {

using PList = VORListPtrVORIRshParameter;

// The tests use five parameter pointers, e[0] to e[4], each from an object of its own, so two
// pointers are equal only when they stand for the same object. The fixture owns the objects; the
// lists under test hold bare pointers to them.
class PointerList : public testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < 5; ++i) e.push_back(P(objects.Make()));
  }
  void TearDown() override {
    // The lists never count: no reference was taken, none given back.
    EXPECT_EQ(objects.Refs(), 0);
    // The count alone would miss an AddRef followed by a Release, which also ends at 0. That
    // Release would have been noted as a death, so this second check catches it.
    EXPECT_EQ(objects.Deaths(), 0);
  }
  // Within the tests this hides the namespace's Held template, which calls Get() on each element
  // and so fits handles but not the raw pointers stored here.
  static std::vector<VORIRshParameter*> Held(const PList& iList) {
    std::vector<VORIRshParameter*> held;
    for (int p = 1; p <= iList.Size(); ++p) held.push_back(iList[p]);
    return held;
  }
  // Appends one by one, so nulls and repeated pointers reach the list in the order given.
  PList Of(const std::vector<VORIRshParameter*>& iPointers) {
    PList list;
    for (VORIRshParameter* pointer : iPointers) list.Append(pointer);
    return list;
  }
  Objects objects;
  std::vector<VORIRshParameter*> e;
};

TEST_F(PointerList, ConstructionForms) {
  const PList empty;
  EXPECT_EQ(empty.Size(), 0);
  // The number is room to grow into, not a count of elements, so the size is still 0.
  const PList reserved(16);
  EXPECT_EQ(reserved.Size(), 0);
  const PList fromArray(e.data(), 3);
  EXPECT_EQ(Held(fromArray), std::vector<VORIRshParameter*>(e.begin(), e.begin() + 3));
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
  const PList copy(fromArray);
  EXPECT_EQ(Held(copy), Held(fromArray));
}

TEST_F(PointerList, AssignmentAndSelfAssignment) {
  PList list = Of({e[0], e[1]});
  // Remembers where the first slot lies: self-assignment must leave the storage in place, not
  // merely end with equal contents.
  const VORIRshParameter* const* before = &list[1];
  list = list;
  EXPECT_EQ(&list[1], before);
  EXPECT_EQ(Held(list), (std::vector<VORIRshParameter*>{e[0], e[1]}));
  list = Of({e[2]});
  EXPECT_EQ(Held(list), (std::vector<VORIRshParameter*>{e[2]}));
}

TEST_F(PointerList, EqualityAndInequalityAlwaysDisagree) {
  // The contents differ by length, by order or by a trailing null, which counts as an element:
  // {e[0]} is not {e[0], nullptr}. The last entry repeats the third, so two separate lists with
  // equal contents are compared as well.
  const std::vector<std::vector<VORIRshParameter*>> contents = {
      {}, {e[0]}, {e[0], e[1]}, {e[1], e[0]}, {e[0], nullptr}, {e[0], e[1]}};
  for (const auto& left : contents)
    for (const auto& right : contents) {
      const PList a = Of(left), b = Of(right);
      EXPECT_NE(a == b, a != b);
      EXPECT_EQ(a == b, left == right ? 1 : 0);
    }
  const PList same = Of({e[0]});
  EXPECT_EQ(same == same, 1);
}

TEST_F(PointerList, InsertionLocationAndCounting) {
  PList list = Of({e[0], e[1]});
  // InsertAt returns the new size, here 3, and not the position. Position 4 on the next line is
  // one past the end of three elements and is still valid: it appends.
  EXPECT_EQ(list.InsertAt(1, e[2]), 3);
  EXPECT_EQ(list.InsertAt(4, e[2]), 4);
  EXPECT_EQ(Held(list), (std::vector<VORIRshParameter*>{e[2], e[0], e[1], e[2]}));
  EXPECT_EQ(list.Locate(e[2], 1), 1);
  EXPECT_EQ(list.Locate(e[2], 2), 4);
  // A start below 1 searches from the first element, and a start past the end finds nothing. The
  // answer 0 means not found, since positions begin at 1.
  EXPECT_EQ(list.Locate(e[2], -3), 1);
  EXPECT_EQ(list.Locate(e[2], 5), 0);
  EXPECT_EQ(list.Locate(e[3], 1), 0);
  EXPECT_EQ(list.NbOccur(e[2]), 2);
  list[2] = e[3];
  EXPECT_EQ(list[2], e[3]);
  EXPECT_EQ(list.Append(Of({e[4]})), 5);
  // The list is both source and target. Five elements become ten, so the number to copy has to be
  // fixed before the list grows.
  EXPECT_EQ(list.Append(list), 10);
  EXPECT_EQ(list.Size(), 10);
}

TEST_F(PointerList, RemovalForms) {
  PList list = Of({e[0], e[1], e[2], e[3], e[4]});
  list.RemovePosition(2);
  EXPECT_EQ(Held(list), (std::vector<VORIRshParameter*>{e[0], e[2], e[3], e[4]}));
  // Removes two elements from position 2 on, e[2] and e[3], and returns how many went. The later
  // call asks for 9 with one element left from position 2, so the number is cut to 1.
  EXPECT_EQ(list.RemovePosition(2, 2u), 2);
  EXPECT_EQ(Held(list), (std::vector<VORIRshParameter*>{e[0], e[4]}));
  EXPECT_EQ(list.RemovePosition(2, 9u), 1);
  EXPECT_EQ(list.RemoveValue(e[0]), 1);
  EXPECT_EQ(list.RemoveValue(e[0]), 0);
  EXPECT_EQ(list.Size(), 0);

  PList many = Of({e[0], e[1], e[0], e[2]});
  // Each element of the argument takes out one occurrence, the first: e[0] goes from position 1
  // but its second copy stays, e[3] is absent and adds nothing to the result, and e[2] goes.
  EXPECT_EQ(many.Remove(Of({e[0], e[3], e[2]})), 2);
  EXPECT_EQ(Held(many), (std::vector<VORIRshParameter*>{e[1], e[0]}));
  EXPECT_EQ(many.Remove(many), 2);
  EXPECT_EQ(many.Size(), 0);

  PList nulls = Of({nullptr, e[0], nullptr});
  EXPECT_EQ(nulls.RemoveNulls(), 2);
  EXPECT_EQ(Held(nulls), (std::vector<VORIRshParameter*>{e[0]}));
  nulls.RemoveAll(VORCollec::KeepMemory);
  EXPECT_EQ(nulls.Size(), 0);
}

TEST_F(PointerList, RemoveDuplicatesWithAndWithoutReceiver) {
  const std::vector<VORIRshParameter*> input{e[0], e[1], e[0], nullptr, e[1], nullptr};
  PList plain = Of(input);
  // The first occurrence of each pointer stays, and nulls are not treated as duplicates of one
  // another, so both remain.
  EXPECT_EQ(plain.RemoveDuplicates(), 2);
  EXPECT_EQ(Held(plain), (std::vector<VORIRshParameter*>{e[0], e[1], nullptr, nullptr}));
  PList withReceiver = Of(input), receiver = Of({e[2]});
  EXPECT_EQ(withReceiver.RemoveDuplicates(&receiver), 2);
  EXPECT_EQ(Held(withReceiver), Held(plain));
  EXPECT_EQ(Held(receiver), (std::vector<VORIRshParameter*>{e[2], e[0], e[1]}));
  PList intoItself = Of(input);
  // With the list as its own receiver, the two removed pointers return at its end: six elements
  // become four, then six again, although the result is still 2.
  EXPECT_EQ(intoItself.RemoveDuplicates(&intoItself), 2);
  EXPECT_EQ(Held(intoItself),
            (std::vector<VORIRshParameter*>{e[0], e[1], nullptr, nullptr, e[0], e[1]}));
}

TEST_F(PointerList, SizeSwapAndFillArray) {
  PList list = Of({e[0], e[1]});
  list.Size(4);
  EXPECT_EQ(Held(list), (std::vector<VORIRshParameter*>{e[0], e[1], nullptr, nullptr}));
  list.Swap(1, 2);
  // Swapping a position with itself is allowed and changes nothing.
  list.Swap(3, 3);
  list.Size(2);
  EXPECT_EQ(Held(list), (std::vector<VORIRshParameter*>{e[1], e[0]}));
  // Filled with e[4] beforehand, so the nulls that FillArray writes past the list's two elements
  // can be told from slots left untouched.
  VORIRshParameter* array[4] = {e[4], e[4], e[4], e[4]};
  list.FillArray(array, 4);
  EXPECT_EQ(std::vector<VORIRshParameter*>(array, array + 4),
            (std::vector<VORIRshParameter*>{e[1], e[0], nullptr, nullptr}));
}

// std::less gives a total order over pointers to unrelated objects, which the built-in < does not
// promise.
int ByAddress(VORIRshParameter* iA, VORIRshParameter* iB) {
  return std::less<>()(iA, iB) ? -1 : std::less<>()(iB, iA) ? 1 : 0;
}

TEST_F(PointerList, SortingAndComparingPassElementsToTheFunction) {
  PList list = Of({e[3], e[0], e[4], e[1], e[2]});
  list.QuickSort(&ByAddress);
  auto sorted = e;
  std::sort(sorted.begin(), sorted.end(), std::less<>());
  EXPECT_EQ(Held(list), sorted);
  // Both lists start with the same pointer, so the second element decides. Further down, a list
  // that is a prefix of the other compares as the lesser.
  const PList low = Of({sorted[0], sorted[1]}), high = Of({sorted[0], sorted[2]});
  EXPECT_LT(PList::Compare(low, high, &ByAddress), 0);
  EXPECT_GT(PList::Compare(high, low, &ByAddress), 0);
  EXPECT_EQ(PList::Compare(low, low, &ByAddress), 0);
  EXPECT_LT(PList::Compare(Of({sorted[0]}), low, &ByAddress), 0);
}

TEST_F(PointerList, IntersectionKeepsTheReverseOrderOfTheFirst) {
  // The first list is walked from its end, and each element also found in the second is appended
  // to what the result already holds. Both e[0] are kept though the second list has only one, and
  // null matches null.
  const PList first = Of({e[0], e[1], e[2], e[0], nullptr});
  const PList second = Of({e[2], e[0], nullptr});
  PList result = Of({e[4]});
  PList::Intersection(first, second, result);
  EXPECT_EQ(Held(result), (std::vector<VORIRshParameter*>{e[4], nullptr, e[0], e[2], e[0]}));
  PList whole;
  // Given the same list twice, the result is a copy in forward order, not reversed.
  PList::Intersection(first, first, whole);
  EXPECT_EQ(Held(whole), Held(first));
  PList intoFirst = first;
  // The result is also the first operand: its five elements stay and the four matches follow, so
  // the appended ones must not be walked in turn.
  PList::Intersection(intoFirst, second, intoFirst);
  EXPECT_EQ(Held(intoFirst), (std::vector<VORIRshParameter*>{e[0], e[1], e[2], e[0], nullptr,
                                                             nullptr, e[0], e[2], e[0]}));
}

TEST_F(PointerList, ThePrivateListBehavesAlike) {
  VORListPtrVORIRshParameterPrivate list;
  MortalObject& object = objects.Make();
  list.Append(PP(object));
  list.Append(PP(object));
  EXPECT_EQ(list.RemoveDuplicates(), 1);
  EXPECT_EQ(list[1], PP(object));
  EXPECT_EQ(object.AddRefCount(), 0);
}

#if defined(VORRSH_STANDIN_RUNTIME)
// The stand-in collection's own messages for positions outside it.
TEST_F(PointerList, PositionsOutsideTheListAreFatal) {
  // With one element, 2 is the first position outside for removal, but insertion still accepts 2
  // and fails from 3 on.
  PList list = Of({e[0]});
  EXPECT_DEATH(list.RemovePosition(2), Literal("AssertionFailed:iPos > 0 && iPos <= _Size"));
  EXPECT_DEATH(list.InsertAt(3, e[1]), Literal("AssertionFailed:iPos >= 1 && iPos <= _Size+1"));
  EXPECT_DEATH(list.Swap(1, 0), Literal("iPos2 > 0 && iPos2 <= _Size"));
}
#endif

}  // namespace
}  // namespace listtest
