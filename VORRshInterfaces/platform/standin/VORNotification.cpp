/*
 * Keeps one process-wide, mutex-guarded list of callbacks, each tied to a subscriber, a publisher
 * and an event name, and runs the matching ones when an event is dispatched. Both ways of
 * registering draw cookies from the same sequence; entries leave either by cookie or by subscriber
 * and publisher pair. Where outside code is to be called, the matching entries are first copied
 * and the lock released, because std::mutex is not recursive and a callback that registers or
 * removes would lock it again.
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

// The object pointers are only stored and compared; no reference is taken, so a registration keeps
// neither object alive. The event name is copied, so the caller's buffer may go once registration
// returns.
struct Subscription {
  VORSubscriptionCookie Cookie;
  VORBaseUnknown* Subscriber;
  VORBaseUnknown* Publisher;
  std::string EventName;
  VORSubscriberCallback Callback;
  void* Data;
};

struct Subscriptions {
  std::mutex Lock;
  std::vector<Subscription> All;
  // Add increments before use, so the first cookie is 1. Erasing an entry does not rewind the
  // counter: after cookie 2 is removed, the next is still 3, which lets Holds tell an old
  // registration from a newer one.
  VORSubscriptionCookie LastCookie = 0;

  // Registers a callback under a new cookie; the lock is held.
  VORSubscriptionCookie Add(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                            const char* iEventName, VORSubscriberCallback iCallback, void* iData) {
    // Duplicates are not merged: registering the same callback twice gives two entries, and one
    // event calls it twice.
    All.push_back(
        {++LastCookie, iSubscriber, iPublisher, iEventName ? iEventName : "", iCallback, iData});
    return LastCookie;
  }
  // True while the registration `iCookie` is there; the lock is held.
  bool Holds(VORSubscriptionCookie iCookie) const {
    return std::any_of(All.begin(), All.end(),
                       [&](const Subscription& s) { return s.Cookie == iCookie; });
  }
};

Subscriptions& TheSubscriptions() {
  // Allocated once and not deleted, so the list can still be used by destructors that run during
  // program exit.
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
  // Global placement new builds the descriptor in static storage, bypassing VORMetaClass::operator
  // new and its injected failures; its destructor is not run at exit.
  static auto* const descriptor = ::new (static_cast<void*>(storage))
      VORMetaClass(&gNotificationClassId, "VORNotification", VORBaseUnknown::MetaObject(), nullptr,
                   VORTypeImplementation);
  return descriptor;
}

// The cookie is not returned, so callers undo this registration through RemoveSubscriberCallbacks.
void AddSubscriberCallback(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher,
                           const char* iEventName, VORSubscriberCallback iCallback, void* iData) {
  Subscriptions& subscriptions = TheSubscriptions();
  std::lock_guard<std::mutex> guard(subscriptions.Lock);
  subscriptions.Add(iSubscriber, iPublisher, iEventName, iCallback, iData);
}

VORSubscriptionCookie AdviseSubscriberCallback(VORBaseUnknown* iSubscriber,
                                               VORBaseUnknown* iPublisher, const char* iEventName,
                                               VORSubscriberCallback iCallback, void* iData) {
  Subscriptions& subscriptions = TheSubscriptions();
  std::lock_guard<std::mutex> guard(subscriptions.Lock);
  return subscriptions.Add(iSubscriber, iPublisher, iEventName, iCallback, iData);
}

void UnadviseSubscriberCallback(VORBaseUnknown* iPublisher, VORSubscriptionCookie iCookie) {
  Subscriptions& subscriptions = TheSubscriptions();
  std::lock_guard<std::mutex> guard(subscriptions.Lock);
  auto& all = subscriptions.All;
  const auto found = std::find_if(all.begin(), all.end(), [&](const Subscription& s) {
    // Both must match: a cookie issued for one publisher removes nothing when passed with another.
    return s.Cookie == iCookie && s.Publisher == iPublisher;
  });
  if (found != all.end()) all.erase(found);
}

void RemoveSubscriberCallbacks(VORBaseUnknown* iSubscriber, VORBaseUnknown* iPublisher) {
  Subscriptions& subscriptions = TheSubscriptions();
  std::lock_guard<std::mutex> guard(subscriptions.Lock);
  auto& all = subscriptions.All;
  // Drops the pair's entries for every event name, keeping the remaining ones in registration
  // order.
  all.erase(std::remove_if(all.begin(), all.end(),
                           [&](const Subscription& s) {
                             return s.Subscriber == iSubscriber && s.Publisher == iPublisher;
                           }),
            all.end());
}

int DispatchEvent(VORBaseUnknown* iPublisher, const char* iEventName,
                  VORNotification* iNotification) {
  // Callbacks run outside the lock, from a list of those due taken beforehand, so that they may
  // subscribe or unsubscribe; each one is called only while its registration is still there, as
  // an earlier callback may have removed it or freed its subscriber.
  Subscriptions& subscriptions = TheSubscriptions();
  std::vector<Subscription> due;
  {
    std::lock_guard<std::mutex> guard(subscriptions.Lock);
    // A null name becomes empty, as in Add, so a null event reaches callbacks registered with null
    // or "".
    const std::string name = iEventName ? iEventName : "";
    for (const Subscription& s : subscriptions.All)
      if (s.Publisher == iPublisher && s.EventName == name) due.push_back(s);
  }
  int called = 0;
  for (const Subscription& s : due) {
    {
      std::lock_guard<std::mutex> guard(subscriptions.Lock);
      // If 1, 2 and 3 are due and callback 1 removes 2, then 2 is skipped and the result is 2. A
      // callback added meanwhile waits for the next dispatch.
      if (!subscriptions.Holds(s.Cookie)) continue;
    }
    // Counted before the null test, so a registration without a callback counts too.
    ++called;
    if (s.Callback) s.Callback(iPublisher, iEventName, iNotification, s.Data);
  }
  return called;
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
  // Visits the copy without rechecking it, so an entry removed by an earlier visit is still shown.
  // The name pointer lasts only until this function returns.
  for (const Subscription& s : registered)
    iVisitor(iContext, s.Subscriber, s.EventName.c_str(), s.Callback, s.Data);
}

// Counts registrations, not distinct subscribers: one subscriber on two events counts as 2.
int VORStandIn::CallbackCount(VORBaseUnknown* iPublisher) {
  Subscriptions& subscriptions = TheSubscriptions();
  std::lock_guard<std::mutex> guard(subscriptions.Lock);
  return static_cast<int>(
      std::count_if(subscriptions.All.begin(), subscriptions.All.end(),
                    [&](const Subscription& s) { return s.Publisher == iPublisher; }));
}
