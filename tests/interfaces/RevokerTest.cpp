// A subscription revoker unbinds its subscriber from the publisher when it goes, when it is
// revoked and when it is assigned another subscription, and a moved-from one revokes nothing.
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

void Ignore(VORBaseUnknown*, const char*, VORNotification*, void*) {}

// A parameter that publishes, and one subscription of `iSubscriber` on it per call.
class Revoker : public testing::Test {
protected:
  void Subscribe(VORBaseUnknown& iSubscriber) {
    VORRshRuntime::Subscribe(&iSubscriber, _Publisher.GetEventPublisher(),
                             VORRshParameterPublisherEvents::VALUE_UPDATED(), &Ignore, nullptr);
  }
  VORIRshParameterPublisher_var Publisher() {
    return {static_cast<VORIRshParameterPublisher*>(&_Publisher)};
  }
  bool IsSubscribed(const VORBaseUnknown& iSubscriber) {
    return _Publisher.Events.IsSubscribed(&iSubscriber,
                                          VORRshParameterPublisherEvents::VALUE_UPDATED());
  }
  void TearDown() override {
    EXPECT_TRUE(_Publisher.Events.Subscriptions().empty());
    EXPECT_EQ(_Parameter.Refs(), 0);
  }

  vortest::FakeObject _Parameter;
  vortest::Fake<VORIRshParameterPublisher>& _Publisher =
      _Parameter.Serve<VORIRshParameterPublisher>();
  vortest::FakeObject _First;
  vortest::FakeObject _Second;
};

TEST_F(Revoker, UnbindsWhenItGoesAndHoldsThePublisherUntilThen) {
  Subscribe(_First);
  Subscribe(_Second);
  {
    const VORRshSubscriptionRevoker revoker(Publisher(), &_First);
    EXPECT_TRUE(revoker);
    EXPECT_EQ(_Parameter.Refs(), 1);  // the revoker's handle on the publisher
  }
  EXPECT_FALSE(IsSubscribed(_First));
  EXPECT_TRUE(IsSubscribed(_Second));  // another subscriber's callbacks stay
  VORRshSubscriptionRevoker(Publisher(), &_Second).Revoke();
}

TEST_F(Revoker, RevokesOnceAndAnAssignmentRevokesTheFormerSubscription) {
  Subscribe(_First);
  Subscribe(_Second);
  VORRshSubscriptionRevoker revoker(Publisher(), &_First);
  revoker.Revoke();
  EXPECT_FALSE(revoker);
  EXPECT_FALSE(IsSubscribed(_First));
  EXPECT_EQ(_Parameter.Refs(), 0);
  revoker.Revoke();  // nothing left to revoke

  Subscribe(_First);
  revoker = VORRshSubscriptionRevoker(Publisher(), &_First);
  revoker = VORRshSubscriptionRevoker(Publisher(), &_Second);  // revokes _First's
  EXPECT_FALSE(IsSubscribed(_First));
  EXPECT_TRUE(IsSubscribed(_Second));
  revoker = VORRshSubscriptionRevoker<VORIRshParameterPublisher_var>();
  EXPECT_FALSE(IsSubscribed(_Second));
}

TEST_F(Revoker, AMovedRevokerCarriesTheSubscription) {
  Subscribe(_First);
  VORRshSubscriptionRevoker outer(Publisher(), &_First);
  {
    const VORRshSubscriptionRevoker inner(std::move(outer));
    EXPECT_FALSE(outer);  // NOLINT(bugprone-use-after-move): a moved revoker revokes nothing
    outer.Revoke();       // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(IsSubscribed(_First));
  }
  EXPECT_FALSE(IsSubscribed(_First));
}

TEST(RevokerOfAShader, UnbindsFromAShaderPublisher) {
  vortest::FakeObject shader;
  auto& publisher = shader.Serve<VORIRshShaderPublisher>();
  vortest::FakeObject subscriber;
  VORRshRuntime::Subscribe(&subscriber, publisher.GetEventPublisher(),
                           VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED(), &Ignore,
                           nullptr);
  { const VORRshSubscriptionRevoker revoker(VORIRshShaderPublisher_var(&publisher), &subscriber); }
  EXPECT_TRUE(publisher.Events.Subscriptions().empty());
  EXPECT_EQ(shader.Refs(), 0);
}

}  // namespace
