// The kit's checks that report to GoogleTest: call counts by name, and subscriptions left on a
// fake event publisher.
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>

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

namespace {
// Fails the test at the test that is running (not at the kit's source), with `iMessage`.
void Report(const std::string& iMessage) {
  if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info()) {
    ADD_FAILURE_AT(test->file(), test->line()) << iMessage;
  } else {
    ADD_FAILURE() << iMessage;
  }
}
}  // namespace

std::string EventAsWritten(std::string_view iEventName) {
  for (std::string_view events :
       {"VORRshParameterPublisherEvents", "VORRshShaderPublisherEvents"}) {
    constexpr std::string_view kEnd = "Evt";
    if (iEventName.size() > events.size() + kEnd.size() &&
        iEventName.substr(0, events.size()) == events &&
        iEventName.substr(iEventName.size() - kEnd.size()) == kEnd) {
      const std::string_view operation =
          iEventName.substr(events.size(), iEventName.size() - events.size() - kEnd.size());
      return std::string(events) + "::" + std::string(operation) + "()";
    }
  }
  return std::string(iEventName);
}

FakeEventPublisher::FakeEventPublisher() {
  WatchGone(this, [](void* iPublisher, const char* iBegin, std::size_t iSize, const char* iClass) {
    static_cast<FakeEventPublisher*>(iPublisher)->SubscriberGone(iBegin, iSize, iClass);
  });
}

void FakeEventPublisher::SubscriberGone(const char* iBegin, std::size_t iSize, const char* iClass) {
  // Under the lock throughout: a raise on another thread notes its subscribers' classes from the
  // runtime's list under it, so it reads either a subscriber still whole or none.
  const std::lock_guard<std::mutex> lock(_Lock);
  for (const Subscription& subscription : Subscriptions()) {
    const auto* subscriber = reinterpret_cast<const char*>(subscription.Subscriber);
    if (subscriber < iBegin || subscriber >= iBegin + iSize) continue;
    _GoneSubscriptions.emplace_back(iClass, subscription.EventName);
    RemoveSubscriberCallbacks(subscription.Subscriber, this);
  }
}

FakeEventPublisher::~FakeEventPublisher() {
  UnwatchGone(this);  // from here no NoteGone calls SubscriberGone
  for (const auto& [subscriberClass, eventName] : _GoneSubscriptions)
    Report("fake event publisher: a " + subscriberClass +
           " went without removing its callback for " + EventAsWritten(eventName));
  // Named by their class when the kit saw them alive.
  for (const Subscription& subscription : Subscriptions()) {
    const auto noted =
        std::find_if(_SubscriberClasses.begin(), _SubscriberClasses.end(),
                     [&](const auto& iNoted) { return iNoted.first == subscription.Subscriber; });
    const std::string subscriber =
        noted != _SubscriberClasses.end()
            ? "a " + noted->second
            : "a subscriber the kit never saw alive (raise its event or ask IsSubscribed)";
    Report("fake event publisher: " + subscriber + " never removed its callback for " +
           EventAsWritten(subscription.EventName));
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
  if (iSubscriber) {
    const std::lock_guard<std::mutex> lock(_Lock);
    NoteSubscriber(iSubscriber);
  }
  const std::vector<Subscription> all = Subscriptions();
  return std::any_of(all.begin(), all.end(), [&](const Subscription& iSubscription) {
    return iSubscription.Subscriber == iSubscriber && iSubscription.EventName == iEventName;
  });
}

int FakeEventPublisher::Raise(const char* iEventName, VORNotification& iNotification) {
  // The callbacks of subscribers that went without removing them were removed then: raising
  // their event fails the test, naming them.
  std::vector<std::string> goneClasses;
  {
    const std::lock_guard<std::mutex> lock(_Lock);
    for (const Subscription& subscription : Subscriptions())
      if (subscription.EventName == iEventName) NoteSubscriber(subscription.Subscriber);
    for (auto gone = _GoneSubscriptions.begin(); gone != _GoneSubscriptions.end();) {
      if (gone->second != iEventName) {
        ++gone;
        continue;
      }
      goneClasses.push_back(gone->first);
      gone = _GoneSubscriptions.erase(gone);
    }
  }
  for (const std::string& goneClass : goneClasses)
    Report("fake event publisher: " + EventAsWritten(iEventName) + " raised for a " + goneClass +
           " that went without removing its callback");
  // Outside the lock: a callback may make a subscriber go.
  return VORRshRuntime::Dispatch(this, iEventName, &iNotification);
}

}  // namespace vortest
