// First requests of descriptors that run out of memory or race, on slots that belong to the
// test. An interface's descriptor is stored before it is filed and named: a request that fails
// before the store leaves no trace and the next one makes it afresh; one that fails at the filing
// or the naming leaves the stored descriptor, which every later request gets.
#include "AllocationFailure.h"
#include "VORRshClassPatternImpl.h"
#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {
// Descriptor storage given back in this program, counted: on ELF the program's own class-level
// operator delete (below) takes the stand-in's place, and frees as the stand-in does.
std::atomic<int> gDescriptorsFreed{0};
constexpr bool kDescriptorFreesAreCounted =
#if defined(_WIN32)
    false;
#else
    true;
#endif
}  // namespace

#if !defined(_WIN32)
void VORMetaClass::operator delete(void* iStorage) noexcept {
  gDescriptorsFreed.fetch_add(1);
  std::free(iStorage);
}
#endif

namespace {

GUID gProbeId = {0x5A5A0001, 0x3333, 0x4444, {8, 7, 6, 5, 4, 3, 2, 1}};

int FilingsOf(const std::string& iName) {
  int count = 0;
  for (const auto& entry : VORStandIn::DictionaryEntries()) count += entry.ClassName == iName;
  return count;
}

// How far a first request got, read from the slot, the dictionary and the descriptor.
enum class Reached { Nothing, Stored, Filed, Whole };

Reached ReachedBy(VORMetaClass* iSlot, const std::string& iName) {
  if (!iSlot) {
    EXPECT_EQ(FilingsOf(iName), 0) << "filed, yet not stored";
    return Reached::Nothing;
  }
  if (FilingsOf(iName) == 0) return Reached::Stored;
  return std::strcmp(iSlot->GetFWname(), "VORRshInterfaces") == 0 ? Reached::Whole : Reached::Filed;
}

// The descriptors left in the test's slots, which the runtime may not hold: kept for the life of
// the process, as the library's own slots keep theirs (never destroyed, even at exit).
std::vector<VORMetaClass*>& Kept() {
  static auto* const kept = new std::vector<VORMetaClass*>;
  return *kept;
}

// Each allocation of the first request fails in turn, each time on a fresh slot under a name of
// the same length: the request throws, and the steps reached come in the order make, store, file,
// name. A request that failed after the store leaves the descriptor for every later request.
TEST(InterfaceFirstRequest, FailsAtEveryAllocationInTheOrderMakeStoreFileName) {
  std::vector<Reached> failedAfter;
  VORStandIn::FailDescriptorAllocations(1);
  {
    VORMetaClass* slot = nullptr;
    EXPECT_THROW(VORRshDetail::InterfaceMetaObject(slot, gProbeId, "VORIRshProbeFailingAt-1"),
                 std::bad_alloc);
    failedAfter.push_back(ReachedBy(slot, "VORIRshProbeFailingAt-1"));
  }
  VORStandIn::FailDescriptorAllocations(0);
  for (int index = 0;; ++index) {
    SCOPED_TRACE(testing::Message() << "allocation " << index << " fails");
    const std::string name = "VORIRshProbeFailingAt" + std::to_string(100 + index);
    VORMetaClass* slot = nullptr;
    VORMetaClass* got = nullptr;
    vortest::FailAllocation(index);
    try {
      got = VORRshDetail::InterfaceMetaObject(slot, gProbeId, name.c_str());
    } catch (const std::bad_alloc&) {
      vortest::StopFailingAllocations();
      const Reached reached = ReachedBy(slot, name);
      failedAfter.push_back(reached);
      if (slot) {
        Kept().push_back(slot);  // a stored descriptor lives on, as the library's slots keep theirs
        // The stored descriptor is kept, and no step is made again.
        EXPECT_EQ(VORRshDetail::InterfaceMetaObject(slot, gProbeId, name.c_str()), slot);
        EXPECT_EQ(ReachedBy(slot, name), reached);
        EXPECT_STREQ(slot->GetName(), name.c_str());
      }
      ASSERT_LT(index, 1000);
      continue;
    }
    const int counted = vortest::StopFailingAllocations();
    EXPECT_LE(counted, index) << "the failing allocation was not made, yet the request succeeded";
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(slot, got);
    EXPECT_EQ(ReachedBy(slot, name), Reached::Whole);
    EXPECT_TRUE(VORRshRuntime::IsEqualId(got->GetClassId(), gProbeId));
    EXPECT_EQ(FilingsOf(name), 1);
    break;
  }
  // Every failure is one of the steps, in their order, the storage's first.
  ASSERT_FALSE(failedAfter.empty());
  EXPECT_EQ(failedAfter.front(), Reached::Nothing);
  for (std::size_t i = 1; i < failedAfter.size(); ++i) {
    EXPECT_LE(failedAfter[i - 1], failedAfter[i]) << "failure " << i;
    EXPECT_NE(failedAfter[i], Reached::Whole) << "failure " << i;
  }
  if (vortest::kModuleAllocationsAreCounted) {
    // The runtime asks for memory in the constructor, the filing and the naming.
    EXPECT_EQ(failedAfter.back(), Reached::Filed);
    EXPECT_NE(std::find(failedAfter.begin(), failedAfter.end(), Reached::Stored),
              failedAfter.end());
    EXPECT_GT(std::count(failedAfter.begin(), failedAfter.end(), Reached::Nothing), 1);
  }
}

VORMetaClass* NotificationBase() { return VORBaseUnknown::MetaObject(); }

TEST(NamedFirstRequest, FailsWithoutTraceAtEveryAllocationThenSucceeds) {
  const char* const name = "VORRshProbeNamedClassFailingEverywhere";
  VORMetaClass* slot = nullptr;
  VORMetaClass* got = nullptr;
  vortest::FailEachAllocationOfFirstRequest(
      [&] { got = VORRshDetail::NamedMetaObject(slot, name, &NotificationBase, 16); },
      [&] {
        EXPECT_EQ(slot, nullptr);
        EXPECT_EQ(VORStandIn::FindMetaObject(name), nullptr);
      });
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(slot, got);
  EXPECT_EQ(VORStandIn::FindMetaObject(name), got);
  EXPECT_STREQ(got->GetFWname(), "VORRshInterfaces");
}

// Threads released together make the first request; every one gets the one descriptor.
constexpr int kRacingThreads = 16;

template <class Request>
std::vector<VORMetaClass*> RaceFirstRequest(Request iRequest, std::atomic<int>& oFailures) {
  std::vector<VORMetaClass*> seen(kRacingThreads, nullptr);
  std::atomic<int> waiting{kRacingThreads};
  std::vector<std::thread> threads;
  threads.reserve(kRacingThreads);
  for (VORMetaClass*& result : seen)
    threads.emplace_back([&] {
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      for (;;) {
        try {
          result = iRequest();
          break;
        } catch (const std::bad_alloc&) {
          oFailures.fetch_add(1);
        }
      }
    });
  for (auto& t : threads) t.join();
  return seen;
}

// The library's runtime calls with a meeting point between the load of the empty slot and the
// compare-and-swap: the first kRacingThreads requests each make a descriptor only once all of
// them have found the slot empty, so the race for the store is run every time, not only when
// the scheduler happens to interleave the threads there.
std::atomic<int> gArrivedBeforeStore{0};
std::atomic<int> gMade{0};
// The descriptors made, in the order they were made (at most one per racing request).
std::array<std::atomic<VORMetaClass*>, kRacingThreads> gMadeDescriptors{};

struct MeetBeforeStore : VORRshDetail::RuntimeDescriptorCalls {
  static VORMetaClass* Make(const GUID& iIID, const char* iName) {
    if (gArrivedBeforeStore.fetch_add(1) < kRacingThreads) {
      while (gArrivedBeforeStore.load() < kRacingThreads) std::this_thread::yield();
    }
    VORMetaClass* made = RuntimeDescriptorCalls::Make(iIID, iName);
    gMadeDescriptors[static_cast<std::size_t>(gMade.fetch_add(1))] = made;
    return made;
  }
};

// Some racing requests find no descriptor storage and try again.
struct Race {
  const char* Name;
  int FailingStorage;
};

// Failures name the case.
void PrintTo(const Race& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

class InterfaceRace : public testing::TestWithParam<Race> {};

// All racing requests reach the store with a descriptor of their own: one is stored and filed
// once, every other is kept unfiled, reachable from the library (none is freed), and every
// request returns the stored one, whole once the first request has finished.
TEST_P(InterfaceRace, EveryRequestGetsTheOneStoredDescriptorFiledOnce) {
  const Race& race = GetParam();
  VORMetaClass* slot = nullptr;
  std::atomic<int> failures{0};
  gArrivedBeforeStore = 0;
  gMade = 0;
  const int freedBefore = gDescriptorsFreed.load();
  VORStandIn::FailDescriptorAllocations(race.FailingStorage);
  const auto seen = RaceFirstRequest(
      [&] {
        return VORRshDetail::CreateInterfaceMetaObject<MeetBeforeStore>(slot, gProbeId, race.Name);
      },
      failures);
  VORStandIn::FailDescriptorAllocations(0);
  ASSERT_NE(seen[0], nullptr);
  for (VORMetaClass* m : seen) EXPECT_EQ(m, seen[0]);
  EXPECT_EQ(slot, seen[0]);
  EXPECT_EQ(FilingsOf(race.Name), 1);
  EXPECT_STREQ(seen[0]->GetFWname(), "VORRshInterfaces");
  EXPECT_EQ(failures.load(), race.FailingStorage);
  EXPECT_GE(gMade.load(), kRacingThreads - race.FailingStorage);
  for (int i = 0; i < gMade.load(); ++i) {
    VORMetaClass* made = gMadeDescriptors[static_cast<std::size_t>(i)];
    EXPECT_EQ(VORRshDetail::RuntimeDescriptorCalls::IsKept(made), made != seen[0])
        << "descriptor " << i << " of " << gMade.load() << " made";
  }
  if (kDescriptorFreesAreCounted) {
    EXPECT_EQ(gDescriptorsFreed.load() - freedBefore, 0)
        << "of " << gMade.load() << " descriptors made, the unstored ones were freed";
  }
}

INSTANTIATE_TEST_SUITE_P(Storage, InterfaceRace,
                         testing::Values(Race{"VORIRshProbeRaceAvailable", 0},
                                         Race{"VORIRshProbeRaceFailingOnce", 1},
                                         Race{"VORIRshProbeRaceFailingThrice", 3}),
                         [](const testing::TestParamInfo<Race>& tested) {
                           return "Failing" + std::to_string(tested.param.FailingStorage);
                         });

TEST(NamedRace, EveryRequestGetsTheOneWholeDescriptor) {
  VORMetaClass* slot = nullptr;
  std::atomic<int> failures{0};
  const auto seen = RaceFirstRequest(
      [&] {
        return VORRshDetail::NamedMetaObject(slot, "VORRshProbeNamedRace", &NotificationBase, 16);
      },
      failures);
  ASSERT_NE(seen[0], nullptr);
  for (VORMetaClass* m : seen) EXPECT_EQ(m, seen[0]);
  EXPECT_EQ(VORStandIn::FindMetaObject("VORRshProbeNamedRace"), seen[0]);
  EXPECT_STREQ(seen[0]->GetFWname(), "VORRshInterfaces");
}

}  // namespace
