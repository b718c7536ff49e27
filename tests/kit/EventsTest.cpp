// The kit's fake event publisher: what subscribers register there through the runtime, events
// raised there as the runtime raises them, and the check that nothing is left registered.
#include "VORTestKit.h"
#include "VORTestKitMocks.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A subscriber of the module's, counted by the kit; in a named namespace, which every C++
// run-time names alike.
namespace kittest {
class Listener : public vortest::Implements<VORIRshShaderSubscriber> {
public:
  HRESULT OnParameterValueUpdated(VORIRshShader*, const VORNotification*) override { return S_OK; }
  HRESULT OnParameterConnectionUpdated(VORIRshShader*, const VORNotification*) override {
    return S_OK;
  }
};
}  // namespace kittest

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

// A subscription left when the fake event publisher goes fails the test at the running test,
// naming the event and the subscriber's class when the kit saw the subscriber alive, and is
// removed from the runtime then.
TEST(FakeEventPublisher, FailsTheTestForEverySubscriptionLeft) {
  std::optional<FakeEventPublisher> events(std::in_place);
  VORBaseUnknown* const where = &*events;
  FakeObject seen;
  FakeObject unseen;
  std::vector<Received> received;
  const char* value = VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED();
  const char* connection = VORRshShaderPublisherEvents::PARAMETER_CONNECTION_UPDATED();
  VORRshRuntime::Subscribe(&seen, where, value, &Receive, &received);
  VORRshRuntime::Subscribe(&unseen, where, connection, &Receive, &received);
  EXPECT_TRUE(events->IsSubscribed(&seen, value));

  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    events.reset();
  }
  ASSERT_EQ(failures.size(), 2);
  const std::string expected[] = {
      "fake event publisher: a vortest::FakeObject never removed its callback for "
      "VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED()",
      "fake event publisher: a subscriber the kit never saw alive (raise its event or ask "
      "IsSubscribed) never removed its callback for "
      "VORRshShaderPublisherEvents::PARAMETER_CONNECTION_UPDATED()"};
  for (int i = 0; i < failures.size(); ++i) {
    const testing::TestPartResult& failure = failures.GetTestPartResult(i);
    EXPECT_TRUE(failure.nonfatally_failed());
    EXPECT_EQ(failure.message(), "Failed\n" + expected[i]);
    EXPECT_STREQ(failure.file_name(), __FILE__);  // the test's own file, not the kit's
  }
  EXPECT_TRUE(VORRshRuntime::SubscriptionsOn(where).empty());
}

// Subscribers the kit counts that go leaving a callback (a fake object, a counted module
// object, a mock, a mock of two interfaces, strict or not) lose it then; raising its event calls
// none of them but fails the test for each, naming its class and the event as a module writes
// it; the living subscriber is called.
TEST(FakeEventPublisher, FailsInsteadOfCallingASubscriberThatIsGone) {
  FakeEventPublisher events;
  const char* value = VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED();
  std::vector<Received> received;
  FakeObject stays;
  std::optional<FakeObject> fake(std::in_place);
  std::optional<vortest::CountedObject<kittest::Listener>> listener(std::in_place);
  std::optional<testing::StrictMock<vortest::MockVORIRshShaderSubscriber>> mock(std::in_place);
  std::optional<vortest::Mock<VORIRshParameterSubscriber, VORIRshShaderSubscriber>> twoSided(
      std::in_place);
  VORRshRuntime::Subscribe(&*fake, &events, value, &Receive, &received);
  VORRshRuntime::Subscribe(static_cast<VORIRshShaderSubscriber*>(&*listener), &events, value,
                           &Receive, &received);
  VORRshRuntime::Subscribe(&*mock, &events, value, &Receive, &received);
  VORRshRuntime::Subscribe(static_cast<VORIRshShaderSubscriber*>(&*twoSided), &events, value,
                           &Receive, &received);
  VORRshRuntime::Subscribe(&stays, &events, value, &Receive, &received);
  fake.reset();
  listener.reset();
  mock.reset();
  twoSided.reset();
  ASSERT_EQ(events.Subscriptions().size(), 1u);  // theirs removed as they went

  testing::TestPartResultArray failures;
  int called = 0;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    called = events.Raise(value, VORRshModelNotificationParameterScalar1Changed(0.0f, 1.0f));
  }
  EXPECT_EQ(called, 1);
  ASSERT_EQ(received.size(), 1u);
  const std::string gone[] = {"vortest::FakeObject", "kittest::Listener",
                              "vortest::Mock<VORIRshShaderSubscriber>",
                              "vortest::Mock<VORIRshParameterSubscriber, VORIRshShaderSubscriber>"};
  ASSERT_EQ(failures.size(), 4);
  for (int i = 0; i < failures.size(); ++i) {
    EXPECT_EQ(failures.GetTestPartResult(i).message(),
              "Failed\nfake event publisher: "
              "VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED() raised for a " +
                  gone[i] + " that went without removing its callback");
  }
  EXPECT_EQ(events.Subscriptions()[0].Subscriber, &stays);
  RemoveSubscriberCallbacks(&stays, &events);
}

// Subscribers go on other threads while the publisher's event is raised and asked about: each
// one's callback is removed as it goes, and none is called after (sound under ThreadSanitizer).
TEST(FakeEventPublisher, LearnsOfSubscribersThatGoOnOtherThreads) {
  FakeEventPublisher events;
  const char* value = VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED();
  constexpr int kThreads = 4;
  std::vector<Received> received[kThreads];
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  std::atomic<int> subscribed{0};
  for (std::vector<Received>& mine : received) {
    threads.emplace_back([&events, &subscribed, &mine, value] {
      std::optional<vortest::CountedObject<kittest::Listener>> listener(std::in_place);
      VORRshRuntime::Subscribe(static_cast<VORIRshShaderSubscriber*>(&*listener), &events, value,
                               &Receive, &mine);
      ++subscribed;
      while (subscribed.load() < kThreads) std::this_thread::yield();
      listener.reset();
    });
  }
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
    while (subscribed.load() < kThreads) std::this_thread::yield();
    for (int round = 0; round < 50; ++round) {
      events.IsSubscribed(&events, value);
      events.Raise(value, VORRshModelNotificationParameterScalar1Changed(0.0f, 1.0f));
    }
    for (std::thread& thread : threads) thread.join();
    events.Raise(value, VORRshModelNotificationParameterScalar1Changed(0.0f, 1.0f));
  }
  EXPECT_TRUE(events.Subscriptions().empty());
  EXPECT_EQ(failures.size(), kThreads);  // one per subscriber gone, when its event was raised
}

// A subscriber that went leaving a callback whose event is never raised fails the test when the
// publisher goes.
TEST(FakeEventPublisher, FailsForASubscriberThatWentWhenItGoes) {
  std::optional<FakeEventPublisher> events(std::in_place);
  const char* connection = VORRshShaderPublisherEvents::PARAMETER_CONNECTION_UPDATED();
  std::vector<Received> received;
  std::optional<vortest::CountedObject<kittest::Listener>> listener(std::in_place);
  VORRshRuntime::Subscribe(static_cast<VORIRshShaderSubscriber*>(&*listener), &*events, connection,
                           &Receive, &received);
  listener.reset();
  EXPECT_NONFATAL_FAILURE(events.reset(),
                          "a kittest::Listener went without removing its callback for "
                          "VORRshShaderPublisherEvents::PARAMETER_CONNECTION_UPDATED()");
}

// A fake event publisher that goes is told of no object that goes afterwards. Another publisher
// takes its storage, a plain object of the runtime's, and a counted subscriber of that one goes
// leaving its callback: the callback stays there, as no publisher of the kit's holds it (one
// told of it would take it off, and record it in storage no longer its own).
TEST(FakeEventPublisher, IsToldOfNothingOnceGone) {
  alignas(FakeEventPublisher) unsigned char storage[sizeof(FakeEventPublisher)] = {};
  (::new (storage) FakeEventPublisher)->~FakeEventPublisher();
  std::memset(storage, 0, sizeof storage);
  auto* const publisher = ::new (storage) VORBaseUnknown;
  const char* value = VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED();
  std::vector<Received> received;
  std::optional<vortest::CountedObject<kittest::Listener>> listener(std::in_place);
  VORBaseUnknown* const subscriber = static_cast<VORIRshShaderSubscriber*>(&*listener);
  VORRshRuntime::Subscribe(subscriber, publisher, value, &Receive, &received);
  listener.reset();
  const std::vector<vortest::Subscription> left = VORRshRuntime::SubscriptionsOn(publisher);
  ASSERT_EQ(left.size(), 1u) << "the gone publisher was told of the subscriber that went";
  EXPECT_EQ(left[0].Subscriber, subscriber);
  RemoveSubscriberCallbacks(subscriber, publisher);
  publisher->~VORBaseUnknown();
}

// A relayed change names the parameter's VORIRshParameter facet and carries the change itself;
// an object without that facet is refused.
TEST(RelayOf, RelaysTheChangeOfTheParametersFacet) {
  auto gloss = vortest::MakeParameter("gloss");
  VORRshModelNotificationParameterScalar1Changed change(0.25f, 0.75f);
  VORRshModelNotificationShaderParameterChanged relay = vortest::RelayOf(*gloss, change);
  EXPECT_EQ(&relay.GetParameter(), gloss->As<VORIRshParameter>());
  EXPECT_EQ(relay.GetNotification(), &change);
  FakeObject shader;
  shader.Serve<VORIRshShader>();
  EXPECT_THROW((void)vortest::RelayOf(shader, change), std::invalid_argument);
  EXPECT_EQ(gloss->Refs(), 0);
}

// A module's class in an unnamed namespace.
class Quiet : public vortest::Implements<VORIRshShaderSubscriber> {
public:
  HRESULT OnParameterValueUpdated(VORIRshShader*, const VORNotification*) override { return S_OK; }
  HRESULT OnParameterConnectionUpdated(VORIRshShader*, const VORNotification*) override {
    return S_OK;
  }
};

// The kit names an object's class from its run-time type, alike on every C++ run-time: an
// unnamed namespace as "(anonymous namespace)", which Microsoft's writes otherwise.
TEST(ClassOf, NamesTheObjectsOwnClass) {
  FakeObject object;
  EXPECT_EQ(vortest::ClassOf(object), "vortest::FakeObject");
  vortest::FakeEventPublisher publisher;
  EXPECT_EQ(vortest::ClassOf(publisher), "vortest::FakeEventPublisher");
  const Quiet quiet;
  EXPECT_EQ(vortest::ClassOf(quiet), "(anonymous namespace)::Quiet");
  EXPECT_EQ(vortest::TypeName(typeid(Quiet)), "(anonymous namespace)::Quiet");
}

}  // namespace
