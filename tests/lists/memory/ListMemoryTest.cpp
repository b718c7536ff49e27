// The handle lists' memory: lists of at most one element ask for none, and every request that
// fails leaves every list the operation was given exactly as it was.
#include "ListMemoryControl.h"
#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace listtest {
namespace {

using List = VORListValVORIRshParameter_var;
using H = VORIRshParameter_var;

// Inherits the constructors, so World can pass a capacity, and republishes GetImplementationList
// as public, so a case can call it on `w.a`.
class DerivedList : public List {
public:
  using List::GetImplementationList;
  using List::List;
};

// Three lists an operation works on, built from element indices (-1: an empty element).
struct World {
  // Declared before the lists: members go in reverse order, so the lists drop their handles while
  // `objects` still exists.
  Objects objects;
  std::vector<VORIRshParameter*> e;
  DerivedList a, b, r;
  // Only `a` takes a capacity; `b` and `r` start as default lists. Filling them may itself ask for
  // memory, so a test calls Reset after building a World and before the operation it measures.
  World(int iCapacityA, const std::vector<int>& iA, const std::vector<int>& iB,
        const std::vector<int>& iR)
      : a(iCapacityA) {
    // Cycle wraps at this same 40, and the expected counts in GuardedBlocks rest on it: change
    // them together.
    for (int i = 0; i < 40; ++i) e.push_back(P(objects.Make()));
    Put(a, iA);
    Put(b, iB);
    Put(r, iR);
  }
  // Fills by single appends, so a list grows as it would in use: from capacity 1, four elements
  // take it to 2 and then 4 slots. It ends full, and the next append must ask for memory.
  void Put(List& oList, const std::vector<int>& iIndices) {
    for (int i : iIndices) oList.Append(i < 0 ? H() : H(e[i]));
  }
};

// Everything a failed operation must leave as it was.
struct Snapshot {
  std::vector<ListFields> Fields;
  // Raw pointers, so a snapshot holds no reference that would distort the count in Refs.
  std::vector<std::vector<VORBaseUnknown*>> Held;
  long Refs;
  // The lists are visited as a, b, r; the "list 0" to "list 2" of a failure message follow that
  // order.
  explicit Snapshot(const World& iWorld) : Refs(iWorld.objects.Refs()) {
    for (const List* list : {&iWorld.a, &iWorld.b, &iWorld.r}) {
      Fields.push_back(FieldsOf(*list));
      // Qualified because the member Held hides the function of the same name inside this struct.
      Held.push_back(listtest::Held(*list));
    }
  }
  void ExpectSame(const Snapshot& iOther) const {
    for (std::size_t i = 0; i < Fields.size(); ++i) {
      EXPECT_EQ(Fields[i].Size, iOther.Fields[i].Size) << "list " << i;
      EXPECT_EQ(Fields[i].Capacity, iOther.Fields[i].Capacity) << "list " << i;
      // Comparing the address catches an operation that moved the elements to another block before
      // failing, even if size and contents came out equal.
      EXPECT_EQ(Fields[i].Storage, iOther.Fields[i].Storage) << "list " << i;
      EXPECT_EQ(Held[i], iOther.Held[i]) << "list " << i;
    }
    // Shows a reference leaked or dropped twice, which equal pointers in the lists would not
    // reveal.
    EXPECT_EQ(Refs, iOther.Refs);
  }
};

// The second argument is a count, not an end: Range(10, 25) gives 10 to 34.
std::vector<int> Range(int iFrom, int iCount) {
  std::vector<int> range;
  range.reserve(static_cast<std::size_t>(iCount));
  for (int i = 0; i < iCount; ++i) range.push_back(iFrom + i);
  return range;
}
// `iCount` elements, the objects taken in turn: more elements than objects.
std::vector<int> Cycle(int iCount) {
  std::vector<int> cycle;
  cycle.reserve(static_cast<std::size_t>(iCount));
  // Cycle(100) gives 0 to 39 twice, then 0 to 19, so a list longer than 40 holds repeats.
  for (int i = 0; i < iCount; ++i) cycle.push_back(i % 40);
  return cycle;
}
std::vector<int> Twice(std::vector<int> iIndices) {
  // A vector may not insert a range of its own elements into itself, since growing would
  // invalidate the iterators; hence the copy.
  const std::vector<int> copy = iIndices;
  iIndices.insert(iIndices.end(), copy.begin(), copy.end());
  return iIndices;
}

// One operation and the lists it starts from. Operation runs once to count its requests and once
// more for each of them, on a fresh World every time, so it must ask for the same memory on each
// run.
struct FailureCase {
  // Also the suffix of the test's name, so it must be unique in its suite and made of letters,
  // digits or underscores.
  const char* Name;
  int CapacityA;
  std::vector<int> A, B, R;
  std::function<void(World&)> Operation;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const FailureCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }
class AllocationFailure : public testing::TestWithParam<FailureCase> {
protected:
  // The request count and the failing index are globals; a test that stops early must not leave
  // them to the next one.
  void TearDown() override { listmemory::Reset(); }
};

// Every heap block is given back once the lists are gone, whether the operation succeeded or
// failed.
TEST_P(AllocationFailure, LeavesEveryListAsItWas) {
  const FailureCase& tested = GetParam();
  // The first run succeeds and only counts the requests; the loop below then fails each of them in
  // turn.
  int requests = 0;
  {
    World world(tested.CapacityA, tested.A, tested.B, tested.R);
    // Drops the requests made while building the World, so that index 0 is the operation's own
    // first request.
    listmemory::Reset();
    tested.Operation(world);
    requests = listmemory::Requests();
  }
  EXPECT_EQ(listmemory::LiveBlocks(), 0) << "after the operation";
  // With no requests the loop would run zero times and the test would pass having checked nothing.
  ASSERT_GT(requests, 0) << "the operation asks for no memory";
  for (int failing = 0; failing < requests; ++failing) {
    {
      World world(tested.CapacityA, tested.A, tested.B, tested.R);
      const Snapshot before(world);
      listmemory::Reset();
      // Must follow Reset, which disarms the failing index. The count passes the index once, so
      // exactly one request fails and those after it succeed: an operation that swallowed the
      // failure and carried on would not throw and would be reported.
      listmemory::FailRequest(failing);
      EXPECT_THROW(tested.Operation(world), std::bad_alloc) << "request " << failing;
      listmemory::Reset();
      Snapshot(world).ExpectSame(before);
    }
    EXPECT_EQ(listmemory::LiveBlocks(), 0) << "after request " << failing << " failed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AllocationFailure,
    testing::Values(
        FailureCase{"AppendToFullInline", 1, {0}, {}, {}, [](World& w) { w.a.Append(H(w.e[5])); }},
        FailureCase{
            "AppendToFullBlock", 1, Range(0, 4), {}, {}, [](World& w) { w.a.Append(H(w.e[5])); }},
        // Blocks above 1 KiB grow in place where the allocator can.
        FailureCase{"AppendToFullLargeBlock",
                    1,
                    Cycle(256),
                    {},
                    {},
                    [](World& w) { w.a.Append(H(w.e[5])); }},
        FailureCase{"InsertIntoFullLargeBlock",
                    1,
                    Cycle(256),
                    {},
                    {},
                    [](World& w) { w.a.InsertAt(2, w.a[256]); }},
        FailureCase{
            "AppendOwnElementToFull", 1, Range(0, 4), {}, {}, [](World& w) { w.a.Append(w.a[1]); }},
        FailureCase{
            "AppendList", 1, Range(0, 3), Range(3, 3), {}, [](World& w) { w.a.Append(w.b); }},
        FailureCase{"AppendItself", 1, Range(0, 3), {}, {}, [](World& w) { w.a.Append(w.a); }},
        FailureCase{"InsertAtFrontOfFull",
                    1,
                    Range(0, 4),
                    {},
                    {},
                    [](World& w) { w.a.InsertAt(1, w.a[4]); }},
        FailureCase{"InsertAfterInFull",
                    1,
                    Range(0, 2),
                    {},
                    {},
                    [](World& w) { w.a.InsertAfter(1, H(w.e[9])); }},
        FailureCase{
            "SizeWithFiller", 1, Range(0, 2), {}, {}, [](World& w) { w.a.Size(9, &w.a[1]); }},
        FailureCase{"Max", 1, Range(0, 1), {}, {}, [](World& w) { w.a.Max(6); }},
        FailureCase{"Assignment", 2, Range(0, 2), Range(5, 5), {}, [](World& w) { w.a = w.b; }},
        FailureCase{"Copy", 1, Range(0, 3), {}, {}, [](World& w) { const List copy(w.a); }},
        FailureCase{"ConstructionWithCapacity", 1, {}, {}, {}, [](World&) { const List list(4); }},
        FailureCase{"RemoveDuplicates",
                    1,
                    Twice(Range(0, 5)),
                    {},
                    {},
                    [](World& w) { w.a.RemoveDuplicates(); }},
        FailureCase{"RemoveDuplicatesIntoReceiver",
                    1,
                    Twice(Range(0, 5)),
                    {},
                    {7},
                    [](World& w) { w.a.RemoveDuplicates(w.r); }},
        FailureCase{"RemoveDuplicatesIntoItself",
                    1,
                    Twice(Range(0, 5)),
                    {},
                    {},
                    [](World& w) { w.a.RemoveDuplicates(w.a); }},
        FailureCase{"IntersectionOfLongLists",
                    1,
                    Range(0, 30),
                    Range(10, 25),
                    {-1},
                    [](World& w) { List::Intersection(w.a, w.b, w.r); }},
        FailureCase{"IntersectionIntoTheFirst",
                    1,
                    Range(0, 30),
                    Range(10, 25),
                    {},
                    [](World& w) { List::Intersection(w.a, w.b, w.a); }},
        FailureCase{"IntersectionIntoTheSecond",
                    1,
                    Range(0, 30),
                    Range(10, 25),
                    {},
                    [](World& w) { List::Intersection(w.a, w.b, w.b); }},
        FailureCase{"IntersectionOfShortListsGrowingTheResult",
                    1,
                    Range(0, 4),
                    Range(1, 3),
                    {9},
                    [](World& w) { List::Intersection(w.a, w.b, w.r); }},
        FailureCase{"IntersectionOfAListWithItself",
                    1,
                    Range(0, 3),
                    {},
                    {9},
                    [](World& w) { List::Intersection(w.a, w.a, w.r); }},
        FailureCase{"GetImplementationList",
                    1,
                    Range(0, 3),
                    {},
                    {},
                    [](World& w) {
                      IUnknown** identities = nullptr;
                      w.a.GetImplementationList(3, identities);
                      // The array is the caller's and goes back through delete[], not
                      // FreeListMemory. It must therefore count as a request, for this case to
                      // have something to fail, but not as a live block, or the final count would
                      // stay above 0.
                      delete[] identities;
                    }}),
    [](const auto& tested) { return std::string(tested.param.Name); });

// Lists of at most one element -------------------------------------------------------------------

struct QuietCase {
  const char* Name;
  std::function<void(World&)> Operation;
};
void PrintTo(const QuietCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }
class AtMostOneElement : public testing::TestWithParam<QuietCase> {
protected:
  void TearDown() override { listmemory::Reset(); }
};

TEST_P(AtMostOneElement, AsksForNoMemory) {
  // The start of every quiet case: `a` holds e[0], `b` holds e[1], `r` is empty.
  World world(1, {0}, {1}, {});
  listmemory::Reset();
  GetParam().Operation(world);
  // Counts requests rather than blocks, so a block obtained and freed again within the operation
  // is noticed too.
  EXPECT_EQ(listmemory::Requests(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AtMostOneElement,
    testing::Values(
        QuietCase{"Construction", [](World&) { const List a, b(0), c(1), d(1, 5); }},
        QuietCase{"AppendOne", [](World& w) { w.r.Append(H(w.e[3])); }},
        QuietCase{"InsertIntoEmpty", [](World& w) { w.r.InsertAt(1, H(w.e[3])); }},
        QuietCase{"InsertAfterIntoEmpty", [](World& w) { w.r.InsertAfter(0, H(w.e[3])); }},
        QuietCase{"CopyOfOne", [](World& w) { const List copy(w.a); }},
        QuietCase{"AssignOne", [](World& w) { w.r = w.a; }},
        QuietCase{"AppendListOfOneToEmpty", [](World& w) { w.r.Append(w.a); }},
        QuietCase{"SizeOne", [](World& w) { w.r.Size(1); }},
        QuietCase{"MaxOne", [](World& w) { w.r.Max(1); }},
        QuietCase{"ReplaceRemoveSwap",
                  [](World& w) {
                    w.a.Replace(1, H(w.e[4]));
                    w.a.Swap(1, 1);
                    // Last of the three, because it takes away the element at position 1 that the
                    // other two need; positions count from 1.
                    w.a.RemovePosition(1);
                  }},
        QuietCase{"RemoveDuplicatesOfOne",
                  [](World& w) {
                    w.a.RemoveDuplicates();
                    w.a.RemoveDuplicates(w.r);
                    w.a.RemoveDuplicates(w.a);
                  }},
        QuietCase{"IntersectionOfOneElementLists",
                  [](World& w) { List::Intersection(w.a, w.a, w.r); }},
        QuietCase{"IntersectionIntoEmpty", [](World& w) { List::Intersection(w.a, w.b, w.r); }},
        QuietCase{"SearchesAndRemovals",
                  [](World& w) {
                    // The searches come first, while `a` still has its element; RemoveValue then
                    // takes it out.
                    w.a.Locate(H(w.e[0]));
                    w.a.NbOccur(H(w.e[0]));
                    w.a.RemoveNulls();
                    w.a.RemoveValue(H(w.e[0]));
                    // The list is its own argument here, so the removal changes the very list it
                    // reads from.
                    w.b.Remove(w.b);
                    w.r.RemoveAll(VORCollec::ReleaseMemory);
                  }}),
    [](const auto& tested) { return std::string(tested.param.Name); });

TEST(ListMemory, AGrowingListAsksOncePerDoublingAndHoldsOneBlock) {
  {
    World world(1, {}, {}, {});
    listmemory::Reset();
    for (int i = 0; i < 300; ++i) {
      world.r.Append(H(world.e[i % 40]));
      // Each growth gives the block it leaves behind back: copied up to 1 KiB, moved above.
      EXPECT_EQ(listmemory::LiveBlocks(), i == 0 ? 0 : 1) << "after " << i + 1 << " elements";
    }
    // The first element needs no block; elements 2, 3, 5, 9, 17, 33, 65, 129 and 257 each find the
    // list full and double it, and 512 slots then hold all 300.
    EXPECT_EQ(listmemory::Requests(), 9);  // 2, 4, 8, ... 512 slots
    listmemory::Reset();
  }
  EXPECT_EQ(listmemory::LiveBlocks(), 0);
}

// Reads stay within the blocks -------------------------------------------------------------------

// Every block lies against an unreadable page, after its last slot or before its first, so that
// a read of one slot out of a block (by a prefetch asking too far ahead, say) ends the program.
// A copy's block has exactly as many slots as the copy has elements, so that no spare slot
// hides such a read.
class GuardedBlocks : public testing::TestWithParam<listmemory::Guard> {
protected:
  void SetUp() override {
    // Skipping in SetUp leaves out the test body, but TearDown still runs.
    if (!listmemory::GuardBlocks(GetParam())) GTEST_SKIP() << "no unreadable pages here";
  }
  void TearDown() override {
    // The guard is a global as well: left on, it would put the blocks of later tests on mapped
    // pages. Blocks are recognised when freed, whatever the guard is by then.
    listmemory::GuardBlocks(listmemory::Guard::None);
    listmemory::Reset();
  }
};

TEST_P(GuardedBlocks, EveryOperationReadsWithinItsBlocks) {
  // Every size is at least 2, since a single element stands in the inline slot and would have no
  // block to guard. 100 and 513 exceed the 40 objects and so bring repeats.
  for (const int n : {2, 3, 8, 9, 10, 16, 17, 24, 100, 513}) {
    SCOPED_TRACE(n);
    World world(1, Cycle(n), Range(5, 20), {});
    // Taken with the World filled; the inner lists must bring the count back to this once they are
    // gone.
    const long refs = world.objects.Refs();
    {
      List exact(world.a);
      // `world.a` itself grew by doubling: at n = 9 it has 16 slots, and seven spare ones would
      // hide a read past the last element. The checks below mean little without an exact block,
      // hence ASSERT.
      ASSERT_EQ(CapacityOf(exact), n);
      const List copy(exact);
      EXPECT_EQ(Held(copy), Held(exact));
      List assigned;
      assigned = exact;
      EXPECT_EQ(Held(assigned), Held(exact));
      List appended;
      appended.Append(H(world.e[0]));
      appended.Append(exact);
      EXPECT_EQ(appended.Size(), n + 1);
      List common;
      List::Intersection(exact, copy, common);
      // Adds to what the first intersection left in `common`, which is why the expected size is a
      // sum.
      List::Intersection(exact, world.b, common);
      int inSecond = 0;  // elements of the first list among e[5] to e[24]
      // Repeats in the first list count each time, though `world.b` holds each object once. For n
      // = 100, k from 5 to 24, 45 to 64 and 85 to 99 match: 55 elements, so `common` ends with
      // 155.
      for (int k = 0; k < n; ++k) inSecond += k % 40 >= 5 && k % 40 < 25;
      EXPECT_EQ(common.Size(), n + inSecond);
      List deduped(exact);
      // Returns how many elements were removed: of 100, the first 40 are distinct and 60 go.
      EXPECT_EQ(deduped.RemoveDuplicates(), n > 40 ? n - 40 : 0);
      List receiver, withRepeats(exact);
      withRepeats.RemoveDuplicates(receiver);
      // The receiver gets the removed repeats, not the elements that stay.
      EXPECT_EQ(receiver.Size(), n > 40 ? n - 40 : 0);
      List emptied(exact);
      emptied.RemoveAll(VORCollec::KeepMemory);
      EXPECT_EQ(emptied.Size(), 0);
      List shrunk(exact);
      // No expectation follows: the guard pages check the reads, and the reference count after
      // this scope checks the n - 1 dropped elements.
      shrunk.Size(1);
      // n / 40 rounded up, as e[0] stands at positions 1, 41, 81 and so on: 3 times for n = 100.
      EXPECT_EQ(exact.NbOccur(H(world.e[0])), (n + 39) / 40);
      // The search includes its starting position, so starting at n finds the last element.
      EXPECT_EQ(exact.Locate(H(world.e[(n - 1) % 40]), n), n);
      // e[39] first stands at position 40; a shorter list lacks it, and Locate answers 0.
      EXPECT_EQ(exact.Locate(H(world.e[39]), 1), n >= 40 ? 40 : 0);
    }
    EXPECT_EQ(world.objects.Refs(), refs);
  }
  EXPECT_EQ(listmemory::LiveBlocks(), 0);
}

INSTANTIATE_TEST_SUITE_P(Guards, GuardedBlocks,
                         testing::Values(listmemory::Guard::After, listmemory::Guard::Before),
                         [](const auto& tested) {
                           // Two names for two guards: a further value in the list above needs its
                           // own, or it would be a second "Before".
                           return std::string(tested.param == listmemory::Guard::After ? "After"
                                                                                       : "Before");
                         });

}  // namespace
}  // namespace listtest
