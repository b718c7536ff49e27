// The kit's fake event publisher: what subscribers register there through the runtime, events
// raised there as the runtime raises them, and the check that nothing is left registered.
#include "VORTestKit.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using vortest::FakeEventPublisher;
using vortest::FakeObject;

// What one callback saw.
struct Received {
  VORBaseUnknown* Publisher;
  std::string EventName;
  VORNotification* Notification;
};

void Receive(VORBaseUnknown* iPublisher, const char* iEventName, VORNotification* iNotification,
             void* iData) {
  static_cast<std::vector<Received>*>(iData)->push_back({iPublisher, iEventName, iNotification});
}

// A parameter publisher's GetEventPublisher gives its fake event publisher, which lists the
// subscriptions made there in order, calls those of the raised event only, and is emptied by
// the subscriber's UNBIND_CALLBACK.
TEST(FakeEventPublisher, ListsRaisesAndLosesWhatSubscribersRegister) {
  FakeObject parameter;
  auto& publisher = parameter.Serve<VORIRshParameterPublisher>();
  VORBaseUnknown* events = publisher.GetEventPublisher();
  ASSERT_EQ(events, static_cast<VORBaseUnknown*>(&publisher.Events));
  const char* value = VORRshParameterPublisherEvents::VALUE_UPDATED();
  const char* connection = VORRshParameterPublisherEvents::CONNECTION_UPDATED();
  FakeObject subscriber;
  FakeObject other;
  std::vector<Received> mine;
  std::vector<Received> theirs;
  VORRshRuntime::Subscribe(&subscriber, events, value, &Receive, &mine);
  VORRshRuntime::Subscribe(&other, events, value, &Receive, &theirs);
  VORRshRuntime::Subscribe(&subscriber, events, connection, &Receive, &mine);

  const std::vector<vortest::Subscription> listed = publisher.Events.Subscriptions();
  ASSERT_EQ(listed.size(), 3u);
  const VORBaseUnknown* subscribers[] = {&subscriber, &other, &subscriber};
  const char* names[] = {value, value, connection};
  void* data[] = {&mine, &theirs, &mine};
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].Subscriber, subscribers[i]) << i;
    EXPECT_EQ(listed[i].EventName, names[i]) << i;
    EXPECT_EQ(listed[i].Callback, &Receive) << i;
    EXPECT_EQ(listed[i].Data, data[i]) << i;
  }
  EXPECT_TRUE(publisher.Events.IsSubscribed(&subscriber, connection));
  EXPECT_FALSE(publisher.Events.IsSubscribed(&other, connection));

  VORRshModelNotificationParameterScalar1Changed change(0.25f, 0.75f);
  EXPECT_EQ(publisher.Events.Raise(value, change), 2);
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].Publisher, events);
  EXPECT_EQ(mine[0].EventName, value);
  EXPECT_EQ(mine[0].Notification, &change);
  EXPECT_EQ(theirs.size(), 1u);

  VORRshParameterPublisherEvents::UNBIND_CALLBACK(VORIRshParameterPublisher_var(&publisher),
                                                  &subscriber);
  ASSERT_EQ(publisher.Events.Subscriptions().size(), 1u);
  EXPECT_EQ(publisher.Events.Subscriptions()[0].Subscriber, &other);
  EXPECT_EQ(publisher.Events.Raise(connection, change), 0);
  EXPECT_EQ(mine.size(), 1u);
  RemoveSubscriberCallbacks(&other, events);
  EXPECT_TRUE(publisher.Events.Subscriptions().empty());
  EXPECT_EQ(parameter.Refs(), 0);
  EXPECT_EQ(publisher.Events.Refs(), 0);
}

// A subscription left when the fake event publisher goes fails the test, naming the event, and
// is removed from the runtime then.
TEST(FakeEventPublisher, FailsTheTestForEverySubscriptionLeft) {
  std::optional<FakeEventPublisher> events(std::in_place);
  VORBaseUnknown* const where = &*events;
  FakeObject subscriber;
  std::vector<Received> received;
  const char* value = VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED();
  VORRshRuntime::Subscribe(&subscriber, where, value, &Receive, &received);
  EXPECT_NONFATAL_FAILURE(events.reset(), "never removed its callback for " + std::string(value));
  EXPECT_TRUE(VORRshRuntime::SubscriptionsOn(where).empty());
}

}  // namespace
