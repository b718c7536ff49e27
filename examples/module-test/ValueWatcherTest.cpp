// The watcher tested with the kit's fake publisher: the watcher subscribes through the runtime,
// the test raises the event as the runtime does, sees the watcher react, and checks that it
// unsubscribed (a subscription left would fail the test when the publisher goes). The kit counts
// the watcher's references, so the test also sees that the watcher gave back all it took.
#include "VORTestKit.h"
#include "ValueWatcher.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueWatcher, FollowsTheValueUntilItStopsWatching) {
  auto parameter = vortest::MakeParameter("gloss");
  auto& publisher = parameter->Serve<VORIRshParameterPublisher>();
  const char* valueUpdated = VORRshParameterPublisherEvents::VALUE_UPDATED();
  vortest::CountedObject<ValueWatcher> counted;  // the test's, counted by the kit
  ValueWatcher* watcher = &counted;

  ASSERT_EQ(watcher->Watch(VORIRshParameterPublisher_var(&publisher)), S_OK);
  EXPECT_TRUE(publisher.Events.IsSubscribed(watcher, valueUpdated));
  EXPECT_EQ(publisher.Events.Subscriptions().size(), 1u);

  EXPECT_EQ(publisher.Events.Raise(valueUpdated,
                                   VORRshModelNotificationParameterScalar1Changed(0.25f, 0.75f)),
            1);
  EXPECT_EQ(watcher->Value(), 0.75f);
  EXPECT_EQ(publisher.Events.Raise(VORRshParameterPublisherEvents::CONNECTION_UPDATED(),
                                   VORRshModelNotificationParameterScalar1Changed(0.75f, 2.0f)),
            0);
  EXPECT_EQ(watcher->Changes(), 1);

  watcher->StopWatching();
  EXPECT_TRUE(publisher.Events.Subscriptions().empty());
  EXPECT_EQ(publisher.Events.Raise(valueUpdated,
                                   VORRshModelNotificationParameterScalar1Changed(0.75f, 1.0f)),
            0);
  EXPECT_EQ(watcher->Changes(), 1);
  EXPECT_EQ(parameter->Refs(), 0);  // the watcher gave its handle back
  EXPECT_EQ(counted.Refs(), 0);     // and nothing kept a reference on the watcher
}

// A watcher that goes while it watches takes its subscription with it: an event raised then
// calls nothing.
TEST(ValueWatcher, UnsubscribesWhenItGoes) {
  auto parameter = vortest::MakeParameter("gloss");
  auto& publisher = parameter->Serve<VORIRshParameterPublisher>();
  {
    VORIRshParameterSubscriber_var subscriber = VORRshMake<ValueWatcher>();
    auto* watcher = static_cast<ValueWatcher*>(subscriber.Get());
    ASSERT_EQ(watcher->Watch(VORIRshParameterPublisher_var(&publisher)), S_OK);
    EXPECT_TRUE(
        publisher.Events.IsSubscribed(watcher, VORRshParameterPublisherEvents::VALUE_UPDATED()));
  }
  EXPECT_TRUE(publisher.Events.Subscriptions().empty());
  EXPECT_EQ(publisher.Events.Raise(VORRshParameterPublisherEvents::VALUE_UPDATED(),
                                   VORRshModelNotificationParameterScalar1Changed(0.0f, 1.0f)),
            0);
  EXPECT_EQ(parameter->Refs(), 0);
}

}  // namespace
