// The kit's checks that report to GoogleTest: call counts by name, and subscriptions left on a
// fake event publisher.
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>

namespace vortest {

int FakeObject::CallCount(std::string_view iOperation) const {
  const bool known = std::any_of(std::begin(kEveryOperation), std::end(kEveryOperation),
                                 [&](std::string_view iQualified) {
                                   const auto separator = iQualified.rfind("::");
                                   return iQualified.substr(separator + 2) == iOperation;
                                 });
  if (!known) {
    ADD_FAILURE() << "CallCount(\"" << iOperation
                  << "\"): no interface of the framework has an operation of that name";
    return -1;
  }
  return static_cast<int>(std::count_if(_Calls.begin(), _Calls.end(), [&](const Call& iCall) {
    return iOperation == iCall.Operation;
  }));
}

FakeEventPublisher::~FakeEventPublisher() {
  // Reported at the test that is running, naming the subscriber's class when the kit saw it alive.
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::vector<Subscription> left = Subscriptions();
  for (const Subscription& subscription : left) {
    const auto noted =
        std::find_if(_SubscriberClasses.begin(), _SubscriberClasses.end(),
                     [&](const auto& iNoted) { return iNoted.first == subscription.Subscriber; });
    const std::string subscriber =
        noted != _SubscriberClasses.end()
            ? "a " + noted->second
            : "a subscriber the kit never saw alive (raise its event or ask IsSubscribed)";
    const std::string message = "fake event publisher: " + subscriber +
                                " never removed its callback for " + subscription.EventName;
    if (test) {
      ADD_FAILURE_AT(test->file(), test->line()) << message;
    } else {
      ADD_FAILURE() << message;
    }
    RemoveSubscriberCallbacks(subscription.Subscriber, this);
  }
}

void FakeEventPublisher::NoteSubscriber(const VORBaseUnknown* iSubscriber) {
  for (const auto& noted : _SubscriberClasses)
    if (noted.first == iSubscriber) return;
  _SubscriberClasses.emplace_back(iSubscriber, ClassOf(*iSubscriber));
}

std::vector<Subscription> FakeEventPublisher::Subscriptions() {
  return VORRshRuntime::SubscriptionsOn(this);
}

bool FakeEventPublisher::IsSubscribed(const VORBaseUnknown* iSubscriber,
                                      std::string_view iEventName) {
  if (iSubscriber) NoteSubscriber(iSubscriber);
  const std::vector<Subscription> all = Subscriptions();
  return std::any_of(all.begin(), all.end(), [&](const Subscription& iSubscription) {
    return iSubscription.Subscriber == iSubscriber && iSubscription.EventName == iEventName;
  });
}

int FakeEventPublisher::Raise(const char* iEventName, VORNotification& iNotification) {
  for (const Subscription& subscription : Subscriptions())
    if (subscription.EventName == iEventName) NoteSubscriber(subscription.Subscriber);
  return VORRshRuntime::Dispatch(this, iEventName, &iNotification);
}

}  // namespace vortest
