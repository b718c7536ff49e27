// A subscription revoker makes one subscription and removes exactly that one when it goes, when
// it is revoked and when it is assigned another; it asks the publisher for its event publisher
// once, and touches nothing of itself after giving the publisher's reference back.
#include "VORTestKit.h"
#include "VORTestKitMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <utility>

namespace {

using ParameterRevoker = VORRshSubscriptionRevoker<VORIRshParameterPublisher_var>;

// Counts the calls of the callback it is given as data.
void Count(VORBaseUnknown*, const char*, VORNotification*, void* iCalls) {
  ++*static_cast<int*>(iCalls);
}

// A parameter object that publishes; runs AtLastRelease when the last reference taken on it is
// given back, where a real publisher might free the subscriber that holds the revoker.
class Parameter : public vortest::FakeObject {
public:
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = FakeObject::Release();
    if (Refs() == 0 && AtLastRelease) std::exchange(AtLastRelease, nullptr)();
    return left;
  }
  std::function<void()> AtLastRelease;
};

// A parameter that publishes, and subscribers with a call count each.
class Revoker : public testing::Test {
protected:
  VORIRshParameterPublisher_var Publisher() {
    return {static_cast<VORIRshParameterPublisher*>(&_Publisher)};
  }
  // A revoker of `iSubscriber`'s subscription to `iEvent` (VALUE_UPDATED by default) counting
  // into `ioCalls`.
  ParameterRevoker Subscribe(VORBaseUnknown& iSubscriber, int& ioCalls,
                             const char* iEvent = VORRshParameterPublisherEvents::VALUE_UPDATED()) {
    return {Publisher(), &iSubscriber, iEvent, &Count, &ioCalls};
  }
  // Raises VALUE_UPDATED; returns how many callbacks were called.
  int Raise() {
    return _Publisher.Events.Raise(VORRshParameterPublisherEvents::VALUE_UPDATED(),
                                   VORRshModelNotificationParameterScalar1Changed(0.0f, 1.0f));
  }
  void TearDown() override {
    EXPECT_TRUE(_Publisher.Events.Subscriptions().empty());
    EXPECT_EQ(_Parameter.Refs(), 0);
  }

  Parameter _Parameter;
  vortest::Fake<VORIRshParameterPublisher>& _Publisher =
      _Parameter.Serve<VORIRshParameterPublisher>();
  vortest::FakeObject _First;
  vortest::FakeObject _Second;
  int _FirstCalls = 0;
  int _SecondCalls = 0;
};

TEST_F(Revoker, SubscribesOnceAndRemovesItsSubscriptionWhenItGoes) {
  {
    const ParameterRevoker revoker = Subscribe(_First, _FirstCalls);
    EXPECT_TRUE(revoker);
    EXPECT_EQ(_Parameter.Refs(), 1);  // the revoker's handle on the publisher
    EXPECT_TRUE(
        _Publisher.Events.IsSubscribed(&_First, VORRshParameterPublisherEvents::VALUE_UPDATED()));
    EXPECT_EQ(Raise(), 1);
  }
  EXPECT_EQ(Raise(), 0);
  EXPECT_EQ(_FirstCalls, 1);
  // Subscribing asked for the event publisher; revoking asked nothing more.
  EXPECT_EQ(_Parameter.CallCount(&VORIRshParameterPublisher::GetEventPublisher), 1);
}

// Two subscriptions of one subscriber on one publisher, each with its revoker: revoking one
// leaves the other registered and called, and its revoker still holding it.
TEST_F(Revoker, RemovesItsOwnSubscriptionAndNoOtherOfTheSameSubscriber) {
  ParameterRevoker values = Subscribe(_First, _FirstCalls);
  ParameterRevoker connections =
      Subscribe(_First, _SecondCalls, VORRshParameterPublisherEvents::CONNECTION_UPDATED());
  ParameterRevoker again = Subscribe(_First, _SecondCalls);  // same event, other data
  values.Revoke();
  EXPECT_FALSE(values);
  EXPECT_TRUE(connections);
  EXPECT_EQ(Raise(), 1);  // `again`'s
  EXPECT_EQ(_FirstCalls, 0);
  EXPECT_EQ(_SecondCalls, 1);
  EXPECT_TRUE(_Publisher.Events.IsSubscribed(&_First,
                                             VORRshParameterPublisherEvents::CONNECTION_UPDATED()));
  values.Revoke();  // nothing left to revoke
  EXPECT_EQ(_Publisher.Events.Subscriptions().size(), 2u);
}

// The header's own pattern: subscribing again and assigning the new revoker to the one held
// ends the former subscription and keeps the new one.
TEST_F(Revoker, AnAssignmentEndsTheFormerSubscriptionAndKeepsTheNewOne) {
  ParameterRevoker revoker = Subscribe(_First, _FirstCalls);
  revoker = Subscribe(_First, _SecondCalls);
  EXPECT_TRUE(revoker);
  EXPECT_EQ(Raise(), 1);
  EXPECT_EQ(_FirstCalls, 0);
  EXPECT_EQ(_SecondCalls, 1);
  EXPECT_EQ(_Parameter.Refs(), 1);
  revoker = ParameterRevoker();
  EXPECT_EQ(Raise(), 0);
  EXPECT_EQ(_Parameter.Refs(), 0);
}

TEST_F(Revoker, AMovedRevokerCarriesTheSubscription) {
  ParameterRevoker outer = Subscribe(_First, _FirstCalls);
  {
    const ParameterRevoker inner(std::move(outer));
    EXPECT_FALSE(outer);  // NOLINT(bugprone-use-after-move): a moved revoker revokes nothing
    outer.Revoke();       // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(Raise(), 1);
  }
  EXPECT_EQ(Raise(), 0);
}

// A revoker that outlives its subscriber removes the subscription it made, not that of a new
// object made at the same address with the same event, callback and data.
TEST_F(Revoker, OutlivingItsSubscriberLeavesANewObjectAtItsAddressSubscribed) {
  std::optional<VORBaseUnknown> subscriber(std::in_place);
  const VORBaseUnknown* const address = &*subscriber;
  ParameterRevoker former = Subscribe(*subscriber, _FirstCalls);
  subscriber.reset();  // gone without revoking; its revoker stays
  subscriber.emplace();
  ASSERT_EQ(&*subscriber, address);
  ParameterRevoker current = Subscribe(*subscriber, _FirstCalls);
  former.Revoke();
  EXPECT_EQ(Raise(), 1);
  EXPECT_TRUE(current);
  current.Revoke();
}

// The publisher's last reference may free the subscriber and the revoker it holds: revoking and
// assigning touch nothing of the revoker after giving that reference back. Its storage is
// overwritten then, as a new object would; it must read the same after the call.
TEST_F(Revoker, TouchesNothingOfItselfAfterGivingThePublisherBack) {
  alignas(ParameterRevoker) unsigned char storage[sizeof(ParameterRevoker)];
  constexpr unsigned char kReused = 0xA5;
  const auto reuseAtLastRelease = [&] {
    _Parameter.AtLastRelease = [&] { std::memset(storage, kReused, sizeof storage); };
  };
  const auto reusedWhole = [&] {
    for (unsigned char byte : storage)
      if (byte != kReused) return false;
    return true;
  };

  auto* revoker =
      ::new (static_cast<void*>(storage)) ParameterRevoker(Subscribe(_First, _FirstCalls));
  reuseAtLastRelease();
  revoker->Revoke();
  EXPECT_TRUE(reusedWhole()) << "Revoke wrote into the revoker after the publisher's release";

  revoker = ::new (static_cast<void*>(storage)) ParameterRevoker(Subscribe(_First, _FirstCalls));
  reuseAtLastRelease();
  *revoker = ParameterRevoker();
  EXPECT_TRUE(reusedWhole()) << "the assignment wrote into the revoker after the release";
  EXPECT_EQ(Raise(), 0);
}

// A mock publisher expecting one GetEventPublisher sees one, whatever the revoker does later.
TEST(RevokerOfAMock, AsksThePublisherForItsEventPublisherOnce) {
  vortest::FakeEventPublisher events;
  testing::StrictMock<vortest::MockVORIRshShaderPublisher> publisher;
  EXPECT_CALL(publisher, GetEventPublisher()).WillOnce(testing::Return(&events));
  int calls = 0;
  {
    const VORRshSubscriptionRevoker revoker(VORIRshShaderPublisher_var(&publisher), &events,
                                            VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED(),
                                            &Count, &calls);
    EXPECT_EQ(events.Raise(VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED(),
                           VORRshModelNotificationParameterScalar1Changed(0.0f, 1.0f)),
              1);
  }
  EXPECT_TRUE(events.Subscriptions().empty());
  EXPECT_EQ(publisher.Refs(), 0);
}

// An empty publisher handle, or a publisher without an event publisher, makes a revoker that
// subscribed nothing and revokes nothing.
TEST(RevokerOfNothing, SubscribesNothingWithoutAnEventPublisher) {
  int calls = 0;
  vortest::FakeObject subscriber;
  const ParameterRevoker empty(VORIRshParameterPublisher_var(), &subscriber,
                               VORRshParameterPublisherEvents::VALUE_UPDATED(), &Count, &calls);
  EXPECT_FALSE(empty);
  vortest::FakeObject parameter;
  auto& publisher = parameter.Serve<VORIRshParameterPublisher>();
  publisher.EventPublisher = nullptr;
  {
    const ParameterRevoker none(VORIRshParameterPublisher_var(&publisher), &subscriber,
                                VORRshParameterPublisherEvents::VALUE_UPDATED(), &Count, &calls);
    EXPECT_FALSE(none);
    EXPECT_EQ(parameter.Refs(), 0);  // nothing to hold it for
  }
  EXPECT_TRUE(publisher.Events.Subscriptions().empty());
}

}  // namespace
