// Descriptors on first use: a notification's or an event's descriptor does not exist until one
// of its identity members or its event operation is first called, and many threads asking for
// the first time at once all get the same one. Each check runs in a new process of the test
// program, so that what ran before cannot have created the descriptors already.
#include "NotificationTables.h"

#include "VORStandIn.h"

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace {

using namespace vortest;

// The members whose first call creates a class's descriptor.
enum class Trigger { MetaObject, GetMetaObject, ClassId, ClassName, IsA, IsAKindOf };
constexpr Trigger kTriggers[] = {Trigger::MetaObject, Trigger::GetMetaObject, Trigger::ClassId,
                                 Trigger::ClassName,  Trigger::IsA,           Trigger::IsAKindOf};

void Call(Trigger iTrigger, const NotificationClass& iClass, const VORBaseUnknown& iInstance) {
  switch (iTrigger) {
    case Trigger::MetaObject:
      iClass.MetaObject();
      break;
    case Trigger::GetMetaObject:
      iInstance.GetMetaObject();
      break;
    case Trigger::ClassId:
      iClass.ClassId();
      break;
    case Trigger::ClassName:
      iClass.ClassName();
      break;
    case Trigger::IsA:
      iInstance.IsA();
      break;
    case Trigger::IsAKindOf:
      iInstance.IsAKindOf(iClass.Name);
      break;
  }
}

TEST(FirstUse, ANotificationDescriptorIsCreatedByTheFirstIdentityCall) {
  ExpectInFreshProcess([] {
    Referents referents;
    const auto& classes = NotificationClasses();
    for (std::size_t i = 0; i < classes.size(); ++i) {
      const NotificationClass& c = classes[i];
      const Trigger trigger = kTriggers[i % std::size(kTriggers)];
      SCOPED_TRACE(c.Name);
      SCOPED_TRACE(static_cast<int>(trigger));
      // Building, copying, destroying and CreateItself leave the descriptor uncreated.
      NotificationPtr instance(c.Create(referents));
      EXPECT_EQ(c.CreateItself(), nullptr);
      EXPECT_EQ(VORStandIn::FindMetaObject(c.Name), nullptr);
      // The first identity call creates it, and the class keeps that one.
      Call(trigger, c, *instance);
      VORMetaClass* created = VORStandIn::FindMetaObject(c.Name);
      ASSERT_NE(created, nullptr);
      EXPECT_EQ(c.MetaObject(), created);
      EXPECT_EQ(&c.ClassId(), &created->GetClassId());
      EXPECT_EQ(c.CreateItself(), nullptr);
      // It did not create the next classes' descriptors.
      for (std::size_t j = i + 1; j < classes.size(); ++j)
        EXPECT_EQ(VORStandIn::FindMetaObject(classes[j].Name), nullptr) << classes[j].Name;
    }
    EXPECT_TRUE(referents.Untouched());
  });
}

TEST(FirstUse, AnEventDescriptorIsCreatedByItsFirstCallAlone) {
  ExpectInFreshProcess([] {
    const auto& events = PublisherEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
      SCOPED_TRACE(events[i].Name);
      EXPECT_EQ(VORStandIn::FindMetaObject(events[i].Name), nullptr);
      const char* name = events[i].Operation();
      VORMetaClass* created = VORStandIn::FindMetaObject(events[i].Name);
      ASSERT_NE(created, nullptr);
      EXPECT_EQ(name, created->GetName());
      for (std::size_t j = i + 1; j < events.size(); ++j)
        EXPECT_EQ(VORStandIn::FindMetaObject(events[j].Name), nullptr) << events[j].Name;
    }
  });
}

// Threads released together each ask every class and every event for its descriptor, each
// starting at a different class and through a different member, and record what they got.
TEST(FirstUse, ThreadsAskingAtOnceAllGetTheSameDescriptor) {
  ExpectInFreshProcess([] {
    constexpr int kThreads = 8;
    const auto& classes = NotificationClasses();
    const auto& events = PublisherEvents();
    Referents referents;
    std::vector<NotificationPtr> instances;
    instances.reserve(classes.size());
    for (const NotificationClass& c : classes) instances.emplace_back(c.Create(referents));

    std::vector<std::vector<VORMetaClass*>> descriptors(kThreads,
                                                        std::vector<VORMetaClass*>(classes.size()));
    std::vector<std::vector<const char*>> names(kThreads, std::vector<const char*>(events.size()));
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        waiting.fetch_sub(1);
        while (waiting.load() > 0) std::this_thread::yield();
        for (std::size_t k = 0; k < classes.size(); ++k) {
          const std::size_t i = (k + static_cast<std::size_t>(t)) % classes.size();
          const VORBaseUnknown& instance = *instances[i];
          descriptors[t][i] = t % 2 ? instance.GetMetaObject() : classes[i].MetaObject();
          if (t % 3 == 0) instance.IsA();
        }
        for (std::size_t k = 0; k < events.size(); ++k) {
          const std::size_t i = (k + static_cast<std::size_t>(t)) % events.size();
          names[t][i] = events[i].Operation();
        }
      });
    }
    for (std::thread& thread : threads) thread.join();

    for (std::size_t i = 0; i < classes.size(); ++i) {
      VORMetaClass* kept = VORStandIn::FindMetaObject(classes[i].Name);
      ASSERT_NE(kept, nullptr) << classes[i].Name;
      for (int t = 0; t < kThreads; ++t) EXPECT_EQ(descriptors[t][i], kept) << classes[i].Name;
      EXPECT_EQ(classes[i].MetaObject(), kept);
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
      VORMetaClass* kept = VORStandIn::FindMetaObject(events[i].Name);
      ASSERT_NE(kept, nullptr) << events[i].Name;
      for (int t = 0; t < kThreads; ++t) EXPECT_EQ(names[t][i], kept->GetName()) << events[i].Name;
    }
    instances.clear();
    EXPECT_TRUE(referents.Untouched());
  });
}

}  // namespace
