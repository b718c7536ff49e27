// The watcher tested with the kit's fake publisher: the watcher subscribes through the runtime,
// the test raises the event as the runtime does, sees the watcher react, and checks that it
// unsubscribed (a subscription left would fail the test when the publisher goes).
#include "VORTestKit.h"
#include "ValueWatcher.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueWatcher, FollowsTheValueUntilItStopsWatching) {
  auto parameter = vortest::MakeParameter("gloss");
  auto& publisher = parameter->Serve<VORIRshParameterPublisher>();
  const char* valueUpdated = VORRshParameterPublisherEvents::VALUE_UPDATED();
  auto* watcher = new ValueWatcher;  // the creator's reference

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
  watcher->Release();
}

}  // namespace
