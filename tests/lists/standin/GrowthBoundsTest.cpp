// The stand-in's collections grow by doubling, and a count or capacity that an int cannot hold
// ends in std::bad_alloc before anything changes: on its raw collections and on the pointer
// lists over them. No block is asked for, so the tests need no memory of that size.
//
// Reaching such a capacity for real takes gigabytes; the tests set the stand-in's fields (a full
// collection of 2^30 slots over a small real block) and give the fields back before destruction.
#include "VORListPtrVORIRshParameter.h"
#include "VORListPtrVORIRshParameterPrivate.h"

#include "VORCollections.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr int kFull = 1 << 30;  // doubling this capacity passes INT_MAX

// A pointer list whose fields the test reads and sets: those of the stand-in's VORRawCollPV.
template <class List>
class Probe : public List {
public:
  using Element =
      std::remove_pointer_t<typename std::remove_reference_t<decltype(std::declval<List&>()[1])>>;
  struct Fields {
    int Size, Capacity;
    void** Block;
    bool operator==(const Fields&) const = default;
  };
  Probe() : List(2) {
    this->Append(Token(1));
    this->Append(Token(2));
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  ~Probe() override { Restore(); }

  static Element* Token(std::uintptr_t iValue) {
    // Distinct, never dereferenced: the list compares its elements as pointers.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    return reinterpret_cast<Element*>(iValue * 16);
  }
  Fields Now() const { return {this->_Size, this->_Capacity, this->_Block}; }
  /// Full at `iSlots` slots; only the first two are real.
  void PretendFull(int iSlots) { this->_Size = this->_Capacity = iSlots; }
  void Restore() { this->_Size = this->_Capacity = 2; }
};

struct Operation {
  const char* Name;
  // Given the full list, a small one of the same type holding a repeat, and the full size.
  std::function<void(VORRawCollPV& ioFull, VORRawCollPV& ioSmall, int iFull)> Run;
  bool AtIntMax;  // also run on a list full at INT_MAX, where there is no larger size
};

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> kOperations = {
      {"Append", [](VORRawCollPV& f, VORRawCollPV&, int) { f.Append(nullptr); }, true},
      {"InsertAtTheFront", [](VORRawCollPV& f, VORRawCollPV&, int) { f.InsertAt(1, nullptr); },
       true},
      {"InsertAtTheLast", [](VORRawCollPV& f, VORRawCollPV&, int n) { f.InsertAt(n, nullptr); },
       true},
      {"AppendAList", [](VORRawCollPV& f, VORRawCollPV& s, int) { f.Append(s); }, true},
      {"AppendItself", [](VORRawCollPV& f, VORRawCollPV&, int) { f.Append(f); }, true},
      {"SizeByOne", [](VORRawCollPV& f, VORRawCollPV&, int n) { f.Size(n + 1, nullptr); }, false},
      {"SizeToIntMax", [](VORRawCollPV& f, VORRawCollPV&, int) { f.Size(INT_MAX, nullptr); },
       false},
      {"ReceiveDuplicates", [](VORRawCollPV& f, VORRawCollPV& s, int) { s.RemoveDuplicates(&f); },
       true},
      {"ReceiveAnIntersection",
       [](VORRawCollPV& f, VORRawCollPV& s, int) { VORRawCollPV::Intersection(s, s, f); }, true},
  };
  return kOperations;
}

template <class List>
void ExpectEveryGrowthPastTheBoundThrows(int iFull) {
  for (const Operation& operation : Operations()) {
    if (iFull == INT_MAX && !operation.AtIntMax) continue;
    SCOPED_TRACE(operation.Name);
    Probe<List> full, shortList;
    shortList.Append(shortList[1]);  // [1, 2, 1]: one repeat
    full.PretendFull(iFull);
    const auto before = full.Now();
    const auto shortBefore = shortList.Now();
    EXPECT_THROW(operation.Run(full, shortList, iFull), std::bad_alloc);
    EXPECT_TRUE(full.Now() == before);
    EXPECT_TRUE(shortList.Now() == shortBefore);
    full.Restore();
    EXPECT_EQ(full[1], Probe<List>::Token(1));
    EXPECT_EQ(full[2], Probe<List>::Token(2));
    EXPECT_EQ(shortList[3], Probe<List>::Token(1));
  }
}

TEST(GrowthBound, PastTwoToTheThirtyThrowsAndChangesNothing) {
  ExpectEveryGrowthPastTheBoundThrows<VORListPtrVORIRshParameter>(kFull);
  ExpectEveryGrowthPastTheBoundThrows<VORListPtrVORIRshParameterPrivate>(kFull);
}

// At INT_MAX elements, no position or count is computed past it: an insertion anywhere ends
// in std::bad_alloc as an append does, not in the insertion's check.
TEST(GrowthBound, PastIntMaxThrowsAndChangesNothing) {
  ExpectEveryGrowthPastTheBoundThrows<VORListPtrVORIRshParameter>(INT_MAX);
  ExpectEveryGrowthPastTheBoundThrows<VORListPtrVORIRshParameterPrivate>(INT_MAX);
}

// The end of a list of INT_MAX elements is one past its last position.
TEST(GrowthBound, TheEndOfIntMaxElementsFollowsTheLast) {
  Probe<VORListPtrVORIRshParameter> list;
  list.PretendFull(INT_MAX);
  VORListPtrVORIRshParameter::iterator last(&list, INT_MAX);
  EXPECT_TRUE(last != list.end());
  EXPECT_TRUE(++last == list.end());
  const auto& constant = list;
  VORListPtrVORIRshParameter::const_iterator constantLast(&constant, INT_MAX);
  EXPECT_TRUE(constantLast++ != constant.end());
  EXPECT_TRUE(constantLast == constant.end());
  EXPECT_TRUE(list.begin() != list.end());
}

template <class List>
void ExpectSizeBeyondTheBoundThrowsOnANewList() {
  for (const int size : {INT_MAX, kFull + 1}) {
    SCOPED_TRACE(size);
    List list;
    EXPECT_THROW(list.Size(size), std::bad_alloc);
    EXPECT_EQ(list.Size(), 0);
    list.Append(nullptr);  // still usable
    EXPECT_EQ(list.Size(), 1);
  }
}

TEST(GrowthBound, SizeBeyondTheBoundThrowsOnANewList) {
  ExpectSizeBeyondTheBoundThrowsOnANewList<VORListPtrVORIRshParameter>();
  ExpectSizeBeyondTheBoundThrowsOnANewList<VORListPtrVORIRshParameterPrivate>();
}

// The stand-in's VORRawCollint after its table pointer: count, capacity, block. Its fields are
// private, so the test reaches them by this layout, which it checks through Size().
struct CollintLayout {
  void* Table;
  int Size;
  int Capacity;
  int* Block;
};
static_assert(sizeof(CollintLayout) == sizeof(VORRawCollint));

void SetCountAndCapacity(VORRawCollint& ioCollection, int iCount) {
  auto* const bytes = static_cast<unsigned char*>(static_cast<void*>(&ioCollection));
  // NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic)
  std::memcpy(bytes + offsetof(CollintLayout, Size), &iCount, sizeof iCount);
  std::memcpy(bytes + offsetof(CollintLayout, Capacity), &iCount, sizeof iCount);
  // NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic)
}

TEST(GrowthBound, RawCollintPastTwoToTheThirtyThrowsAndChangesNothing) {
  const int values[] = {7, 8};
  VORRawCollint collection(values, 2);
  SetCountAndCapacity(collection, kFull);
  ASSERT_EQ(collection.Size(), kFull) << "the layout is not the stand-in's";
  EXPECT_THROW(collection.Append(9), std::bad_alloc);
  EXPECT_EQ(collection.Size(), kFull);
  SetCountAndCapacity(collection, 2);
  EXPECT_EQ(collection[1], 7);
  EXPECT_EQ(collection[2], 8);
  // Below the bound it grows as before: 2, then 4 slots.
  EXPECT_EQ(collection.Append(9), 3);
  EXPECT_EQ(collection.Locate(9), 3);
}

}  // namespace
