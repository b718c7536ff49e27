// The handle lists at the bound of an int: every size and position they compute stays within
// it, and growth that would pass it ends in std::bad_alloc before anything changes.
//
// A list of 2^31 - 1 elements takes 16 GiB. The tests set a list's fields instead (a full list
// of 2^30 or 2^31 - 1 slots over a real block of two) and give the fields back before the list
// is destroyed; where an operation must touch the last slots, the storage is a lazy mapping of
// that size whose untouched pages cost nothing.
#include "ListMemoryControl.h"
#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#if defined(__linux__)
#  include <sys/mman.h>
#endif

namespace listtest {
namespace {

constexpr int kHalf = 1 << 30;  // doubling this capacity passes INT_MAX

// Sets a list's fields, in their declared order after the table pointer.
template <class List>
void SetFields(List& ioList, int iSize, int iCapacity, void* iStorage) {
  ListFields fields = FieldsOf(ioList);
  fields.Size = iSize;
  fields.Capacity = iCapacity;
  fields.Storage = iStorage;
  std::memcpy(static_cast<void*>(&ioList), static_cast<const void*>(&fields), sizeof fields);
}

template <class Kind>
class GrowthBound : public testing::Test {
protected:
  void TearDown() override { listmemory::Reset(); }

  typename Kind::Handle Element(int iIndex) {
    return typename Kind::Handle(Kind::Facet(*_Elements.at(iIndex)));
  }
  /// A list of two elements in a heap block of two slots.
  void Fill(typename Kind::List& oList) {
    oList.Max(2);
    oList.Append(Element(0));
    oList.Append(Element(1));
  }
  void MakeElements() {
    for (int i = 0; i < 3; ++i) _Elements.push_back(&_Objects.Make());
  }
  Objects _Objects;
  std::vector<MortalObject*> _Elements;
};

struct ParameterKind {
  using List = VORListValVORIRshParameter_var;
  using Handle = VORIRshParameter_var;
  static VORIRshParameter* Facet(vortest::FakeObject& iObject) { return P(iObject); }
};
struct PrivateKind {
  using List = VORListValVORIRshParameterPrivate_var;
  using Handle = VORIRshParameterPrivate_var;
  static VORIRshParameterPrivate* Facet(vortest::FakeObject& iObject) { return PP(iObject); }
};
using Kinds = testing::Types<ParameterKind, PrivateKind>;
TYPED_TEST_SUITE(GrowthBound, Kinds);

// An operation on a list whose fields say it is full at `Full` slots. `Other` holds three
// elements, one of them repeated, and one element in common with the full list.
template <class List, class Handle>
struct Operation {
  const char* Name;
  std::function<void(List& ioFull, List& ioOther, const Handle& iNew, int iFull)> Run;
  bool DoublesOnly;  // grows by doubling: at 2^30 as well as at INT_MAX
};

template <class List, class Handle>
std::vector<Operation<List, Handle>> Operations() {
  return {
      {"Append", [](List& f, List&, const Handle& h, int) { f.Append(h); }, true},
      {"InsertAtTheFront", [](List& f, List&, const Handle& h, int) { f.InsertAt(1, h); }, true},
      {"InsertAtTheLast", [](List& f, List&, const Handle& h, int n) { f.InsertAt(n, h); }, true},
      {"InsertAfterNone", [](List& f, List&, const Handle& h, int) { f.InsertAfter(0, h); }, true},
      {"InsertAfterTheLast", [](List& f, List&, const Handle& h, int n) { f.InsertAfter(n, h); },
       true},
      {"ReceiveDuplicates", [](List& f, List& o, const Handle&, int) { o.RemoveDuplicates(f); },
       true},
      {"ReceiveAnIntersection",
       [](List& f, List& o, const Handle&, int) {
         List common;
         common.Append(o[1]);
         List::Intersection(o, common, f);
       },
       true},
      // Growth to exactly the sum of the sizes: only at INT_MAX, where the sum passes it.
      {"AppendAList", [](List& f, List& o, const Handle&, int) { f.Append(o); }, false},
      {"AppendItself", [](List& f, List&, const Handle&, int) { f.Append(f); }, false},
      {"ReceiveAnIntersectionOfAListWithItself",
       [](List& f, List& o, const Handle&, int) { List::Intersection(o, o, f); }, false},
  };
}

TYPED_TEST(GrowthBound, PastIntMaxThrowsAndChangesNothing) {
  using List = typename TypeParam::List;
  using Handle = typename TypeParam::Handle;
  this->MakeElements();
  for (const int full : {kHalf, INT_MAX}) {
    for (const auto& operation : Operations<List, Handle>()) {
      if (!operation.DoublesOnly && full != INT_MAX) continue;
      SCOPED_TRACE(std::string(operation.Name) + " on a full list of " + std::to_string(full));
      {
        List list, other;
        this->Fill(list);
        other.Append(this->Element(2));
        other.Append(this->Element(0));
        other.Append(this->Element(2));
        const ListFields real = FieldsOf(list);
        const long refs = this->_Objects.Refs();
        const int blocks = listmemory::LiveBlocks();
        SetFields(list, full, full, real.Storage);
        listmemory::Reset();
        EXPECT_THROW(operation.Run(list, other, this->Element(1), full), std::bad_alloc);
        const ListFields after = FieldsOf(list);
        EXPECT_EQ(after.Size, full);
        EXPECT_EQ(after.Capacity, full);
        EXPECT_EQ(after.Storage, real.Storage);
        SetFields(list, real.Size, real.Capacity, real.Storage);
        EXPECT_EQ(Held(list),
                  (std::vector<VORBaseUnknown*>{this->Element(0).Get(), this->Element(1).Get()}));
        EXPECT_EQ(Held(other).size(), 3u);
        EXPECT_EQ(this->_Objects.Refs(), refs);
        EXPECT_EQ(listmemory::LiveBlocks(), blocks);
      }
      EXPECT_EQ(this->_Objects.Refs(), 0);
    }
  }
}

// Below the bound the same fields grow as before: a list of 2^29 slots doubles to 2^30 (the
// block asked for is made to fail, so that no gigabytes are taken).
TYPED_TEST(GrowthBound, BelowTheBoundAsksForTheDoubledBlock) {
  using List = typename TypeParam::List;
  this->MakeElements();
  {
    List list;
    this->Fill(list);
    const ListFields real = FieldsOf(list);
    SetFields(list, kHalf / 2, kHalf / 2, real.Storage);
    for (const auto& grow : std::vector<std::function<void()>>{
             [&] { list.InsertAt(1, this->Element(2)); }, [&] { list.Append(this->Element(2)); }}) {
      listmemory::Reset();
      listmemory::FailRequest(0);
      EXPECT_THROW(grow(), std::bad_alloc);
      EXPECT_EQ(listmemory::Requests(), 1) << "the doubled block is asked for once";
    }
    EXPECT_EQ(FieldsOf(list).Size, kHalf / 2);
    SetFields(list, real.Size, real.Capacity, real.Storage);
  }
  EXPECT_EQ(this->_Objects.Refs(), 0);
}

// A list with no slot at all breaks the lists' invariant (the inline slot is always there):
// growth from it would double 0 for ever, and is stopped by an assertion instead.
TYPED_TEST(GrowthBound, GrowthFromNoSlotIsAnAssertion) {
  using List = typename TypeParam::List;
  this->MakeElements();
  List list;
  const ListFields real = FieldsOf(list);
  SetFields(list, 0, 0, real.Storage);
  EXPECT_DEATH(list.Append(this->Element(0)), "inline slot");
  EXPECT_DEATH(list.InsertAt(1, this->Element(0)), "inline slot");
  SetFields(list, real.Size, real.Capacity, real.Storage);
}

#if defined(__linux__) && !defined(__SANITIZE_THREAD__)
// Storage of INT_MAX slots that costs only the pages touched.
class LazySlots {
public:
  LazySlots()
      : _Bytes(sizeof(void*) * static_cast<std::size_t>(INT_MAX)),
        _Block(mmap(nullptr, _Bytes, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {}
  LazySlots(const LazySlots&) = delete;
  LazySlots& operator=(const LazySlots&) = delete;
  ~LazySlots() {
    if (Available()) munmap(_Block, _Bytes);
  }
  bool Available() const { return _Block != MAP_FAILED; }
  void* Block() const { return _Block; }
  void*& Slot(int iIndex) const { return static_cast<void**>(_Block)[iIndex]; }

private:
  std::size_t _Bytes;
  void* _Block;
};

// The last positions of a list of INT_MAX slots: inserting into the last free slot, searching
// from the last position, replacing and removing there, and inserting into the full list.
TYPED_TEST(GrowthBound, TheLastPositionsOfIntMaxSlots) {
  using List = typename TypeParam::List;
  using Handle = typename TypeParam::Handle;
  this->MakeElements();
  LazySlots slots;
  if (!slots.Available()) GTEST_SKIP() << "no address space for a lazy mapping of 16 GiB";
  {
    List list;
    const ListFields real = FieldsOf(list);
    // INT_MAX - 1 empty elements in INT_MAX slots; the one after the last is empty too.
    SetFields(list, INT_MAX - 1, INT_MAX, slots.Block());
    const Handle a = this->Element(0), b = this->Element(1);
    list.InsertAt(INT_MAX, a);
    EXPECT_EQ(list.Size(), INT_MAX);
    EXPECT_EQ(slots.Slot(INT_MAX - 1), a.Get());
    EXPECT_EQ(list.Locate(a, INT_MAX), INT_MAX);
    EXPECT_EQ(list.Locate(b, INT_MAX), 0);
    EXPECT_EQ(list.Locate(a, INT_MAX - 1), INT_MAX);
    EXPECT_EQ(list[INT_MAX].Get(), a.Get());
    list.Replace(INT_MAX, b);
    EXPECT_EQ(slots.Slot(INT_MAX - 1), b.Get());
    list.Swap(INT_MAX, INT_MAX - 1);
    EXPECT_EQ(slots.Slot(INT_MAX - 2), b.Get());
    list.Swap(INT_MAX - 1, INT_MAX);
    EXPECT_THROW(list.InsertAfter(INT_MAX, a), std::bad_alloc);
    EXPECT_THROW(list.InsertAt(INT_MAX, a), std::bad_alloc);
    EXPECT_EQ(list.Size(), INT_MAX);
    EXPECT_EQ(slots.Slot(INT_MAX - 1), b.Get());
    list.RemovePosition(INT_MAX);
    EXPECT_EQ(list.Size(), INT_MAX - 1);
    EXPECT_EQ(slots.Slot(INT_MAX - 1), nullptr);
    SetFields(list, real.Size, real.Capacity, real.Storage);
  }
  EXPECT_EQ(this->_Objects.Refs(), 0);
}
#endif

}  // namespace
}  // namespace listtest
