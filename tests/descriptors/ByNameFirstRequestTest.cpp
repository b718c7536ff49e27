// The library's descriptors known by name (notifications, events, the shader factory) when
// memory runs out during their first request: each failed request throws std::bad_alloc and
// leaves no descriptor behind, and the next request makes it whole. Many threads making the
// first request at once all get the one descriptor, whole.
#include "AllocationFailure.h"
#include "NotificationTables.h"
#include "VORIRshShaderFactory.h"
#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vortest;

// One class known by name: its name and its first request, which gives its descriptor.
struct NamedClass {
  std::string Name;
  std::function<VORMetaClass*()> Request;
};

std::vector<NamedClass> AllNamedClasses() {
  std::vector<NamedClass> all;
  for (const NotificationClass& c : NotificationClasses())
    all.push_back({c.Name, [c] { return c.MetaObject(); }});
  for (const PublisherEvent& e : PublisherEvents())
    all.push_back({e.Name, [e] {
                     const char* name = e.Operation();
                     VORMetaClass* kept = VORStandIn::FindMetaObject(name);
                     return kept && kept->GetName() == name ? kept : nullptr;
                   }});
  all.push_back({"VORIRshShaderFactory", [] { return VORIRshShaderFactory::MetaObject(); }});
  return all;
}

void ExpectWhole(const NamedClass& iClass, VORMetaClass* iGot) {
  ASSERT_NE(iGot, nullptr) << iClass.Name;
  EXPECT_EQ(VORStandIn::FindMetaObject(iClass.Name.c_str()), iGot) << iClass.Name;
  EXPECT_EQ(iGot->GetName(), iClass.Name);
  EXPECT_STREQ(iGot->GetFWname(), "VORRshInterfaces") << iClass.Name;
  EXPECT_EQ(iClass.Request(), iGot) << iClass.Name;
}

TEST(ByNameFirstRequest, FailsWithoutTraceAtEveryAllocationThenSucceeds) {
  ExpectInFreshProcess([] {
    for (const NamedClass& c : AllNamedClasses()) {
      SCOPED_TRACE(c.Name);
      VORMetaClass* got = nullptr;
      FailEachAllocationOfFirstRequest(
          [&] { got = c.Request(); },
          [&] { EXPECT_EQ(VORStandIn::FindMetaObject(c.Name.c_str()), nullptr); });
      ExpectWhole(c, got);
    }
    // None of them is ever filed in the dictionary.
    EXPECT_EQ(VORStandIn::DictionaryEntries().size(), 32u);
  });
}

TEST(ByNameFirstRequest, RacingThreadsAllGetTheOneWholeDescriptor) {
  ExpectInFreshProcess([] {
    constexpr int kThreads = 12;
    const std::vector<NamedClass> classes = AllNamedClasses();
    std::vector<std::vector<VORMetaClass*>> seen(kThreads,
                                                 std::vector<VORMetaClass*>(classes.size()));
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        waiting.fetch_sub(1);
        while (waiting.load() > 0) std::this_thread::yield();
        for (std::size_t k = 0; k < classes.size(); ++k) {
          const std::size_t i = (k + static_cast<std::size_t>(t) * 3) % classes.size();
          VORMetaClass* got = classes[i].Request();
          // Whatever a request returns is whole the moment it returns.
          seen[t][i] = std::strcmp(got->GetFWname(), "VORRshInterfaces") == 0 ? got : nullptr;
        }
      });
    for (auto& thread : threads) thread.join();
    for (std::size_t i = 0; i < classes.size(); ++i) {
      VORMetaClass* kept = VORStandIn::FindMetaObject(classes[i].Name.c_str());
      ASSERT_NE(kept, nullptr) << classes[i].Name;
      for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t][i], kept) << classes[i].Name;
    }
  });
}

}  // namespace
