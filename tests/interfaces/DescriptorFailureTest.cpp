// First requests of descriptors that run out of memory or race, on slots that belong to the
// test: a descriptor is stored only once it is whole, a failed request leaves no trace, and the
// next one makes it afresh.
#include "AllocationFailure.h"
#include "VORRshClassPatternImpl.h"
#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

GUID gProbeId = {0x5A5A0001, 0x3333, 0x4444, {8, 7, 6, 5, 4, 3, 2, 1}};

int FilingsOf(const std::string& iName) {
  int count = 0;
  for (const auto& entry : VORStandIn::DictionaryEntries()) count += entry.ClassName == iName;
  return count;
}

TEST(InterfaceFirstRequest, FailsWithoutTraceAtEveryAllocationThenSucceeds) {
  // A long name, so that copying it asks for memory wherever it is copied.
  const char* const name = "VORIRshProbeInterfaceFailingEverywhere";
  VORMetaClass* slot = nullptr;
  VORMetaClass* got = nullptr;
  vortest::FailEachAllocationOfFirstRequest(
      [&] { got = VORRshDetail::InterfaceMetaObject(slot, gProbeId, name); },
      [&] {
        EXPECT_EQ(slot, nullptr);
        EXPECT_EQ(FilingsOf(name), 0);
      });
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(slot, got);
  EXPECT_STREQ(got->GetName(), name);
  EXPECT_STREQ(got->GetFWname(), "VORRshInterfaces");
  EXPECT_TRUE(VORIsEqualGUID(got->GetClassId(), gProbeId));
  EXPECT_EQ(FilingsOf(name), 1);
  EXPECT_EQ(VORRshDetail::InterfaceMetaObject(slot, gProbeId, name), got);
  EXPECT_EQ(FilingsOf(name), 1);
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

// Threads released together make the first request and read the framework name at once; every
// one gets the one descriptor, whole, filed once.
template <class Request>
std::vector<VORMetaClass*> RaceFirstRequest(Request iRequest, std::atomic<int>& oFailures) {
  constexpr int kThreads = 16;
  std::vector<VORMetaClass*> seen(kThreads, nullptr);
  std::atomic<int> waiting{kThreads};
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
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
      if (std::strcmp(result->GetFWname(), "VORRshInterfaces") != 0) result = nullptr;
    });
  for (auto& t : threads) t.join();
  return seen;
}

// Some racing requests find no descriptor storage; the others wait for them and then make it.
struct Race {
  const char* Name;
  int FailingStorage;
};

// Failures name the case.
void PrintTo(const Race& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

class InterfaceRace : public testing::TestWithParam<Race> {};

TEST_P(InterfaceRace, EveryRequestGetsTheOneWholeDescriptorFiledOnce) {
  const Race& race = GetParam();
  VORMetaClass* slot = nullptr;
  std::atomic<int> failures{0};
  VORStandIn::FailDescriptorAllocations(race.FailingStorage);
  const auto seen = RaceFirstRequest(
      [&] { return VORRshDetail::InterfaceMetaObject(slot, gProbeId, race.Name); }, failures);
  VORStandIn::FailDescriptorAllocations(0);
  ASSERT_NE(seen[0], nullptr);
  for (VORMetaClass* m : seen) EXPECT_EQ(m, seen[0]);
  EXPECT_EQ(slot, seen[0]);
  EXPECT_EQ(FilingsOf(race.Name), 1);
  EXPECT_EQ(failures.load(), race.FailingStorage);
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
}

}  // namespace
