// The handle value lists: storage modes and growth, insertion and removal, identity, the
// algorithms over lists, references, and the fatal checks.
#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace listtest {
namespace {

using List = VORListValVORIRshParameter_var;
using H = VORIRshParameter_var;

// Both lists, for the cases that hold for either element type.
struct ParameterKind {
  using Itf = VORIRshParameter;
  using List = VORListValVORIRshParameter_var;
  using Handle = VORIRshParameter_var;
  // Each kind reaches one fake object through its own interface, so a typed test can call
  // `Kind::Of` and stay the same for both lists.
  static VORIRshParameter* Of(vortest::FakeObject& iObject) { return P(iObject); }
  // The source unit that a fatal check of this list has to name. It differs per list, which is why
  // it belongs to the kind and is not a constant in the tests.
  static const std::string& Unit() { return kParameterUnit; }
};
struct PrivateKind {
  using Itf = VORIRshParameterPrivate;
  using List = VORListValVORIRshParameterPrivate_var;
  using Handle = VORIRshParameterPrivate_var;
  static VORIRshParameterPrivate* Of(vortest::FakeObject& iObject) { return PP(iObject); }
  static const std::string& Unit() { return kParameterPrivateUnit; }
};

// Fixture for the typed tests. Members of this dependent base are reached as `this->objects` in
// the test bodies, because unqualified names are not looked up in it.
template <class Kind>
class BothLists : public testing::Test {
protected:
  // Runs after the test body has returned, when its local lists and handles are already destroyed.
  // A sum other than zero therefore means a reference was taken and not given back, or given back
  // too often.
  void TearDown() override { EXPECT_EQ(objects.Refs(), 0); }
  Objects objects;
};
using Kinds = testing::Types<ParameterKind, PrivateKind>;
TYPED_TEST_SUITE(BothLists, Kinds);

TYPED_TEST(BothLists, AppendDoublesTheSlotsFromTheInlineOne) {
  using Kind = TypeParam;
  typename Kind::List list;
  EXPECT_TRUE(IsInline(list));
  EXPECT_EQ(CapacityOf(list), 1);
  // Capacity after each append. The first element fits the inline slot; the 2nd, 3rd, 5th and 9th
  // find the list full and double it (1 to 2, 2 to 4, 4 to 8, 8 to 16), and the others use spare
  // slots.
  const int expected[] = {1, 2, 4, 4, 8, 8, 8, 8, 16};
  std::vector<VORBaseUnknown*> appended;
  for (int capacity : expected) {
    auto* element = Kind::Of(this->objects.Make());
    // The temporary handle dies at the end of this statement, so only the list's own reference
    // stays. That makes the final count 9 for nine elements.
    list.Append(typename Kind::Handle(element));
    appended.push_back(element);
    EXPECT_EQ(CapacityOf(list), capacity) << "after " << list.Size() << " elements";
    // One element is the only size here that fits the inline slot. From the second append on, the
    // elements must live in a separate block.
    EXPECT_EQ(IsInline(list), list.Size() == 1);
  }
  EXPECT_EQ(Held(list), appended);
  EXPECT_EQ(this->objects.Refs(), 9);
}

// `EXPECT_DEATH` runs its statement in a child process, so the failing calls leave this process's
// list with its one element, and each check starts from the same state.
TYPED_TEST(BothLists, FailedChecksNameTheListsSourceUnit) {
  using Kind = TypeParam;
  typename Kind::List list;
  list.Append(typename Kind::Handle(Kind::Of(this->objects.Make())));
  EXPECT_DEATH(list[2], FatalLine("AssertionFailed:iPos > 0 && iPos <= _Size", Kind::Unit()));
  // With one element the permitted insertion positions are 1 and 2, the second meaning behind the
  // last. Position 3 is the first one refused.
  EXPECT_DEATH(list.InsertAt(3, typename Kind::Handle()),
               FatalLine("AssertionFailed:iPos >= 1 && iPos <= _Size+1", Kind::Unit()));
  // Position 1 is valid and 2 is not, so the check has to look at the second argument as well.
  EXPECT_DEATH(
      list.Swap(1, 2),
      FatalLine("AssertionFailed:iPos1 > 0 && iPos1 <= _Size && iPos2 > 0 && iPos2 <= _Size",
                Kind::Unit()));
}

TYPED_TEST(BothLists, ElementsAreComparedByIdentity) {
  using Kind = TypeParam;
  vortest::FakeObject& object = this->objects.Make();
  auto* second = static_cast<typename Kind::Itf*>(&object.template Serve<typename Kind::Itf>());
  // If both pointers were equal, a plain pointer comparison would pass the rest of the test too,
  // and it would prove nothing about identity.
  ASSERT_NE(second, Kind::Of(object));
  typename Kind::List list;
  list.Append(typename Kind::Handle(Kind::Of(this->objects.Make())));
  // Placed second, behind an unrelated object, so that the expected position 2 cannot come from
  // simply taking the first element.
  list.Append(typename Kind::Handle(Kind::Of(object)));
  // Holds the object by a pointer the list has never seen. Locating, counting and removing must
  // still treat it as the element at position 2.
  const typename Kind::Handle other(second);
  EXPECT_EQ(list.Locate(other), 2);
  EXPECT_EQ(list.NbOccur(other), 1);
  EXPECT_EQ(list.RemoveValue(other), 2);
  EXPECT_EQ(list.Size(), 1);
}

class HandleList : public testing::Test {
protected:
  // Same rule as in `BothLists`: by now every local list and handle is gone, so no counted
  // reference may remain.
  void TearDown() override { EXPECT_EQ(objects.Refs(), 0); }
  /// `iCount` new parameters.
  std::vector<VORIRshParameter*> Make(int iCount) {
    std::vector<VORIRshParameter*> made;
    made.reserve(static_cast<std::size_t>(iCount));
    // The raw pointers carry no counted reference. `objects.Refs()` thus shows only what lists and
    // handles hold, and tests can compare it with exact numbers.
    for (int i = 0; i < iCount; ++i) made.push_back(P(objects.Make()));
    return made;
  }
  // Converts each pointer to the base type in which `Held` reports elements, so the two vectors
  // can be compared directly. Null pointers stay null and stand for empty elements.
  static std::vector<VORBaseUnknown*> AsHeld(const std::vector<VORIRshParameter*>& iPointers) {
    return {iPointers.begin(), iPointers.end()};
  }
  Objects objects;
};

// Construction ---------------------------------------------------------------------------------

struct ConstructionCase {
  // Passed to the constructor as it is; zero and negative values are permitted.
  int InitialCapacity;
  // The slots the list must really have, where 1 means the inline slot.
  int Capacity;
};
class Construction : public HandleList, public testing::WithParamInterface<ConstructionCase> {};

TEST_P(Construction, StartsEmptyInlineOrWithZeroedSlots) {
  // Both constructors must give the same state; the second argument, 7, must not show in any of
  // the checks. The lists are tested as constructed, since a copy of an empty list has only the
  // inline slot, whatever the capacity of its source.
  for (const List& list : {List(GetParam().InitialCapacity), List(GetParam().InitialCapacity, 7)}) {
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(CapacityOf(list), GetParam().Capacity);
    EXPECT_EQ(IsInline(list), GetParam().Capacity == 1);
    // Looks at the raw slots, past the size, because unused slots must read as empty handles and
    // not as leftover memory.
    for (int i = 0; i < GetParam().Capacity; ++i) EXPECT_FALSE(list.Storage()[i]);
  }
}
// -3, 0 and 1 all end at the single inline slot; from 2 on, the capacity is exactly the number
// asked for, with no rounding (5 stays 5).
INSTANTIATE_TEST_SUITE_P(Capacities, Construction,
                         testing::Values(ConstructionCase{-3, 1}, ConstructionCase{0, 1},
                                         ConstructionCase{1, 1}, ConstructionCase{2, 2},
                                         ConstructionCase{5, 5}));

// Checks the raw fields and not only the accessors: a new list has size 0, capacity 1, a null
// inline field and a storage pointer equal to what `Storage()` returns.
TEST_F(HandleList, DefaultListHasTheExactFieldLayout) {
  List list;
  const ListFields fields = FieldsOf(list);
  EXPECT_EQ(fields.Size, 0);
  EXPECT_EQ(fields.Capacity, 1);
  EXPECT_EQ(fields.Inline, nullptr);
  EXPECT_EQ(fields.Storage, static_cast<void*>(list.Storage()));
  EXPECT_TRUE(IsInline(list));
}

TEST_F(HandleList, CopyHasExactlyAsManySlotsAndOneMoreReferenceEach) {
  const auto elements = Make(3);
  // Eight slots for three elements, so that a copy that took over the capacity would be told apart
  // from one that takes the size.
  List source(8);
  Fill(source, elements);
  {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
    List copy(source);
    // Three slots for three elements, not the source's eight.
    EXPECT_EQ(CapacityOf(copy), 3);
    EXPECT_EQ(Held(copy), AsHeld(elements));
    // Three references from the source and three from the copy. The second copy below adds three
    // more, and the end of the block gives back all six.
    EXPECT_EQ(objects.Refs(), 6);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
    List second(copy);
    EXPECT_EQ(objects.Refs(), 9);
  }
  EXPECT_EQ(objects.Refs(), 3);
  List single;
  single.Append(H(elements[0]));
  const List singleCopy(single);
  // A copy of one element needs a single slot and so goes inline.
  EXPECT_TRUE(IsInline(singleCopy));
  EXPECT_EQ(Held(singleCopy), AsHeld({elements[0]}));
  const List six(6);
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
  const List emptyCopy(six);
  // The six spare slots of the source are not copied: no elements means the inline slot is enough.
  EXPECT_TRUE(IsInline(emptyCopy));
}

TEST_F(HandleList, CopyAndDestructionCountEachElementOnceAtEverySize) {
  // Sizes on both sides of the distance at which the loops ask for objects further on, with an
  // empty element at the front, in the middle and at the back.
  for (int size : {2, 7, 8, 9, 16, 17, 40}) {
    SCOPED_TRACE(size);
    std::vector<vortest::FakeObject*> made;
    std::vector<VORIRshParameter*> elements;
    for (int i = 0; i < size; ++i) {
      // Size 2 gets no empty elements, as front, middle and back would cover both positions and
      // leave nothing to count. At size 7 the empty ones are at indexes 0, 3 and 6.
      const bool empty = size > 2 && (i == 0 || i == size / 2 || i == size - 1);
      made.push_back(empty ? nullptr : &objects.Make());
      elements.push_back(empty ? nullptr : P(*made.back()));
    }
    List source;
    Fill(source, elements);
    // Counts per object and not in total, so that an element counted twice cannot hide another one
    // that was skipped. Empty elements are entered as 0.
    const auto refsOfEach = [&made] {
      std::vector<long> refs(made.size());
      for (std::size_t i = 0; i < made.size(); ++i) refs[i] = made[i] ? made[i]->Refs() : 0;
      return refs;
    };
    const std::vector<long> before = refsOfEach();
    {
      // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
      const List copy(source);
      EXPECT_EQ(Held(copy), AsHeld(elements));
      // Each object occurs once in the source, so the copy must add exactly one reference to each:
      // twice the count before. The zeros of empty elements stay zero.
      std::vector<long> doubled = before;
      for (long& refs : doubled) refs *= 2;
      EXPECT_EQ(refsOfEach(), doubled);
    }
    // After the copy is gone, each object must be back at its own earlier count, which shows that
    // destruction visits every slot once.
    EXPECT_EQ(refsOfEach(), before);
  }
}

TEST_F(HandleList, DestructionGivesEveryReferenceBack) {
  const auto elements = Make(5);
  {
    List list;
    Fill(list, elements);
    // A sixth, empty element: it holds no reference, so the count below stays 5, and the
    // destructor has to pass over it.
    list.Append(H());
    EXPECT_EQ(objects.Refs(), 5);
  }
  EXPECT_EQ(objects.Refs(), 0);
}

// Growth to exact sizes ------------------------------------------------------------------------

struct GrowthCase {
  const char* Name;
  // Given to the constructor before filling. Filling may grow the list further by doubling.
  int InitialCapacity;
  // How many of the twelve elements are in the list before the operation, taken from the front.
  int InitialSize;
  // Gets the list and all twelve elements. The cases take new elements from index 5 or 9, beyond
  // those the list already holds in these cases.
  std::function<void(List&, const std::vector<VORIRshParameter*>&)> Operation;
  int Size;
  int Capacity;
};
// GoogleTest finds this by argument lookup and prints the case by name; otherwise it would dump
// the bytes of the struct.
void PrintTo(const GrowthCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }
class Growth : public HandleList, public testing::WithParamInterface<GrowthCase> {};

TEST_P(Growth, ReachesTheStatedCapacity) {
  const auto elements = Make(12);
  List list(GetParam().InitialCapacity);
  // Filling appends one by one, so from capacity 1 six elements lead to 8 slots. This is the
  // starting point of several cases.
  Fill(list,
       std::vector<VORIRshParameter*>(elements.begin(), elements.begin() + GetParam().InitialSize));
  GetParam().Operation(list, elements);
  EXPECT_EQ(list.Size(), GetParam().Size);
  EXPECT_EQ(CapacityOf(list), GetParam().Capacity);
  EXPECT_EQ(IsInline(list), GetParam().Capacity == 1);
  // Slots behind the last element must be empty after growth, shrinking and removal alike; a
  // handle left there would still hold a reference.
  for (int i = list.Size(); i < CapacityOf(list); ++i) EXPECT_FALSE(list.Storage()[i]) << i;
}

// Builds a list from `iCount` elements starting at the 0-based index `iFrom`. There is no range
// check: the caller keeps `iFrom + iCount` within the vector, as 5 + 3 is within 12.
List ListOf(const std::vector<VORIRshParameter*>& iElements, int iFrom, int iCount) {
  List list;
  for (int i = 0; i < iCount; ++i) list.Append(H(iElements[iFrom + i]));
  return list;
}

// Two ways of growing are told apart here. Inserting one element into a full list doubles it (4 to
// 8), while appending a list, `Size`, `Max` and assignment grow to exactly what is needed: 2 + 3
// gives 5, and a list of 3 appended to itself gives 6. Capacity falls only with `ReleaseMemory` or
// when a list is removed from itself; both return to the inline slot. An unlisted `MemoryHandling`
// value acts like `KeepMemory`.
INSTANTIATE_TEST_SUITE_P(
    Cases, Growth,
    testing::Values(
        GrowthCase{"AppendListToExactSum", 1, 2,
                   [](List& l, const auto& e) { l.Append(ListOf(e, 5, 3)); }, 5, 5},
        GrowthCase{"AppendListWithinCapacity", 8, 2,
                   [](List& l, const auto& e) { l.Append(ListOf(e, 5, 3)); }, 5, 8},
        GrowthCase{"AppendItselfDoubles", 1, 3, [](List& l, const auto&) { l.Append(l); }, 6, 6},
        GrowthCase{"SizeToExactlyN", 1, 1, [](List& l, const auto&) { l.Size(7); }, 7, 7},
        GrowthCase{"SizeDownKeepsCapacity", 8, 6, [](List& l, const auto&) { l.Size(2); }, 2, 8},
        GrowthCase{"MaxToExactlyN", 1, 1, [](List& l, const auto&) { l.Max(5); }, 1, 5},
        GrowthCase{"MaxNeverShrinks", 8, 3, [](List& l, const auto&) { l.Max(4); }, 3, 8},
        GrowthCase{"AssignExactSourceSize", 1, 1,
                   [](List& l, const auto& e) { l = ListOf(e, 5, 3); }, 3, 3},
        GrowthCase{"AssignWithinCapacity", 8, 6,
                   [](List& l, const auto& e) { l = ListOf(e, 5, 3); }, 3, 8},
        GrowthCase{"AssignSingleIntoInline", 1, 0,
                   [](List& l, const auto& e) { l = ListOf(e, 5, 1); }, 1, 1},
        GrowthCase{"InsertIntoFullDoubles", 1, 4,
                   [](List& l, const auto& e) { l.InsertAt(1, H(e[9])); }, 5, 8},
        GrowthCase{"InsertAfterIntoFullDoubles", 1, 2,
                   [](List& l, const auto& e) { l.InsertAfter(1, H(e[9])); }, 3, 4},
        GrowthCase{"RemoveAllReleaseMemoryReturnsInline", 1, 6,
                   [](List& l, const auto&) { l.RemoveAll(VORCollec::ReleaseMemory); }, 0, 1},
        GrowthCase{"RemoveAllKeepMemoryKeepsSlots", 1, 6,
                   [](List& l, const auto&) { l.RemoveAll(VORCollec::KeepMemory); }, 0, 8},
        GrowthCase{
            "RemoveAllOtherValueKeepsSlots", 1, 6,
            [](List& l, const auto&) { l.RemoveAll(static_cast<VORCollec::MemoryHandling>(7)); }, 0,
            8},
        GrowthCase{"RemoveItselfReturnsInline", 1, 6,
                   [](List& l, const auto&) { EXPECT_EQ(l.Remove(l), 6); }, 0, 1},
        GrowthCase{"RemovePositionNeverShrinks", 1, 5,
                   [](List& l, const auto&) {
                     while (l.Size()) l.RemovePosition(1);
                   },
                   0, 8}),
    [](const auto& tested) { return std::string(tested.param.Name); });

TEST_F(HandleList, SizeFillsNewPositionsWithTheFillerOrLeavesThemEmpty) {
  const auto elements = Make(3);
  List list;
  Fill(list, elements);
  const H filler(elements[1]);
  // Grows from 3 to 5, so positions 4 and 5 each take their own reference to the filler's object.
  list.Size(5, &filler);
  EXPECT_EQ(Held(list), AsHeld({elements[0], elements[1], elements[2], elements[1], elements[1]}));
  const H empty;
  // A filler that is itself empty and no filler at all, as in the next call, must give the same
  // result: positions 6 to 8 are empty.
  list.Size(7, &empty);
  list.Size(8);
  EXPECT_EQ(list.Size(), 8);
  for (int p = 6; p <= 8; ++p) EXPECT_FALSE(list[p]);
  EXPECT_EQ(objects.Refs(), 6);  // 3 + filler handle + 2 filled positions
  list.Size(2);                  // gives back the dropped elements' references
  // Positions 1 and 2, plus the `filler` handle, which is still alive.
  EXPECT_EQ(objects.Refs(), 3);
  // Asking for the current size changes nothing.
  list.Size(2);
  EXPECT_EQ(list.Size(), 2);
}

// Insertion ------------------------------------------------------------------------------------

struct InsertCase {
  int InitialSize;  // capacities 1, 2, 4: sizes 1, 2 and 4 are full, 3 is not
  // 1-based position at which the new element must end up; size + 1 means behind the last.
  int Position;
};
class Insertion : public HandleList, public testing::WithParamInterface<InsertCase> {};

TEST_P(Insertion, PlacesTheElementAndShiftsTheRest) {
  // One element more than the list starts with: the last one is kept back and becomes the one
  // inserted.
  const auto elements = Make(GetParam().InitialSize + 1);
  const std::vector<VORIRshParameter*> initial(elements.begin(), elements.end() - 1);
  // `InsertAfter(p - 1)` must do the same as `InsertAt(p)`. For position 1 this means inserting
  // after 0, which is valid.
  for (bool after : {false, true}) {
    List list;
    Fill(list, initial);
    if (after)
      list.InsertAfter(GetParam().Position - 1, H(elements.back()));
    else
      list.InsertAt(GetParam().Position, H(elements.back()));
    auto expected = AsHeld(initial);
    // The same insertion done on a plain vector serves as the model; the subtraction turns the
    // 1-based position into an iterator offset.
    expected.insert(expected.begin() + (GetParam().Position - 1), elements.back());
    EXPECT_EQ(Held(list), expected);
    for (int i = list.Size(); i < CapacityOf(list); ++i) EXPECT_FALSE(list.Storage()[i]);
  }
}
// Front and back for every size from 0 to 4, and a middle position where there is one. Sizes 1, 2
// and 4 have to grow while inserting, sizes 0 and 3 only use a free slot.
INSTANTIATE_TEST_SUITE_P(BothEndsAndMiddle, Insertion,
                         testing::Values(InsertCase{0, 1}, InsertCase{1, 1}, InsertCase{1, 2},
                                         InsertCase{2, 1}, InsertCase{2, 2}, InsertCase{2, 3},
                                         InsertCase{3, 1}, InsertCase{3, 2}, InsertCase{3, 4},
                                         InsertCase{4, 1}, InsertCase{4, 3}, InsertCase{4, 5}));

TEST_F(HandleList, ReplaceAndSwap) {
  const auto elements = Make(4);
  List list;
  Fill(list, std::vector<VORIRshParameter*>(elements.begin(), elements.begin() + 3));
  list.Replace(2, H(elements[3]));
  EXPECT_EQ(Held(list), AsHeld({elements[0], elements[3], elements[2]}));
  // The reference to `elements[1]` was given back and one to `elements[3]` taken, so the sum stays
  // 3.
  EXPECT_EQ(objects.Refs(), 3);
  // Replacing by an empty handle keeps the position but drops its reference, which lowers the sum
  // to 2.
  list.Replace(1, H());
  EXPECT_EQ(objects.Refs(), 2);
  // Holds the number of queries so far, despite its name. Swapping must not ask the objects
  // anything.
  const long addRefs = objects.Queries();
  list.Swap(2, 3);
  // Swapping a position with itself is permitted and must leave the element in place.
  list.Swap(3, 3);
  EXPECT_EQ(Held(list), AsHeld({nullptr, elements[2], elements[3]}));
  EXPECT_EQ(objects.Queries(), addRefs);
  EXPECT_EQ(objects.Refs(), 2);
}

// Arguments that live in the list ---------------------------------------------------------------

struct AliasCase {
  const char* Name;
  int InitialSize;
  // Calls the list with a reference to one of its own slots. Growing replaces the block that slot
  // is in, and shifting overwrites it, so the operation must secure the value first.
  std::function<void(List&)> Operation;
  std::vector<int> Expected;  // positions of the initial elements, 1-based
  int Leaving = 0;            // elements that leave the list, losing their last reference
};
void PrintTo(const AliasCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }
class ArgumentInTheList : public HandleList, public testing::WithParamInterface<AliasCase> {};

TEST_P(ArgumentInTheList, WorksWithAndWithoutGrowth) {
  // Raw pointers only: the list will hold the sole references. If an operation lets go of an
  // element too early, even for a moment, the object's count reaches zero and is recorded as a
  // death.
  const auto elements = Make(GetParam().InitialSize);
  std::vector<VORBaseUnknown*> expected;
  {
    List list;
    Fill(list, elements);
    GetParam().Operation(list);
    for (int p : GetParam().Expected) expected.push_back(elements[p - 1]);
    EXPECT_EQ(Held(list), expected);
    // None of these cases leaves an empty element, so each position accounts for one reference,
    // repeats included.
    EXPECT_EQ(objects.Refs(), list.Size());
    // The right final contents are not enough: an element could have been dropped and taken up
    // again on the way. Only elements that really leave the list may have lost their last
    // reference.
    EXPECT_EQ(objects.Deaths(), GetParam().Leaving)
        << "an element lost its last reference while in use";
  }
}

// Sizes 1, 2 and 4 are full, so appending or inserting replaces the block that the argument refers
// to. Size 3 has a spare slot, so the elements shift in place: with `InsertAt(1, l[3])` the
// referenced slot itself is overwritten, yet the result must be 3, 1, 2, 3. Replacing position 1
// by `l[3]` drops the first element for good, hence its one death.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArgumentInTheList,
    testing::Values(
        AliasCase{"AppendFirstToFull", 4, [](List& l) { l.Append(l[1]); }, {1, 2, 3, 4, 1}},
        AliasCase{"AppendLastToFull", 2, [](List& l) { l.Append(l[2]); }, {1, 2, 2}},
        AliasCase{"AppendInlineToFull", 1, [](List& l) { l.Append(l[1]); }, {1, 1}},
        AliasCase{"AppendNotFull", 3, [](List& l) { l.Append(l[1]); }, {1, 2, 3, 1}},
        AliasCase{"InsertLastAtFrontOfFull",
                  4,
                  [](List& l) { l.InsertAt(1, l[l.Size()]); },
                  {4, 1, 2, 3, 4}},
        AliasCase{"InsertLastAtFrontNotFull",
                  3,
                  [](List& l) { l.InsertAt(1, l[l.Size()]); },
                  {3, 1, 2, 3}},
        AliasCase{"InsertFirstInMiddleOfFull", 2, [](List& l) { l.InsertAt(2, l[1]); }, {1, 1, 2}},
        AliasCase{
            "InsertAfterSecondOfFull", 4, [](List& l) { l.InsertAfter(0, l[2]); }, {2, 1, 2, 3, 4}},
        AliasCase{"ReplaceWithItself", 3, [](List& l) { l.Replace(2, l[2]); }, {1, 2, 3}},
        AliasCase{"ReplaceWithAnother", 3, [](List& l) { l.Replace(1, l[3]); }, {3, 2, 3}, 1},
        AliasCase{"SizeFilledWithAnElementGrowing",
                  2,
                  [](List& l) { l.Size(5, &l[2]); },
                  {1, 2, 2, 2, 2}},
        AliasCase{
            "SizeFilledWithAnElementInPlace", 3, [](List& l) { l.Size(4, &l[1]); }, {1, 2, 3, 1}},
        AliasCase{"RemoveValueOfAnElement",
                  3,
                  [](List& l) { EXPECT_EQ(l.RemoveValue(l[2]), 2); },
                  {1, 3},
                  1},
        AliasCase{"LocateAndCountAnElement",
                  3,
                  [](List& l) {
                    // The searched handle is a slot of the list being searched; looking it up must
                    // neither change the list nor release anything.
                    EXPECT_EQ(l.Locate(l[3]), 3);
                    EXPECT_EQ(l.NbOccur(l[1]), 1);
                  },
                  {1, 2, 3}}),
    [](const auto& tested) { return std::string(tested.param.Name); });

TEST_F(HandleList, ReplacingAnElementByItselfKeepsItsReferenceCount) {
  MortalObject& object = objects.Make();
  List list;
  list.Append(H(P(objects.Make())));
  list.Append(H(P(object)));
  EXPECT_EQ(object.Refs(), 1);  // the list's reference only
  // Old and new value are the same slot with a count of 1. Releasing the old value before taking
  // the new one would bring the count to zero.
  list.Replace(2, list[2]);
  EXPECT_EQ(object.Refs(), 1);
  // The count alone could be back at 1 after touching zero; this shows that it never did.
  EXPECT_EQ(object.Deaths, 0);
  EXPECT_EQ(list[2].Get(), P(object));
}

// Search ---------------------------------------------------------------------------------------

TEST_F(HandleList, LocatePastTheEndAsksNothing) {
  const auto elements = Make(3);
  List list;
  Fill(list, elements);
  // Taken after filling, so that only what `Locate` asks is compared.
  const long queries = objects.Queries();
  // Position 4 is the first behind three elements. With no slot to visit, not even the searched
  // handle may be asked for its identity.
  EXPECT_EQ(list.Locate(H(elements[0]), 4), 0);
  EXPECT_EQ(list.Locate(H(elements[0]), 100), 0);
  EXPECT_EQ(objects.Queries(), queries);
}

TEST_F(HandleList, LocateFromAStartPosition) {
  const auto elements = Make(2);
  List list;
  Fill(list, {elements[0], elements[1], elements[0]});
  const H first(elements[0]);
  EXPECT_EQ(list.Locate(first, 1), 1);
  // The start position itself is included in the search: from 2 the match at 1 is passed over and
  // the one at 3 is found.
  EXPECT_EQ(list.Locate(first, 2), 3);
  // Starts below 1 are treated as 1 and do not fail a check, unlike positions given to
  // `operator[]`.
  EXPECT_EQ(list.Locate(first, 0), 1);
  EXPECT_EQ(list.Locate(first, -5), 1);
  EXPECT_EQ(list.Locate(H(P(objects.Make()))), 0);
  EXPECT_EQ(list.NbOccur(first), 2);
}

TEST_F(HandleList, SearchAsksEachVisitedSlotAnew) {
  const auto elements = Make(3);
  List list;
  Fill(list, elements);
  // The last element is searched for, so that each search has to visit all three slots.
  const H last(elements[2]);
  const long before = objects.Queries();
  list.Locate(last);
  list.Locate(last);
  // (1 handle + 3 slots) x 2 searches = 8. Identities are not remembered from one call to the
  // next.
  EXPECT_EQ(objects.Queries() - before, 2 * 4);  // the handle and three slots, each time
}

TEST_F(HandleList, AnEmptyHandleFindsTheFirstEmptyOrAnonymousElement) {
  const auto elements = Make(2);
  // An object that gives no identity when asked. In comparisons by identity it therefore equals an
  // empty handle.
  VORIRshParameter* anonymous = objects.MakeAnonymous();
  List list;
  Fill(list, {elements[0], anonymous, elements[1]});
  list.Append(H());
  EXPECT_EQ(list.Locate(H()), 2);
  // The list is element, anonymous, element, empty. From position 3 the anonymous one is already
  // passed, so the empty one at 4 is found.
  EXPECT_EQ(list.Locate(H(), 3), 4);
  EXPECT_EQ(list.NbOccur(H()), 2);
  EXPECT_EQ(list.Locate(H(anonymous)), 2);  // no identity: the null one
}

TEST_F(HandleList, RemoveValueTakesOnlyTheFirstOccurrence) {
  const auto elements = Make(3);
  List list;
  Fill(list, {elements[0], elements[1], elements[0]});
  // The return value is the 1-based position from which the element was removed, and 0 below means
  // that nothing matched and the list is unchanged.
  EXPECT_EQ(list.RemoveValue(H(elements[0])), 1);
  EXPECT_EQ(Held(list), AsHeld({elements[1], elements[0]}));
  EXPECT_EQ(list.RemoveValue(H(elements[2])), 0);
  EXPECT_EQ(Held(list), AsHeld({elements[1], elements[0]}));
  EXPECT_EQ(objects.Refs(), 2);
}

// Removal --------------------------------------------------------------------------------------

TEST_F(HandleList, RemovePositionGivesBackTheReferenceAndEmptiesTheLastSlot) {
  const auto elements = Make(4);
  List list;
  Fill(list, elements);
  list.RemovePosition(2);
  EXPECT_EQ(Held(list), AsHeld({elements[0], elements[2], elements[3]}));
  // The elements behind position 2 moved forward by one. The slot they left must be emptied, or it
  // would stay a second handle to the last element.
  EXPECT_FALSE(list.Storage()[3]);
  EXPECT_EQ(objects.Refs(), 3);
}

TEST_F(HandleList, RemoveTakesTheFirstOccurrenceOfEachElementOfTheOther) {
  const auto e = Make(4);
  List list;
  Fill(list, {e[0], e[1], e[0], e[2], e[1]});
  List other;
  Fill(other, {e[1], e[3], e[1], e[1]});
  // Each element of the other list removes one occurrence. The first `e[1]` takes position 2,
  // `e[3]` finds nothing, the second `e[1]` takes the remaining one, and the third finds none
  // left: 2 removed.
  EXPECT_EQ(list.Remove(other), 2);
  EXPECT_EQ(Held(list), AsHeld({e[0], e[0], e[2]}));
}

TEST_F(HandleList, RemoveNullsRemovesEmptyAndAnonymousElements) {
  const auto e = Make(2);
  VORIRshParameter* anonymous = objects.MakeAnonymous();
  List list;
  Fill(list, {e[0], anonymous});
  list.Append(H());
  list.Append(H());
  // Filling appends to what is there, giving element, anonymous, empty, empty, element, anonymous.
  // The neighbouring nulls would reveal a loop that skips the element following a removed one.
  Fill(list, {e[1], anonymous});
  EXPECT_EQ(list.RemoveNulls(), 4);
  EXPECT_EQ(Held(list), AsHeld({e[0], e[1]}));
  EXPECT_EQ(objects.Refs(), 2);

  List empties;
  for (int i = 0; i < 5; ++i) empties.Append(H());
  // Nothing but nulls: the list must end empty and report all five.
  EXPECT_EQ(empties.RemoveNulls(), 5);
  EXPECT_EQ(empties.Size(), 0);
}

// Duplicates -----------------------------------------------------------------------------------

TEST_F(HandleList, RemoveDuplicatesKeepsFirstOccurrencesAndEmptyElements) {
  const auto e = Make(2);
  List list;
  Fill(list, {e[0], e[1], e[0]});
  list.Append(H());
  list.Append(H(e[1]));
  list.Append(H());
  // The repeats are positions 3 and 5. The second empty element is not counted as a repeat of the
  // first.
  EXPECT_EQ(list.RemoveDuplicates(), 2);
  EXPECT_EQ(Held(list), AsHeld({e[0], e[1], nullptr, nullptr}));
  // Six appends led to 8 slots, and removing duplicates keeps them; the slots behind the four
  // remaining elements must be empty.
  EXPECT_EQ(CapacityOf(list), 8);
  for (int i = 4; i < 8; ++i) EXPECT_FALSE(list.Storage()[i]);
  EXPECT_EQ(objects.Refs(), 2);
}

TEST_F(HandleList, RemoveDuplicatesAppendsTheRepeatsToTheReceiver) {
  const auto e = Make(3);
  List list, receiver;
  Fill(list, {e[0], e[1], e[0]});
  list.Append(H());
  list.Append(H(e[1]));
  list.Append(H());
  receiver.Append(H(e[2]));
  list.RemoveDuplicates(receiver);
  EXPECT_EQ(Held(list), AsHeld({e[0], e[1], nullptr, nullptr}));
  // Repeats go behind what the receiver already holds, in the order in which they stood in the
  // list.
  EXPECT_EQ(Held(receiver), AsHeld({e[2], e[0], e[1]}));
  // Three elements in 4 slots: the receiver grows by doubling, as with single appends, and not to
  // the exact sum.
  EXPECT_EQ(CapacityOf(receiver), 4);
  // Two references from the list and three from the receiver; the empty elements count for
  // nothing.
  EXPECT_EQ(objects.Refs(), 5);
}

TEST_F(HandleList, RemoveDuplicatesIntoItselfMovesTheRepeatsBehind) {
  const auto e = Make(3);
  List list;
  Fill(list, {e[0], e[1], e[0], e[2], e[1], e[0]});
  // The list is also the receiver. The repeats from positions 3, 5 and 6 move behind the first
  // occurrences, and those appended must not be taken as new repeats in the same run.
  list.RemoveDuplicates(list);
  EXPECT_EQ(Held(list), AsHeld({e[0], e[1], e[2], e[0], e[1], e[0]}));
  // Elements only changed places, so all six references are still there.
  EXPECT_EQ(objects.Refs(), 6);
}

TEST_F(HandleList, RemoveDuplicatesOfAtMostOneElementAsksNothing) {
  List list;
  EXPECT_EQ(list.RemoveDuplicates(), 0);
  list.Append(H(P(objects.Make())));
  // With one element there is nothing to compare, so neither form may ask it for its identity.
  const long queries = objects.Queries();
  EXPECT_EQ(list.RemoveDuplicates(), 0);
  List receiver;
  list.RemoveDuplicates(receiver);
  EXPECT_EQ(objects.Queries(), queries);
  EXPECT_EQ(receiver.Size(), 0);
  EXPECT_EQ(list.Size(), 1);
}

TEST_F(HandleList, RemoveDuplicatesTreatsDifferentPointersToOneObjectAsOne) {
  MortalObject& object = objects.Make();
  auto* second = static_cast<VORIRshParameter*>(&object.Serve<VORIRshParameter>());
  VORIRshParameter* anonymous = objects.MakeAnonymous();
  List list;
  Fill(list, {P(object), anonymous, second, anonymous});
  // `second` is dropped as a repeat of the first element although the pointers differ. The
  // anonymous pointer stays twice although it is the same, because without an identity nothing
  // counts as its repeat.
  EXPECT_EQ(list.RemoveDuplicates(), 1);
  EXPECT_EQ(Held(list), AsHeld({P(object), anonymous, anonymous}));
}

// Intersection ---------------------------------------------------------------------------------

TEST_F(HandleList, IntersectionAppendsCommonElementsLastToFirst) {
  const auto e = Make(4);
  List first, second, result;
  Fill(first, {e[0], e[1], e[2], e[0]});
  Fill(second, {e[2], e[0]});
  result.Append(H(e[3]));
  // The first list is walked from its end: `e[0]`, `e[2]`, then `e[1]` without a match, then
  // `e[0]` again. An element is appended as often as the first list holds it, behind what the
  // result already had.
  List::Intersection(first, second, result);
  EXPECT_EQ(Held(result), AsHeld({e[3], e[0], e[2], e[0]}));

  List abc, ca, r;
  Fill(abc, {e[0], e[1], e[2]});
  Fill(ca, {e[2], e[0]});
  List::Intersection(abc, ca, r);
  EXPECT_EQ(Held(r), AsHeld({e[2], e[0]}));
}

TEST_F(HandleList, IntersectionOfAListWithItselfAppendsAllOfIt) {
  const auto e = Make(2);
  List list, result;
  Fill(list, {e[0], e[1], e[0]});
  list.Append(H());
  List::Intersection(list, list, result);
  // For a list with itself the result has the list's own order, not last to first as with two
  // different lists; the empty element is kept too.
  EXPECT_EQ(Held(result), Held(list));
  // All three arguments are one list. It must double once, from 4 to 8 elements, without reading
  // what it has just appended.
  List::Intersection(list, list, list);
  EXPECT_EQ(Held(list), AsHeld({e[0], e[1], e[0], nullptr, e[0], e[1], e[0], nullptr}));
}

TEST_F(HandleList, IntersectionMatchesEmptyElementsWithEmptyOrAnonymousOnes) {
  const auto e = Make(2);
  VORIRshParameter* anonymous = objects.MakeAnonymous();
  List first, withEmpty, withAnonymous, withNeither, result;
  Fill(first, {e[0]});
  first.Append(H());
  Fill(withEmpty, {e[1]});
  withEmpty.Append(H());
  Fill(withAnonymous, {anonymous});
  Fill(withNeither, {e[1]});
  List::Intersection(first, withEmpty, result);
  EXPECT_EQ(Held(result), AsHeld({nullptr}));
  List::Intersection(first, withAnonymous, result);
  // The empty element matches the anonymous one, and what is appended comes from the first list: a
  // null, not the anonymous pointer.
  EXPECT_EQ(Held(result), AsHeld({nullptr, nullptr}));
  List::Intersection(first, withNeither, result);
  EXPECT_EQ(result.Size(), 2);
  List empty;
  // An empty list on either side adds nothing and leaves the result as it was.
  List::Intersection(first, empty, result);
  List::Intersection(empty, first, result);
  EXPECT_EQ(result.Size(), 2);
}

// Which list receives the result; it may be one of the two inputs.
enum class ResultIs { Separate, First, Second };
class IntersectionInto : public HandleList, public testing::WithParamInterface<ResultIs> {};

TEST_P(IntersectionInto, AppendsTheSameElementsWhicheverListReceivesThem) {
  const auto e = Make(5);
  const std::vector<VORIRshParameter*> firstElements{e[0], e[1], e[2], e[0], e[3]};
  const std::vector<VORIRshParameter*> secondElements{e[3], e[0], e[4]};
  // The first list walked from its end against the second: `e[3]` and `e[0]` match, `e[2]` and
  // `e[1]` do not, the first `e[0]` matches again.
  const std::vector<VORBaseUnknown*> common{e[3], e[0], e[0]};
  List first, second, separate;
  Fill(first, firstElements);
  Fill(second, secondElements);
  // A reference, so that for `First` and `Second` the result really is the input list and grows
  // while it takes part in the intersection.
  List& result = GetParam() == ResultIs::First    ? first
                 : GetParam() == ResultIs::Second ? second
                                                  : separate;
  // The contents before the call, since the common elements must follow them. Elements appended to
  // an input must not count as input.
  const auto before = Held(result);
  List::Intersection(first, second, result);
  auto expected = before;
  expected.insert(expected.end(), common.begin(), common.end());
  EXPECT_EQ(Held(result), expected);
  EXPECT_EQ(objects.Refs(), first.Size() + second.Size() + separate.Size());
}
INSTANTIATE_TEST_SUITE_P(Results, IntersectionInto,
                         testing::Values(ResultIs::Separate, ResultIs::First, ResultIs::Second));

TEST_F(HandleList, IntersectionOfLongListsKeepsTheSameMeaning) {
  // Long enough for the second list's identities to go into a set.
  const auto e = Make(60);
  VORIRshParameter* anonymous = objects.MakeAnonymous();
  List first, second, result;
  for (int i = 0; i < 80; ++i) {
    if (i % 9 == 4)
      first.Append(H());
    else
      first.Append(H(e[(i * 7) % 60]));
  }
  // Multiples of 3 below 60: twenty different objects, each twice. Repeats in the second list must
  // not repeat anything in the result.
  for (int i = 0; i < 40; ++i) second.Append(H(e[(i * 3) % 60]));
  second.Append(H(anonymous));
  List::Intersection(first, second, result);
  std::vector<VORBaseUnknown*> expected;
  // The expected result comes from searching the second list once per element. Empty elements
  // always belong to it here, because the second list ends with an anonymous element.
  for (int p = first.Size(); p >= 1; --p)
    if (!first[p] || second.Locate(first[p])) expected.push_back(first[p].Get());
  EXPECT_EQ(Held(result), expected);
  // Guards against a comparison of two empty results, which would pass without showing anything.
  EXPECT_FALSE(expected.empty());
}

// Shapes of the two lists: which one is shorter decides which is indexed and which streamed, and
// neither may change the result. The first list holds repeats, empty elements and an element
// without identity; the second holds some of the same objects through their other interface
// pointer as well, and in some shapes an empty element or one without identity, which match the
// first list's empty elements.
struct IntersectionShape {
  int First;
  int Second;
  int ResultBefore;  // elements the result holds already
};
// Lets GoogleTest print a shape such as 10x200+3: first size, second size, elements already in the
// result.
std::ostream& operator<<(std::ostream& ioStream, const IntersectionShape& iShape) {
  return ioStream << iShape.First << "x" << iShape.Second << "+" << iShape.ResultBefore;
}
class IntersectionShapes : public HandleList,
                           public testing::WithParamInterface<IntersectionShape> {};

TEST_P(IntersectionShapes, GiveTheWalksResultAndAskEachElementOnce) {
  const IntersectionShape shape = GetParam();
  std::vector<MortalObject*> pool(40);
  // Index steps of 5 reach only eight of these forty objects in the first list, so longer first
  // lists repeat them. Steps of 3 reach all forty in the second.
  for (MortalObject*& object : pool) object = &objects.Make();
  VORIRshParameter* anonymous = objects.MakeAnonymous();
  List first, second, result;
  for (int i = 0; i < shape.First; ++i) {
    if (i % 7 == 3)
      first.Append(H());
    else if (i % 11 == 5)
      first.Append(H(anonymous));
    else
      first.Append(H(P(*pool[static_cast<std::size_t>((i * 5) % 40)])));
  }
  for (int i = 0; i < shape.Second; ++i) {
    MortalObject& object = *pool[static_cast<std::size_t>((i * 3 + 1) % 40)];
    // Every other one through a second pointer to the same object.
    if (i % 2)
      second.Append(H(static_cast<VORIRshParameter*>(&object.Serve<VORIRshParameter>())));
    else
      second.Append(H(P(object)));
  }
  // These add one element to the stated size: 30 becomes 31 with an empty one, and 31 becomes 32
  // with an anonymous one. Sizes such as 40 or 17 get neither, so the first list's nulls find no
  // match there.
  if (shape.Second % 4 == 2) second.Append(H());
  if (shape.Second % 4 == 3) second.Append(H(anonymous));
  const auto extra = Make(shape.ResultBefore);
  for (VORIRshParameter* element : extra) result.Append(H(element));

  // The walk: from the last element of the first list, each one whose identity the second holds.
  std::vector<VORBaseUnknown*> expected = Held(result);
  // A slow model of the walk that leans on `Locate`, which compares identities. It therefore also
  // finds objects held through another pointer, and lets null identities match each other.
  for (int p = first.Size(); p >= 1; --p) {
    bool inSecond = false;
    for (int q = 1; q <= second.Size() && !inSecond; ++q)
      inSecond = first[p].Get() == second[q].Get() || (!first[p] && second.Locate(H()) != 0) ||
                 (first[p] && second.Locate(first[p]) != 0);
    if (inSecond) expected.push_back(first[p].Get());
  }
  // Worked out before the call from the result's present capacity. With 3 elements in 4 slots and
  // 10 expected, it goes 4, 8, 16.
  int capacity = CapacityOf(result);
  while (capacity < static_cast<int>(expected.size())) capacity *= 2;

  long asked = 0;  // queries counted: one per element but the empty and anonymous ones
  for (const List* list : {&first, &second})
    for (int p = 1; p <= list->Size(); ++p)
      asked += (*list)[p] && (*list)[p].Get() != anonymous ? 1 : 0;
  // Read only after the model above has run, because its `Locate` calls ask the objects as well.
  const long queriesBefore = objects.Queries();
  List::Intersection(first, second, result);
  // One query per element, whichever list is longer: identities must be fetched once and kept, not
  // asked again for each comparison.
  EXPECT_EQ(objects.Queries() - queriesBefore, asked);
  EXPECT_EQ(Held(result), expected);
  EXPECT_EQ(CapacityOf(result), capacity) << "grows as appends one at a time do";
  // Every non-empty slot of the three lists holds one reference, the anonymous ones included.
  // Anything above this would be a reference left over from the intersection.
  long held = 0;
  for (const List* list : {&first, &second, &result})
    for (int p = 1; p <= list->Size(); ++p) held += (*list)[p] ? 1 : 0;
  EXPECT_EQ(objects.Refs(), held);
}
// Pairs from far apart in size to equal, in both directions, with close neighbours such as 17 and
// 18. Some results start empty, others already hold elements.
INSTANTIATE_TEST_SUITE_P(FirstShorterLongerOrEqual, IntersectionShapes,
                         testing::Values(IntersectionShape{1, 30, 0}, IntersectionShape{3, 50, 1},
                                         IntersectionShape{10, 200, 3},
                                         IntersectionShape{10, 30, 0}, IntersectionShape{12, 31, 2},
                                         IntersectionShape{30, 1, 0}, IntersectionShape{50, 3, 2},
                                         IntersectionShape{200, 10, 0},
                                         IntersectionShape{40, 40, 1}, IntersectionShape{17, 18, 0},
                                         IntersectionShape{18, 17, 4}));

TEST_F(HandleList, IntersectionAsksEachElementOnce) {
  const auto e = Make(4);
  List first, second, result;
  Fill(first, {e[0], e[1], e[2]});
  Fill(second, {e[2], e[3]});
  const long before = objects.Queries();
  List::Intersection(first, second, result);
  // Three elements and two make five queries. Asking anew for each compared pair would need more.
  EXPECT_EQ(objects.Queries() - before, 5);
}

// Equality and assignment ----------------------------------------------------------------------

TEST_F(HandleList, EqualityComparesHeldPointersInOrder) {
  MortalObject& object = objects.Make();
  auto* second = static_cast<VORIRshParameter*>(&object.Serve<VORIRshParameter>());
  const auto e = Make(2);
  List a, b, c, d;
  Fill(a, {e[0], e[1]});
  Fill(b, {e[0], e[1]});
  Fill(c, {e[0]});
  Fill(d, {e[1], e[0]});
  EXPECT_TRUE(a == a);
  // The results are also compared with 0 and 1, since the operators have to give exactly these
  // values.
  EXPECT_EQ(a != a, 0);
  EXPECT_TRUE(a == b);
  // `c` is a prefix of `a`, so a comparison that stopped at the shorter list would wrongly find
  // them equal.
  EXPECT_EQ(a != c, 1);
  EXPECT_EQ(a == d, 0);
  // Two lists with the same object through different pointers: `Locate` would match them, equality
  // must not.
  List viaFirst, viaSecond;
  Fill(viaFirst, {P(object)});
  Fill(viaSecond, {second});
  EXPECT_EQ(viaFirst == viaSecond, 0);  // equality does not ask for identities
}

TEST_F(HandleList, AssignmentGivesBackThenTakesReferences) {
  const auto e = Make(4);
  List target, source;
  Fill(target, {e[0], e[1]});
  Fill(source, {e[2], e[3], e[2]});
  target = source;
  EXPECT_EQ(Held(target), Held(source));
  // Three references each for source and target; the two that the target held before are given
  // back.
  EXPECT_EQ(objects.Refs(), 6);
  // Self-assignment must not release the elements before copying them, so contents and count stay
  // as they are.
  target = target;
  EXPECT_EQ(Held(target), Held(source));
  EXPECT_EQ(objects.Refs(), 6);
  target = List();
  EXPECT_EQ(target.Size(), 0);
  // Only the source's three references remain once the target is emptied.
  EXPECT_EQ(objects.Refs(), 3);
}

// Sorting and the protected operations -------------------------------------------------------

TEST_F(HandleList, QuickSortPassesPointersToSlots) {
  const auto e = Make(5);
  List list;
  Fill(list, {e[3], e[0], e[4], e[1], e[2]});
  // The comparison gets pointers to the slots, not to the objects, hence `Get()`. `std::less`
  // orders pointers to unrelated objects reliably, which a bare `<` does not promise.
  list.QuickSort([](H* iA, H* iB) {
    return std::less<>()(iA->Get(), iB->Get()) ? -1 : std::less<>()(iB->Get(), iA->Get()) ? 1 : 0;
  });
  auto sorted = AsHeld(e);
  // Objects are not necessarily created in rising address order, so the expectation has to be
  // sorted as well.
  std::sort(sorted.begin(), sorted.end(), std::less<>());
  EXPECT_EQ(Held(list), sorted);
  EXPECT_EQ(objects.Refs(), 5);
}

// Makes the protected storage functions callable from the tests through using-declarations; it
// adds no state or behaviour.
class DerivedList : public List {
public:
  using List::FreeStorage;
  using List::GetImplementationList;
  using List::GetStorage;
};

TEST_F(HandleList, GetImplementationListGivesIdentitiesAndNullsPastTheEnd) {
  MortalObject& object = objects.Make();
  auto* second = static_cast<VORIRshParameter*>(&object.Serve<VORIRshParameter>());
  VORIRshParameter* anonymous = objects.MakeAnonymous();
  DerivedList list;
  Fill(list, {second, anonymous});
  list.Append(H());
  IUnknown** identities = nullptr;
  // Asks for five entries from a list of three: one identity, null for the anonymous and the empty
  // element, and null for the two positions past the end.
  list.GetImplementationList(5, identities);
  ASSERT_NE(identities, nullptr);
  // The identity is the object's `IUnknown` reached through `VORBaseUnknown`, although the list
  // holds the object through `second`.
  EXPECT_EQ(identities[0], static_cast<IUnknown*>(static_cast<VORBaseUnknown*>(&object)));
  for (int k = 1; k < 5; ++k) EXPECT_EQ(identities[k], nullptr) << k;
  // The array belongs to the caller and was made with `new[]`. It must go before the next call,
  // which puts a new array into the same variable.
  delete[] identities;
  list.GetImplementationList(2, identities);
  EXPECT_EQ(identities[0], static_cast<IUnknown*>(static_cast<VORBaseUnknown*>(&object)));
  delete[] identities;
  // The list's own two references; the identities in the arrays carry none.
  EXPECT_EQ(objects.Refs(), 2);
}

TEST_F(HandleList, GetStorageAndFreeStorage) {
  DerivedList list;
  H* block = nullptr;
  list.GetStorage(4, block);
  ASSERT_NE(block, nullptr);
  list.FreeStorage(block);
  // The pointer is passed by reference and set to null, so the repeated call that follows finds
  // nothing to free.
  EXPECT_EQ(block, nullptr);
  list.FreeStorage(block);
  EXPECT_EQ(block, nullptr);
  // The block was separate from the list, whose own storage has not changed.
  EXPECT_TRUE(IsInline(list));
}

// Fatal checks ---------------------------------------------------------------------------------

struct CheckCase {
  const char* Name;
  int Size;
  std::function<void(List&)> Operation;
  // The failed condition as it appears in the fatal line, which tells which check has stopped the
  // call.
  const char* Message;
};
void PrintTo(const CheckCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }
class FatalCheck : public HandleList, public testing::WithParamInterface<CheckCase> {};

// For positions that must hold an element, so an empty list fails it for any position.
constexpr const char* kCheck1 = "AssertionFailed:iPos > 0 && iPos <= _Size";
// For insertion, where one position behind the last element is permitted as well.
constexpr const char* kCheck2 = "AssertionFailed:iPos >= 1 && iPos <= _Size+1";
constexpr const char* kCheck3 =
    "AssertionFailed:iPos1 > 0 && iPos1 <= _Size && iPos2 > 0 && iPos2 <= _Size";

TEST_P(FatalCheck, EndsTheProcessWithTheMessage) {
  const auto elements = Make(GetParam().Size);
  List list;
  Fill(list, elements);
  // The operation ends only the child process in which it runs. The comparison that follows is
  // made on this process's list, which must still hold its elements.
  EXPECT_DEATH(GetParam().Operation(list), FatalLine(GetParam().Message, kParameterUnit));
  EXPECT_EQ(Held(list), AsHeld(elements));
}

// Each limit is missed by one on either side. `InsertAfter` is checked after conversion to an
// insertion position: -1 becomes 0, and 3 in a list of two becomes 4, one more than the permitted
// 3. `Swap(3, 3)` shows that equal positions do not bypass the check, and a negative size has a
// message of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, FatalCheck,
    testing::Values(
        CheckCase{"IndexZero", 2, [](List& l) { l[0]; }, kCheck1},
        CheckCase{"IndexPastEnd", 2, [](List& l) { l[3]; }, kCheck1},
        CheckCase{"ConstIndexZero", 2, [](List& l) { static_cast<const List&>(l)[0]; }, kCheck1},
        CheckCase{"ConstIndexPastEnd", 2, [](List& l) { static_cast<const List&>(l)[3]; }, kCheck1},
        CheckCase{"IndexOfEmpty", 0, [](List& l) { l[1]; }, kCheck1},
        CheckCase{"RemovePositionZero", 2, [](List& l) { l.RemovePosition(0); }, kCheck1},
        CheckCase{"RemovePositionPastEnd", 2, [](List& l) { l.RemovePosition(3); }, kCheck1},
        CheckCase{"RemovePositionOfEmpty", 0, [](List& l) { l.RemovePosition(1); }, kCheck1},
        CheckCase{"ReplaceZero", 2, [](List& l) { l.Replace(0, H()); }, kCheck1},
        CheckCase{"ReplacePastEnd", 2, [](List& l) { l.Replace(3, H()); }, kCheck1},
        CheckCase{"InsertAtZero", 2, [](List& l) { l.InsertAt(0, H()); }, kCheck2},
        CheckCase{"InsertAtTwoPastEnd", 2, [](List& l) { l.InsertAt(4, H()); }, kCheck2},
        CheckCase{"InsertAfterMinusOne", 2, [](List& l) { l.InsertAfter(-1, H()); }, kCheck2},
        CheckCase{"InsertAfterPastEnd", 2, [](List& l) { l.InsertAfter(3, H()); }, kCheck2},
        CheckCase{"SwapFirstOut", 2, [](List& l) { l.Swap(0, 1); }, kCheck3},
        CheckCase{"SwapSecondOut", 2, [](List& l) { l.Swap(1, 3); }, kCheck3},
        CheckCase{"SwapBothOut", 2, [](List& l) { l.Swap(3, 3); }, kCheck3},
        CheckCase{"SwapOnEmpty", 0, [](List& l) { l.Swap(1, 1); }, kCheck3},
        CheckCase{"NegativeSize", 2, [](List& l) { l.Size(-1); }, "AssertionFailed:iSize >= 0"}),
    [](const auto& tested) { return std::string(tested.param.Name); });

}  // namespace
}  // namespace listtest
