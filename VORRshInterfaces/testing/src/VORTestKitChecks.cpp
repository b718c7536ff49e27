// The kit's checks that report to GoogleTest: call counts by name, and subscriptions left on a
// fake event publisher.
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace vortest {

// Counts the operation across all interfaces, so "GetName" adds up calls on a parameter facet and
// a shader facet of the same object. A name missing from kEveryOperation fails the test and gives
// -1, where CountCalls would give 0.
int FakeObject::CallCount(std::string_view iOperation) const {
  const bool known = std::any_of(std::begin(kEveryOperation), std::end(kEveryOperation),
                                 [&](std::string_view iQualified) {
                                   // Entries must be qualified: "VORIRshShader::GetName" is
                                   // compared as "GetName".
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
  // A copy, because the loop removes registrations while walking it. They are kept by the runtime
  // under this publisher's address, so they are removed here before that address becomes invalid.
  // A subscriber left on two events is reported twice.
  const std::vector<Subscription> left = Subscriptions();
  for (const Subscription& subscription : left) {
    ADD_FAILURE() << "subscriber " << static_cast<const void*>(subscription.Subscriber)
                  << " never removed its callback for " << subscription.EventName
                  << " from the fake event publisher";
    RemoveSubscriberCallbacks(subscription.Subscriber, this);
  }
}

std::vector<Subscription> FakeEventPublisher::Subscriptions() {
  return VORRshRuntime::SubscriptionsOn(this);
}

// Subscribers are compared by address, so pass the same VORBaseUnknown pointer that was
// registered; one to another base part of the object does not match.
bool FakeEventPublisher::IsSubscribed(const VORBaseUnknown* iSubscriber,
                                      std::string_view iEventName) {
  const std::vector<Subscription> all = Subscriptions();
  return std::any_of(all.begin(), all.end(), [&](const Subscription& iSubscription) {
    return iSubscription.Subscriber == iSubscriber && iSubscription.EventName == iEventName;
  });
}

int FakeEventPublisher::Raise(const char* iEventName, VORNotification& iNotification) {
  return VORRshRuntime::Dispatch(this, iEventName, &iNotification);
}

}  // namespace vortest
