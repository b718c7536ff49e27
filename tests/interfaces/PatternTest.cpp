// Descriptor creation of the declaration patterns, on slots that belong to the test.
#include "VORRshClassPatternImpl.h"
#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

// Shared by all the interface probes here, so their entries in the dictionary differ by class name
// alone.
GUID gProbeId = {0x1234ABCD, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};

// Adds each comparison as 0 or 1 over the whole dictionary, which outlives a single test. The
// exact counts expected below therefore hold only while each probe name belongs to one test.
std::size_t FilingsOf(const std::string& iName) {
  std::size_t count = 0;
  for (const auto& entry : VORStandIn::DictionaryEntries()) count += entry.ClassName == iName;
  return count;
}

TEST(InterfaceDescriptor, FailedAllocationLeavesTheSlotEmptyAndTheNextCallRetries) {
  VORMetaClass* slot = nullptr;
  // One failure is armed: the first request throws, and the second, on the same slot, gets its
  // memory.
  VORStandIn::FailDescriptorAllocations(1);
  EXPECT_THROW(VORRshDetail::InterfaceMetaObject(slot, gProbeId, "VORIRshProbeFailing"),
               std::bad_alloc);
  // The failed request must leave neither a descriptor nor a filing behind, so that the retry
  // starts as a first request does and the count ends at 1, not 2.
  EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(FilingsOf("VORIRshProbeFailing"), 0u);

  VORMetaClass* created = VORRshDetail::InterfaceMetaObject(slot, gProbeId, "VORIRshProbeFailing");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(slot, created);
  EXPECT_TRUE(VORRshRuntime::IsEqualId(created->GetClassId(), gProbeId));
  EXPECT_STREQ(created->GetFWname(), "VORRshInterfaces");
  EXPECT_EQ(FilingsOf("VORIRshProbeFailing"), 1u);
}

// Many threads making the first request at once get one descriptor, filed once.
TEST(InterfaceDescriptor, RacingFirstRequestsGetOneDescriptor) {
  VORMetaClass* slot = nullptr;
  std::atomic<bool> go{false};
  // Sized before any thread starts and never resized, so each thread writes its own element
  // through a reference that stays valid, without a lock.
  std::vector<VORMetaClass*> seen(8, nullptr);
  std::vector<std::thread> threads;
  threads.reserve(seen.size());
  for (VORMetaClass*& result : seen)
    threads.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      result = VORRshDetail::InterfaceMetaObject(slot, gProbeId, "VORIRshProbeRacing");
    });
  // Releases the spinning threads together, so that their first requests are likely to overlap on
  // the empty slot.
  go = true;
  for (auto& t : threads) t.join();
  for (VORMetaClass* m : seen) EXPECT_EQ(m, seen[0]);
  EXPECT_EQ(FilingsOf("VORIRshProbeRacing"), 1u);
}

VORMetaClass* gBaseAsked = nullptr;
int gBaseRequests = 0;
// Passed as the base accessor; records what it returned and how often it ran. Plain globals are
// enough, as it is called on the test's thread only.
VORMetaClass* CountedBase() {
  ++gBaseRequests;
  return gBaseAsked = VORBaseUnknown::MetaObject();
}

TEST(NamedDescriptor, IsAskedOfTheRuntimeOnceByName) {
  VORMetaClass* slot = nullptr;
  // The name must be unknown beforehand, or the descriptor found after the call would not prove
  // that the call created it.
  EXPECT_EQ(VORStandIn::FindMetaObject("VORRshProbeNamed"), nullptr);
  VORMetaClass* first = VORRshDetail::NamedMetaObject(slot, "VORRshProbeNamed", &CountedBase, 24);
  EXPECT_EQ(first, VORStandIn::FindMetaObject("VORRshProbeNamed"));
  EXPECT_EQ(first->GetBase(), gBaseAsked);
  EXPECT_STREQ(first->GetFWname(), "VORRshInterfaces");
  EXPECT_EQ(VORRshDetail::NamedMetaObject(slot, "VORRshProbeNamed", &CountedBase, 24), first);
  EXPECT_EQ(gBaseRequests, 1);  // the base is asked only when the descriptor is created
  // Unlike an interface's descriptor, which is filed once, a named one adds no dictionary entry.
  EXPECT_EQ(FilingsOf("VORRshProbeNamed"), 0u);
}

TEST(NamedDescriptor, RacingFirstRequestsStoreTheSameDescriptor) {
  VORMetaClass* slot = nullptr;
  std::atomic<bool> go{false};
  std::vector<VORMetaClass*> seen(8, nullptr);
  std::vector<std::thread> threads;
  threads.reserve(seen.size());
  for (VORMetaClass*& result : seen)
    threads.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      result = VORRshDetail::NamedMetaObject(slot, "VORRshProbeRacingNamed",
                                             &VORBaseUnknown::MetaObject, 24);
    });
  go = true;
  for (auto& t : threads) t.join();
  for (VORMetaClass* m : seen) EXPECT_EQ(m, seen[0]);
  // The slot must hold the very descriptor that the callers were given, whichever thread stored
  // it.
  EXPECT_EQ(slot, seen[0]);
}

// Threads that find, in the slot, the descriptor another thread is storing read its fields:
// the store publishes what the descriptor's construction wrote (a compare-and-swap or a release
// store, read with an acquire load), so the readers see its name and base, never a descriptor
// still being built.
void ExpectReadersSeeTheStoredFields(const std::function<void(VORMetaClass*&)>& iCreate,
                                     const char* iName) {
  VORMetaClass* slot = nullptr;
  std::atomic<bool> go{false};
  // Not a vector of bool: that packs its elements as bits, so threads writing neighbouring results
  // would race.
  std::vector<int> sound(6, 0);
  std::vector<std::thread> readers;
  readers.reserve(sound.size());
  for (int& result : sound)
    readers.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      // Polls until the slot is filled, then reads the fields at once, with no other
      // synchronisation than the load itself.
      VORMetaClass* found = nullptr;
      while (!(found = VORRshDetail::LoadDescriptor(slot))) std::this_thread::yield();
      result = std::strcmp(found->GetName(), iName) == 0 &&
               found->GetBase() == VORBaseUnknown::MetaObject();
    });
  // The readers go first, so that they may already be polling when this thread stores the
  // descriptor.
  go = true;
  iCreate(slot);
  for (auto& t : readers) t.join();
  for (int result : sound) EXPECT_EQ(result, 1);
}

TEST(InterfaceDescriptor, ReadersOfTheStoredDescriptorSeeItsFields) {
  ExpectReadersSeeTheStoredFields(
      [](VORMetaClass*& ioSlot) {
        VORRshDetail::InterfaceMetaObject(ioSlot, gProbeId, "VORIRshProbePublished");
      },
      "VORIRshProbePublished");
}

TEST(NamedDescriptor, ReadersOfTheStoredDescriptorSeeItsFields) {
  ExpectReadersSeeTheStoredFields(
      [](VORMetaClass*& ioSlot) {
        VORRshDetail::NamedMetaObject(ioSlot, "VORRshProbePublishedNamed",
                                      &VORBaseUnknown::MetaObject, 24);
      },
      "VORRshProbePublishedNamed");
}

}  // namespace
