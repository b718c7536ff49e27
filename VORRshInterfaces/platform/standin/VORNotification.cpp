/*
 * Keeps one process-wide list of event subscriptions and calls the matching callbacks when a
 * publisher's event is dispatched. Subscribing appends to the list, unsubscribing erases by
 * subscriber and publisher, and dispatching selects by publisher and event name. One mutex guards
 * the list; it is not recursive, so caller-supplied code is run only after it has been released.
 */
#include "VORNotification.h"

#include "VORMetaClass.h"
#include "VORStandIn.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

// Identifier of the notification root class.
GUID gNotificationClassId = {
    0x5B0E7A0C, 0x2E4F, 0x4C51, {0x9A, 0x3D, 0x6F, 0x21, 0x0B, 0x8C, 0x44, 0x17}};

// The object pointers are compared and handed on, but no reference is taken: a subscription does
// not keep its subscriber or publisher alive.
struct Subscription {
  VORBaseUnknown* Subscriber;
  VORBaseUnknown* Publisher;
  std::string EventName;
  VORSubscriberCallback Callback;
  void* Data;
};

struct Subscriptions {
  std::mutex Lock;
  std::vector<Subscription> All;
};

Subscriptions& TheSubscriptions() {
  // Allocated once and never destroyed, so the list can still be used while static objects are
  // being torn down.
  static auto* const subscriptions = new Subscriptions;
  return *subscriptions;
}

}  // namespace

VORNotification::VORNotification(int) {}

VORNotification::VORNotification(const VORNotification& iSource) = default;

VORNotification& VORNotification::operator=(const VORNotification& iSource) = default;

VORNotification::~VORNotification() = default;

VORMetaClass* VORNotification::MetaObject() {
  alignas(VORMetaClass) static unsigned char storage[sizeof(VORMetaClass)];
  // The base descriptor is obtained during this initialization and so exists first. The global
  // placement new bypasses VORMetaClass::operator new, so simulated allocation failures do not
  // reach this descriptor.
  static auto* const descriptor = ::new (static_cast<void*>(storage))
      VORMetaClass(&gNotificationClassId, "VORNotification", VORBaseUnknown::MetaObject(), nullptr,
                   VORTypeImplementation);
  return descriptor;
}

// Repeats are not looked for: subscribing twice makes the callback run twice for one event. A null
// event name is stored as an empty one, which is also how DispatchEvent reads it.
void AddSubscriberCallback(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                           const char* iEventName, VORSubscriberCallback iCallback, void* iData) {
  Subscriptions& subscriptions = TheSubscriptions();
  std::lock_guard<std::mutex> guard(subscriptions.Lock);
  subscriptions.All.push_back(
      {iSubscriber, iPublisher, iEventName ? iEventName : "", iCallback, iData});
}

// Erases the pair's subscriptions for all event names at once; when there are none, nothing
// happens.
void RemoveSubscriberCallbacks(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher) {
  Subscriptions& subscriptions = TheSubscriptions();
  std::lock_guard<std::mutex> guard(subscriptions.Lock);
  auto& all = subscriptions.All;
  all.erase(std::remove_if(all.begin(), all.end(),
                           [&](const Subscription& s) {
                             return s.Subscriber == iSubscriber && s.Publisher == iPublisher;
                           }),
            all.end());
}

int DispatchEvent(VORBaseUnknown* iPublisher, const char* iEventName,
                  VORNotification* iNotification) {
  // Callbacks run outside the lock, on a snapshot, so that they may subscribe or unsubscribe.
  std::vector<Subscription> due;
  {
    Subscriptions& subscriptions = TheSubscriptions();
    std::lock_guard<std::mutex> guard(subscriptions.Lock);
    const std::string name = iEventName ? iEventName : "";
    for (const Subscription& s : subscriptions.All)
      if (s.Publisher == iPublisher && s.EventName == name) due.push_back(s);
  }
  // Callbacks run in the order of subscription. Because the snapshot is fixed, one added meanwhile
  // waits for the next dispatch, and one removed meanwhile is still called in this one.
  for (const Subscription& s : due)
    if (s.Callback) s.Callback(iPublisher, iEventName, iNotification, s.Data);
  // Counts the matching subscriptions, including those with a null callback: three matches, one of
  // them null, make two calls and return 3.
  return static_cast<int>(due.size());
}

void ForEachSubscriberCallback(VORBaseUnknown* iPublisher, VORSubscriberCallbackVisitor iVisitor,
                               void* iContext) {
  std::vector<Subscription> registered;
  {
    Subscriptions& subscriptions = TheSubscriptions();
    std::lock_guard<std::mutex> guard(subscriptions.Lock);
    for (const Subscription& s : subscriptions.All)
      if (s.Publisher == iPublisher) registered.push_back(s);
  }
  if (!iVisitor) return;
  // The event name handed over belongs to the snapshot, so a visitor that wants to keep it must
  // copy the text.
  for (const Subscription& s : registered)
    iVisitor(iContext, s.Subscriber, s.EventName.c_str(), s.Callback, s.Data);
}

// Counts the publisher's subscriptions over all event names, whether or not they have a callback.
int VORStandIn::CallbackCount(VORBaseUnknown* iPublisher) {
  Subscriptions& subscriptions = TheSubscriptions();
  std::lock_guard<std::mutex> guard(subscriptions.Lock);
  return static_cast<int>(
      std::count_if(subscriptions.All.begin(), subscriptions.All.end(),
                    [&](const Subscription& s) { return s.Publisher == iPublisher; }));
}
