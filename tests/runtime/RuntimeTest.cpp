// The stand-in runtime's behaviour that the library and its callers rely on.
#include "VORCollections.h"
#include "VORFatalError.h"
#include "VORMetaClass.h"
#include "VORNotification.h"
#include "VORStandIn.h"
#include "VORString.h"
#include "internal/VORRshHandleLayout.h"

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#  include <malloc.h>
#endif

#include <atomic>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <ios>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Both ways of copying are tried, construction and assignment. Each time the source is then given
// new text, so a copy that still read the source's content would show "roughness" or "x" instead
// of "albedo".
TEST(UnicodeString, CopiesAreIndependent) {
  VORUnicodeString original(u"albedo");
  VORUnicodeString copy(original);
  original = VORUnicodeString(u"roughness");
  EXPECT_TRUE(copy == VORUnicodeString(u"albedo"));
  VORUnicodeString assigned;
  assigned = copy;
  copy = VORUnicodeString(u"x");
  EXPECT_TRUE(assigned == VORUnicodeString(u"albedo"));
}

TEST(UnicodeString, MoveLeavesTheSourceWithoutContentButUsable) {
  VORUnicodeString source(u"metal");
  VORUnicodeString target(std::move(source));
  EXPECT_TRUE(target == VORUnicodeString(u"metal"));
  // NOLINTBEGIN(bugprone-use-after-move): a string left without content stays usable
  EXPECT_EQ(source.GetLengthInChar(), 0);
  // The emptied string must still hand out readable text, so its first unit is read directly: a
  // null pointer here would crash and not merely fail the comparison.
  EXPECT_EQ(source.ConvertToChar16()[0], u'\0');
  EXPECT_TRUE(source == VORUnicodeString());
  // Assigning to the emptied string must make it whole again. The source here is a plain copy of
  // `target`, not another move.
  source = target;
  EXPECT_TRUE(source == VORUnicodeString(u"metal"));
  // NOLINTEND(bugprone-use-after-move)
}

// Copies, assignments and conversions keep the length with the units: every way a string is
// made reports the number of units it holds, and strings of different lengths differ even when
// one begins the other.
TEST(UnicodeString, EveryWayOfMakingAStringKeepsItsLength) {
  const std::u16string longText(100, u'w');
  for (const std::u16string& text :
       {std::u16string(), std::u16string(u"a"), std::u16string(u"Brushed aluminium"), longText}) {
    SCOPED_TRACE(text.size());
    const auto length = static_cast<int>(text.size());
    const VORUnicodeString made(text.c_str());
    const VORUnicodeString copy(made);  // NOLINT(performance-unnecessary-copy-initialization)
    VORUnicodeString assigned(u"a longer text than most of the others here");
    assigned = copy;
    const VORUnicodeString converted(made.ConvertToUTF8().ConvertToChar());
    for (const VORUnicodeString* s :
         std::initializer_list<const VORUnicodeString*>{&made, &copy, &assigned, &converted}) {
      EXPECT_EQ(s->GetLengthInChar(), length);
      EXPECT_EQ(std::u16string(s->ConvertToChar16()), text);
      EXPECT_TRUE(*s == made);
    }
    const VORUnicodeString longer((text + u"x").c_str());
    EXPECT_FALSE(longer == made);
    EXPECT_FALSE(made == longer);
  }
}

// Strings of one length are equal only when every unit is: a difference in the first unit, in
// the second half or in the last one tells them apart.
TEST(UnicodeString, StringsOfOneLengthDifferWhereAnyUnitDoes) {
  const VORUnicodeString text(u"albedo");
  EXPECT_TRUE(text == VORUnicodeString(u"albedo"));
  for (const char16_t* other : {u"xlbedo", u"albexo", u"albedx"}) {
    SCOPED_TRACE(VORUnicodeString(other).ConvertToUTF8().ConvertToChar());
    EXPECT_FALSE(text == VORUnicodeString(other));
    EXPECT_FALSE(VORUnicodeString(other) == text);
  }
}

// Unlike move construction, which leaves its source empty, move assignment hands the target's old
// content to the source: b ends with "first". Code that expects b to be empty afterwards would be
// wrong.
TEST(UnicodeString, MoveAssignmentExchangesContents) {
  VORUnicodeString a(u"first"), b(u"second");
  a = std::move(b);
  EXPECT_TRUE(a == VORUnicodeString(u"second"));
  EXPECT_TRUE(b == VORUnicodeString(u"first"));  // NOLINT(bugprone-use-after-move)
}

TEST(UnicodeString, ConvertsUtf8BothWays) {
  const char* text = "caf\xC3\xA9 \xF0\x9F\x8E\xA8";  // "café 🎨"
  VORUnicodeString unicode(text);
  // Lengths count UTF-16 units, not bytes or characters: "caf" gives 3, the accented letter 1, the
  // space 1 and the emoji 2, so 7 units from 10 bytes.
  EXPECT_EQ(unicode.GetLengthInChar(), 7);  // the emoji takes a surrogate pair
  EXPECT_STREQ(unicode.ConvertToUTF8().ConvertToChar(), text);
}

TEST(String, KeepsEveryByteAndShowsTheTextUpToTheFirstNul) {
  VORString s("ab\0cd", 5);
  EXPECT_EQ(s.GetLengthInByte(), 5);
  EXPECT_STREQ(s.ConvertToChar(), "ab");
  EXPECT_FALSE(s == "ab");
  EXPECT_TRUE(VORString("texture_multiplier") == "texture_multiplier");
  EXPECT_TRUE(VORString() == "");
  EXPECT_STREQ(VORString().ConvertToChar(), "");
}

// Texts give their blocks back: copying one over another, from a text or from 8-bit text, frees
// the block the target held. Read from the C library's allocator statistics (glibc): a thousand
// assignments of a text of 200 units would leave some 400 kB behind if none were freed.
#if defined(__GLIBC__)
long long HeapBytesInUse() { return static_cast<long long>(mallinfo2().uordblks); }
#endif

TEST(Texts, AssignmentsGiveTheFormerBlockBack) {
#if defined(__GLIBC__)
  if (HeapBytesInUse() == 0) GTEST_SKIP() << "the allocator keeps no statistics here";
  const std::string bytes(200, 'b');
  const std::u16string units(200, u'u');
  constexpr int kAssignments = 1000;
  constexpr long long kLeftOver = 200LL * kAssignments / 10;  // a tenth of one leak per copy
  struct Case {
    const char* Name;
    void (*Assign)(const std::string&, const std::u16string&);
  };
  const Case cases[] = {
      {"VORString = VORString",
       [](const std::string& iBytes, const std::u16string&) {
         VORString target(iBytes.c_str());
         const VORString source(iBytes.c_str());
         for (int i = 0; i < kAssignments; ++i) target = source;
       }},
      {"VORString = const char*",
       [](const std::string& iBytes, const std::u16string&) {
         VORString target(iBytes.c_str());
         for (int i = 0; i < kAssignments; ++i) target = iBytes.c_str();
       }},
      {"VORUnicodeString = VORUnicodeString",
       [](const std::string&, const std::u16string& iUnits) {
         VORUnicodeString target(iUnits.c_str());
         const VORUnicodeString source(iUnits.c_str());
         for (int i = 0; i < kAssignments; ++i) target = source;
       }},
      {"VORUnicodeString = a new text",
       [](const std::string&, const std::u16string& iUnits) {
         VORUnicodeString target(iUnits.c_str());
         for (int i = 0; i < kAssignments; ++i) target = VORUnicodeString(iUnits.c_str());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const long long before = HeapBytesInUse();
    c.Assign(bytes, units);
    EXPECT_LT(HeapBytesInUse() - before, kLeftOver);
  }
#else
  GTEST_SKIP() << "read from glibc's allocator statistics";
#endif
}

TEST(RawCollint, LocateFindsTheFirstMatchFromTheStart) {
  const int values[] = {5, 9, 5, -3};
  VORRawCollint list(values, 4);
  struct Case {
    int Value, Start, Expected;
  };
  // Positions count from 1, and 0 means not found. Searching for 5 from position 2 passes over the
  // 9 and stops at 3; from position 4 only -3 is left, so the answer is 0. A start of 0 searches
  // from the first element, and a start past the end finds nothing.
  for (const Case& c : {Case{5, 1, 1}, Case{5, 2, 3}, Case{5, 4, 0}, Case{-3, 1, 4}, Case{7, 1, 0},
                        Case{9, 0, 2}, Case{5, 5, 0}})
    EXPECT_EQ(list.Locate(c.Value, c.Start), c.Expected) << c.Value << " from " << c.Start;
  VORRawCollint moved(std::move(list));
  EXPECT_EQ(moved.Size(), 4);
  EXPECT_EQ(moved[4], -3);
}

// On 64-bit platforms this drops the upper half of the address, so different pointers may share a
// hash value; SamePointer then tells them apart.
unsigned int LowBits(const void* p) {
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(p));
}
// Returns 0 for a match, in the manner of strcmp.
int SamePointer(const void* a, const void* b) { return a == b ? 0 : 1; }

TEST(HashTable, InsertsEachElementOnceThroughGrowth) {
  VORHashTable table(&LowBits, &SamePointer, 2);
  // The elements' addresses are what the table stores, so the vector gets its full size before the
  // first insertion and is never resized.
  std::vector<int> storage(1000);
  for (int& element : storage) EXPECT_NE(table.Insert(&element), 0);
  for (int& element : storage) EXPECT_EQ(table.Insert(&element), 0);
  // Null is an element like any other: accepted once, refused the second time, and counted, which
  // makes the size 1000 + 1.
  EXPECT_NE(table.Insert(nullptr), 0);
  EXPECT_EQ(table.Insert(nullptr), 0);
  EXPECT_EQ(table.Size(), 1001);
}

TEST(RetrieveMetaObject, KeepsOneDescriptorPerNameAcrossThreads) {
  std::atomic<bool> go{false};
  // Each thread writes its own slot through a reference, so no lock is needed, but the vector must
  // not be resized while threads run.
  std::vector<VORMetaClass*> seen(8, nullptr);
  std::vector<std::thread> threads;
  threads.reserve(seen.size());
  for (VORMetaClass*& result : seen)
    threads.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      result = fct_RetrieveMetaObject("VORRshRuntimeProbe", VORTypeImplementation,
                                      VORNotification::MetaObject(), "VORNull", "VORProbeFW", 16);
    });
  // The threads spin until this point so that their first requests overlap as closely as possible;
  // without the gate, an early thread could finish before the next one started.
  go = true;
  // Joining comes before any slot is read, which makes the threads' writes visible here.
  for (auto& t : threads) t.join();
  ASSERT_NE(seen[0], nullptr);
  for (VORMetaClass* m : seen) EXPECT_EQ(m, seen[0]);
  EXPECT_STREQ(seen[0]->GetName(), "VORRshRuntimeProbe");
  EXPECT_STREQ(seen[0]->GetFWname(), "VORProbeFW");
  EXPECT_TRUE(seen[0]->IsAKindOf("VORNotification"));
  // Only VORNotification was passed as the base, so this answer has to come from following the
  // chain further up.
  EXPECT_TRUE(seen[0]->IsAKindOf("VORBaseUnknown"));
  EXPECT_EQ(VORStandIn::FindMetaObject("VORRshRuntimeProbe"), seen[0]);
}

struct Received {
  int Count = 0;
  VORNotification* Last = nullptr;
};

// The cast relies on every registration in this file passing a Received as its data, which must
// outlive the registration.
void Receive(VORBaseUnknown*, const char*, VORNotification* iNotification, void* iData) {
  auto* received = static_cast<Received*>(iData);
  ++received->Count;
  received->Last = iNotification;
}

TEST(SubscriberCallbacks, RemovingDropsOnlyThatSubscribersCallbacksOnThatPublisher) {
  VORBaseUnknown publisher, otherPublisher, subscriber, otherSubscriber;
  Received mine, theirs, elsewhere;
  AddSubscriberCallback(&subscriber, &publisher, "Changed", &Receive, &mine);
  AddSubscriberCallback(&subscriber, &publisher, "Renamed", &Receive, &mine);
  AddSubscriberCallback(&otherSubscriber, &publisher, "Changed", &Receive, &theirs);
  AddSubscriberCallback(&subscriber, &otherPublisher, "Changed", &Receive, &elsewhere);
  VORNotification notification(0);
  // The result counts the callbacks run: one for each subscriber to "Changed"; the "Renamed"
  // registration stays out of it.
  EXPECT_EQ(DispatchEvent(&publisher, "Changed", &notification), 2);
  EXPECT_EQ(mine.Last, &notification);

  // Drops both of this subscriber's registrations on the publisher, whatever their event, leaving
  // 1 of 3.
  RemoveSubscriberCallbacks(&subscriber, &publisher);
  EXPECT_EQ(VORStandIn::CallbackCount(&publisher), 1);
  EXPECT_EQ(DispatchEvent(&publisher, "Changed", &notification), 1);
  EXPECT_EQ(DispatchEvent(&publisher, "Renamed", &notification), 0);
  EXPECT_EQ(DispatchEvent(&otherPublisher, "Changed", &notification), 1);
  EXPECT_EQ(mine.Count, 1);
  EXPECT_EQ(theirs.Count, 2);
  EXPECT_EQ(elsewhere.Count, 1);
  // The remaining registrations point to locals of this test, so they are removed before those go
  // out of scope.
  RemoveSubscriberCallbacks(&otherSubscriber, &publisher);
  RemoveSubscriberCallbacks(&subscriber, &otherPublisher);
}

// Reports its own destruction through a flag that must outlive it. Copying is deleted so that no
// second object can set the same flag.
class Tracked : public VORBaseUnknown {
public:
  explicit Tracked(bool* iDestroyed) : _Destroyed(iDestroyed) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() override { *_Destroyed = true; }

private:
  bool* _Destroyed;
};

TEST(BaseUnknown, TheLastReleaseDeletesAndIdentityAnswersForTheRoot) {
  bool destroyed = false;
  auto* object = new Tracked(&destroyed);
  void* identity = nullptr;
  ASSERT_GE(object->QueryInterface(CLSID_VORBaseUnknown, &identity), 0);
  EXPECT_EQ(identity, static_cast<void*>(static_cast<VORBaseUnknown*>(object)));
  void* none = nullptr;
  EXPECT_LT(object->QueryInterface(CLSID_VORMetaClass, &none), 0);
  EXPECT_EQ(none, nullptr);
  // A new object starts with one reference and the successful query added another, so the first
  // release leaves 1. The refused query added none, or this would be 2.
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_TRUE(destroyed);
}

// The root answers for its identity and for the two COM interfaces its table derives from, each
// with the object itself and one reference; as a dispatch interface it implements nothing.
TEST(BaseUnknown, AnswersItsIdentityIUnknownAndIDispatchWithItself) {
  constexpr GUID kIUnknown = {
      0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
  constexpr GUID kIDispatch = {
      0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
  bool destroyed = false;
  auto* object = new Tracked(&destroyed);
  for (const GUID* id :
       std::initializer_list<const GUID*>{&CLSID_VORBaseUnknown, &kIUnknown, &kIDispatch}) {
    SCOPED_TRACE(VORStandIn::FormatGUID(*id));
    void* answer = nullptr;
    ASSERT_EQ(object->QueryInterface(*id, &answer), S_OK);
    EXPECT_EQ(answer, static_cast<void*>(static_cast<IDispatch*>(object)));
    EXPECT_EQ(static_cast<IDispatch*>(answer)->Release(), 1u);  // the query's reference
  }
  IDispatch* const dispatch = object;
  UINT count = 3;
  EXPECT_EQ(dispatch->GetTypeInfoCount(&count), E_NOTIMPL);
  EXPECT_EQ(count, 0u);
  // The out-parameter is written (null) although nothing is given.
  auto* info = reinterpret_cast<ITypeInfo*>(&count);
  EXPECT_EQ(dispatch->GetTypeInfo(0, 0, &info), E_NOTIMPL);
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(dispatch->Invoke(0, kIUnknown, 0, 0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_TRUE(destroyed);
}

// The runtime's cast: the handle ends holding what the object's query answered (one reference),
// or nothing when the query fails, whatever the failing query wrote; what the handle held
// before is given back once. Into an empty handle the stand-in promises that its cast is the
// query alone (kCastIntoEmptyHandleIsQuery), and the framework's handles then make the query
// themselves (VORRshDetail::QueryIntoEmptyHandle): every case into an empty handle runs on both.
class CastingHandle : public VORBaseUnknown_var {
public:
  using VORBaseUnknown_var::CastTo;
  using VORBaseUnknown_var::VORBaseUnknown_var;
};

class ScriptedQuery : public VORBaseUnknown {
public:
  ScriptedQuery(HRESULT iResult, VORBaseUnknown* iAnswer) : _Result(iResult), _Answer(iAnswer) {}
  using VORBaseUnknown::QueryInterface;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override {
    if (_Result >= 0 && _Answer) _Answer->AddRef();
    *ppv = _Answer;
    return _Result;
  }

private:
  HRESULT _Result;
  VORBaseUnknown* _Answer;
};

enum class CastPath { Runtime, QueryIntoEmpty };

void Cast(CastPath iPath, CastingHandle& ioHandle, IUnknown* iObject) {
  if (iPath == CastPath::Runtime)
    ioHandle.CastTo(iObject, CLSID_VORBaseUnknown);
  else
    VORRshDetail::QueryIntoEmptyHandle(ioHandle, iObject, CLSID_VORBaseUnknown);
}

TEST(BaseUnknownHandle, CastHoldsTheAnswerOrNothingAndGivesBackTheFormer) {
  bool destroyed = false;
  auto* const answer = new Tracked(&destroyed);
  auto* const former = new Tracked(&destroyed);
  struct Case {
    const char* Name;
    HRESULT Result;
    bool Holds;
  };
  for (const CastPath path : {CastPath::Runtime, CastPath::QueryIntoEmpty}) {
    for (const Case& c : {Case{"Answers", S_OK, true}, Case{"Refuses", E_NOINTERFACE, false}}) {
      for (const bool writes : {true, false}) {
        for (const bool holding : {false, true}) {
          if (holding && path == CastPath::QueryIntoEmpty) continue;  // only into empty handles
          SCOPED_TRACE(std::string(path == CastPath::Runtime ? "runtime: " : "query: ") + c.Name +
                       (writes ? " writing" : "") + (holding ? " into a held" : ""));
          ScriptedQuery object(c.Result, writes || c.Holds ? answer : nullptr);
          {
            CastingHandle handle(holding ? former : nullptr);  // one reference on the former
            Cast(path, handle, &object);
            EXPECT_EQ(!handle, !c.Holds);
            EXPECT_EQ(handle != answer, c.Holds ? 0 : 1);
            EXPECT_EQ(answer->AddRef(), c.Holds ? 3u : 2u);  // the creator's, the handle's, this
            answer->Release();
            EXPECT_EQ(former->AddRef(), 2u);  // the creator's and this one: the handle's went
            former->Release();
          }
          EXPECT_EQ(answer->AddRef(), 2u);
          answer->Release();
        }
      }
    }
    CastingHandle empty;
    Cast(path, empty, nullptr);
    EXPECT_TRUE(!empty);
  }
  {
    CastingHandle handle(former);
    handle.CastTo(nullptr, CLSID_VORBaseUnknown);
    EXPECT_TRUE(!handle);
  }
  EXPECT_EQ(former->Release(), 0u);
  EXPECT_EQ(answer->Release(), 0u);
  EXPECT_TRUE(destroyed);
}

TEST(FatalErrorDeathTest, ReportsMessageSourceAndLineThenEnds) {
  // The statement runs in a child process, whose error output is matched against a regular
  // expression: four backslashes in the source are two in the pattern, which match the single one
  // in the path.
  EXPECT_DEATH(VORFatalError("AssertionFailed:probe", nullptr, nullptr, nullptr, "some\\unit", 11),
               "VORFatalError: AssertionFailed:probe at some\\\\unit, line 11");
}

// SUCCEEDED and FAILED test a result code's sign, whatever integer type carries it (an unsigned
// 0x80004005 is the failure E_FAIL), as Windows' own do.
TEST(ResultCodes, SucceededAndFailedTestTheSignOnly) {
  struct Case {
    long long code;
    bool succeeded;
  };
  const Case cases[] = {{S_OK, true},          {S_FALSE, true},        {0x7FFFFFFF, true},
                        {E_FAIL, false},       {E_NOINTERFACE, false}, {E_ABORT, false},
                        {E_UNEXPECTED, false}, {0x80004005u, false},   {-1, false}};
  for (const Case& c : cases) {
    const auto code = static_cast<std::uint32_t>(c.code);
    EXPECT_EQ(SUCCEEDED(code), c.succeeded) << std::hex << code;
    EXPECT_EQ(FAILED(code), !c.succeeded) << std::hex << code;
  }
}

}  // namespace
