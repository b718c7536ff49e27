// Every slot past a handle list's end stays empty: after each operation that removes elements,
// the slots it vacated hold nothing, whatever mode the storage is in.
#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace listtest {
namespace {

using List = VORListValVORIRshParameter_var;
using H = VORIRshParameter_var;

struct Removal {
  const char* Name;
  void (*Remove)(List& ioList, const List& iOther);
  int SizeAfter;
};

// Failures name the case.
void PrintTo(const Removal& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

// Run on [A, empty, B, anonymous, A, empty, C] in a block of 16 slots; `iOther` holds [B, C].
const Removal kRemovals[] = {
    {"RemoveNulls", [](List& l, const List&) { EXPECT_EQ(l.RemoveNulls(), 3); }, 4},
    {"RemoveDuplicates", [](List& l, const List&) { EXPECT_EQ(l.RemoveDuplicates(), 1); }, 6},
    {"RemoveDuplicatesIntoAnother",
     [](List& l, const List&) {
       List receiver;
       l.RemoveDuplicates(receiver);
       EXPECT_EQ(receiver.Size(), 1);
     },
     6},
    {"RemovePositionFirst", [](List& l, const List&) { l.RemovePosition(1); }, 6},
    {"RemovePositionLast", [](List& l, const List&) { l.RemovePosition(l.Size()); }, 6},
    {"RemoveValue", [](List& l, const List& o) { EXPECT_EQ(l.RemoveValue(o[1]), 3); }, 6},
    {"RemoveList", [](List& l, const List& o) { EXPECT_EQ(l.Remove(o), 2); }, 5},
    {"SizeDown", [](List& l, const List&) { l.Size(2, nullptr); }, 2},
    {"RemoveAllKeepingMemory", [](List& l, const List&) { l.RemoveAll(VORCollec::KeepMemory); }, 0},
    {"RemoveAllReleasingMemory",
     [](List& l, const List&) { l.RemoveAll(VORCollec::ReleaseMemory); }, 0},
    {"AssignmentOfAShorterList", [](List& l, const List& o) { l = o; }, 2},
};

class VacatedSlots : public testing::TestWithParam<Removal> {};

TEST_P(VacatedSlots, AreEmptyAfterTheRemoval) {
  Objects objects;
  MortalObject &a = objects.Make(), &b = objects.Make(), &c = objects.Make();
  {
    List list(16);
    Fill(list, {P(a), nullptr, P(b), objects.MakeAnonymous(), P(a), nullptr, P(c)});
    List other;
    Fill(other, {P(b), P(c)});
    GetParam().Remove(list, other);
    ASSERT_EQ(list.Size(), GetParam().SizeAfter);
    const int capacity = CapacityOf(list);
    const H* slots = list.Storage();
    for (int i = list.Size(); i < capacity; ++i) EXPECT_FALSE(slots[i]) << "slot " << i;
    // What stays in the list is exactly what it holds references for.
    long held = 0;
    for (int p = 1; p <= list.Size(); ++p) held += list[p] ? 1 : 0;
    EXPECT_EQ(objects.Refs(), held + 2);  // and the other list's two
  }
  EXPECT_EQ(objects.Refs(), 0);
}

INSTANTIATE_TEST_SUITE_P(Removals, VacatedSlots, testing::ValuesIn(kRemovals),
                         [](const testing::TestParamInfo<Removal>& tested) {
                           return std::string(tested.param.Name);
                         });

// The same for lists whose elements are all null: nothing stays behind the new end.
TEST(VacatedSlots, RemoveNullsOfOnlyNullsEmptiesEverySlot) {
  Objects objects;
  for (int size : {1, 2, 3, 8}) {
    List list;
    for (int i = 0; i < size; ++i) list.Append(i % 2 ? H(objects.MakeAnonymous()) : H());
    EXPECT_EQ(list.RemoveNulls(), size);
    EXPECT_EQ(list.Size(), 0);
    for (int i = 0; i < CapacityOf(list); ++i) EXPECT_FALSE(list.Storage()[i]) << size << "/" << i;
  }
  EXPECT_EQ(objects.Refs(), 0);
}

}  // namespace
}  // namespace listtest
