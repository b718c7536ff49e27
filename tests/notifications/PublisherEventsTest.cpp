// The publisher events: their names, their descriptors, and the detaching of a subscriber.
#include "NotificationTables.h"

#include "VORStandIn.h"

#include <string>
#include <type_traits>

namespace {

using namespace vortest;

// Runs every entry of the shared event table through one name and descriptor check, then exercises
// the two events classes themselves. The table supplies the expected spelling and the operation to
// call, and the runtime's lookup by name supplies the descriptor to compare with. The detaching
// tests are written once against a typed fixture and run for each pairing of an events class with
// its publisher interface. They register counting callbacks in the runtime's registry, call
// UNBIND_CALLBACK, and judge by what is left there. That registry outlives a test, so the fixture
// clears its entries at the end.
class EventName : public testing::TestWithParam<PublisherEvent> {};

TEST_P(EventName, IsTheNameOfItsNotificationClass) {
  // The operation has to run before the lookup by name further down, because its first call is
  // what creates the descriptor.
  const char* name = GetParam().Operation();
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, GetParam().Name);
  EXPECT_EQ(GetParam().Operation(), name);  // the same pointer on every call
  VORMetaClass* descriptor = VORStandIn::FindMetaObject(GetParam().Name);
  ASSERT_NE(descriptor, nullptr);
  // Both sides are `const char*`, so this compares addresses: the event's name is the descriptor's
  // own string, not an equal copy.
  EXPECT_EQ(descriptor->GetName(), name);
  EXPECT_EQ(descriptor->GetBase(), VORNotification::MetaObject());
  EXPECT_EQ(descriptor->GetTypeOfClass(), VORTypeImplementation);
  EXPECT_STREQ(descriptor->GetFWname(), "VORRshInterfaces");
  EXPECT_NE(descriptor->IsAKindOf("VORNotification"), 0);
  for (const VORStandIn::DictionaryEntry& entry : VORStandIn::DictionaryEntries())
    EXPECT_NE(entry.ClassName, GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(All, EventName, testing::ValuesIn(PublisherEvents()),
                         [](const testing::TestParamInfo<PublisherEvent>& iInfo) {
                           // gtest accepts only letters, digits and underscores in these names and
                           // needs them to be unique; the event names meet both conditions.
                           return std::string(iInfo.param.Name);
                         });

TEST(EventNames, ForwardingEventsAreSpelledDifferentlyInTheTwoClasses) {
  const std::string parameter = VORRshParameterPublisherEvents::FORWARD_PARAMETER_VALUE_UPDATED();
  const std::string shader = VORRshShaderPublisherEvents::FORWARDED_PARAMETER_VALUE_UPDATED();
  // 34 is the length of the expected ending, and 36 below is two more for the extra "ED". A name
  // shorter than that would wrap the subtraction and make `substr` throw.
  EXPECT_EQ(parameter.substr(parameter.size() - 34), "FORWARD_PARAMETER_VALUE_UPDATEDEvt");
  EXPECT_EQ(shader.substr(shader.size() - 36), "FORWARDED_PARAMETER_VALUE_UPDATEDEvt");
  EXPECT_STRNE(VORRshParameterPublisherEvents::FORWARD_PARAMETER_CONNECTION_UPDATED(),
               VORRshShaderPublisherEvents::FORWARDED_PARAMETER_CONNECTION_UPDATED());
}

// The events classes hold nothing; their assignments only return the object.
template <class Events>
void ExpectAssignmentsReturnTheObject() {
  static_assert(std::is_empty_v<Events> && !std::is_polymorphic_v<Events>);
  Events target;
  Events source;
  EXPECT_EQ(&(target = source), &target);
  EXPECT_EQ(&(target = std::move(source)), &target);
}

TEST(EventsClasses, AreEmptyAndAssignmentsReturnTheObject) {
  ExpectAssignmentsReturnTheObject<VORRshParameterPublisherEvents>();
  ExpectAssignmentsReturnTheObject<VORRshShaderPublisherEvents>();
}

// UNBIND_CALLBACK, the same in both classes.
template <class Events, class Publisher>
struct UnbindCase {
  using EventsClass = Events;
  using PublisherInterface = Publisher;
  using Handle = std::conditional_t<std::is_same_v<Publisher, VORIRshParameterPublisher>,
                                    VORIRshParameterPublisher_var, VORIRshShaderPublisher_var>;
};

// `iData` must point to an `int` that is still alive whenever the event is dispatched; the tests
// pass the address of a local counter.
void CountCall(VORBaseUnknown*, const char*, VORNotification*, void* iData) {
  ++*static_cast<int*>(iData);
}

template <class Case>
class Unbind : public testing::Test {
protected:
  using Events = typename Case::EventsClass;
  using Itf = typename Case::PublisherInterface;
  using Handle = typename Case::Handle;

  // Callbacks are registered on `_EventObject`, not on the publisher, so the publisher's facet has
  // to refer to it before a test unbinds through it.
  void SetUp() override {
    _Facet = &_PublisherObject.Serve<Itf>();
    _Facet->EventPublisher = &_EventObject;
  }
  void TearDown() override {
    // Leave the runtime's registry as found.
    RemoveSubscriberCallbacks(&_Subscriber, &_EventObject);
    RemoveSubscriberCallbacks(&_Other, &_EventObject);
    // The tests also register callbacks with null as the event object or as the subscriber, and
    // the two calls above do not name those pairs.
    RemoveSubscriberCallbacks(&_Subscriber, nullptr);
    RemoveSubscriberCallbacks(nullptr, &_EventObject);
    // Handles are locals of the test bodies and are gone by now, so a remaining reference would be
    // a leaked one.
    EXPECT_EQ(_PublisherObject.Refs(), 0);
    EXPECT_EQ(_EventObject.Refs(), 0);
    // Stricter than the balance above: not even a temporary reference may have been taken on the
    // event object.
    EXPECT_EQ(_EventObject.AddRefCount(), 0);
    EXPECT_EQ(_Subscriber.AddRefCount() + _Other.AddRefCount(), 0);
  }

  FakeObject _PublisherObject;
  Fake<Itf>* _Facet = nullptr;
  FakeObject _EventObject;
  FakeObject _Subscriber;
  FakeObject _Other;
};

}  // namespace

// One case per events class, named after its publisher, so that ctest shows the case by that
// short name.
namespace unbind {
struct ParameterPublisher : UnbindCase<VORRshParameterPublisherEvents, VORIRshParameterPublisher> {
};
struct ShaderPublisher : UnbindCase<VORRshShaderPublisherEvents, VORIRshShaderPublisher> {};
}  // namespace unbind

namespace {

using UnbindCases = testing::Types<unbind::ParameterPublisher, unbind::ShaderPublisher>;
// Each TYPED_TEST below is instantiated once per case. The fixture is then a dependent base class,
// which is why its members are reached through `this->`.
TYPED_TEST_SUITE(Unbind, UnbindCases);

TYPED_TEST(Unbind, RemovesTheSubscribersCallbacksOnlyAndCountsNothing) {
  const char* value = VORRshParameterPublisherEvents::VALUE_UPDATED();
  const char* connection = VORRshShaderPublisherEvents::PARAMETER_CONNECTION_UPDATED();
  int subscriberCalls = 0;
  int otherCalls = 0;
  // Two different events for one subscriber, taken from both events classes, show that removal
  // goes by subscriber and event object, whatever the event's name.
  AddSubscriberCallback(&this->_Subscriber, &this->_EventObject, value, &CountCall,
                        &subscriberCalls);
  AddSubscriberCallback(&this->_Subscriber, &this->_EventObject, connection, &CountCall,
                        &subscriberCalls);
  AddSubscriberCallback(&this->_Other, &this->_EventObject, value, &CountCall, &otherCalls);
  ASSERT_EQ(VORStandIn::CallbackCount(&this->_EventObject), 3);

  // The handle is built before the counts are read, so any reference it holds is part of the
  // baseline and only UNBIND_CALLBACK can change the figures.
  typename TestFixture::Handle publisher(this->_Facet);
  const long refsBefore = this->_PublisherObject.Refs();
  const long addRefsBefore = this->_PublisherObject.AddRefCount();
  TestFixture::Events::UNBIND_CALLBACK(publisher, &this->_Subscriber);

  EXPECT_EQ(this->_PublisherObject.CallCount("GetEventPublisher"), 1);
  EXPECT_EQ(this->_PublisherObject.Refs(), refsBefore);
  EXPECT_EQ(this->_PublisherObject.AddRefCount(), addRefsBefore);
  EXPECT_EQ(publisher.Get(), static_cast<typename TestFixture::Itf*>(this->_Facet));
  EXPECT_EQ(VORStandIn::CallbackCount(&this->_EventObject), 1);
  // Of the three callbacks only the other subscriber's is left: dispatching `value` reaches one,
  // dispatching `connection` reaches none.
  EXPECT_EQ(DispatchEvent(&this->_EventObject, value, nullptr), 1);
  EXPECT_EQ(DispatchEvent(&this->_EventObject, connection, nullptr), 0);
  EXPECT_EQ(subscriberCalls, 0);
  EXPECT_EQ(otherCalls, 1);
}

TYPED_TEST(Unbind, WithAnEmptyHandleDoesNothing) {
  // Callbacks that a stray RemoveSubscriberCallbacks(subscriber, null) would drop.
  int calls = 0;
  AddSubscriberCallback(&this->_Subscriber, nullptr, "any", &CountCall, &calls);
  AddSubscriberCallback(&this->_Subscriber, &this->_EventObject, "any", &CountCall, &calls);
  // Covers a default-built handle and one built from null, each with a real and a null subscriber.
  // After these four calls both registrations must still be there.
  for (const typename TestFixture::Handle& empty :
       {typename TestFixture::Handle(), typename TestFixture::Handle(nullptr)}) {
    TestFixture::Events::UNBIND_CALLBACK(empty, &this->_Subscriber);
    TestFixture::Events::UNBIND_CALLBACK(empty, nullptr);
  }
  EXPECT_EQ(VORStandIn::CallbackCount(nullptr), 1);
  EXPECT_EQ(VORStandIn::CallbackCount(&this->_EventObject), 1);
  EXPECT_EQ(this->_PublisherObject.CallCount("GetEventPublisher"), 0);
}

TYPED_TEST(Unbind, PassesNullSubscriberAndEventObjectOnUntested) {
  int calls = 0;
  typename TestFixture::Handle publisher(this->_Facet);
  // A null subscriber: the callbacks registered under a null subscriber go.
  AddSubscriberCallback(nullptr, &this->_EventObject, "any", &CountCall, &calls);
  AddSubscriberCallback(&this->_Subscriber, &this->_EventObject, "any", &CountCall, &calls);
  // The handle is not empty here, so the null subscriber is passed on: of the two callbacks on the
  // event object, the one under null goes and one stays.
  TestFixture::Events::UNBIND_CALLBACK(publisher, nullptr);
  EXPECT_EQ(VORStandIn::CallbackCount(&this->_EventObject), 1);
  // A publisher without an event object: the subscriber's callbacks on null go.
  this->_Facet->EventPublisher = nullptr;
  AddSubscriberCallback(&this->_Subscriber, nullptr, "any", &CountCall, &calls);
  // With null as the event object, only the pair of this subscriber and null matches; the same
  // subscriber's callback on `_EventObject` stays.
  TestFixture::Events::UNBIND_CALLBACK(publisher, &this->_Subscriber);
  EXPECT_EQ(VORStandIn::CallbackCount(nullptr), 0);
  EXPECT_EQ(VORStandIn::CallbackCount(&this->_EventObject), 1);
  // One query for each of the two UNBIND_CALLBACK calls, so the null subscriber did not cut the
  // first one short.
  EXPECT_EQ(this->_PublisherObject.CallCount("GetEventPublisher"), 2);
}

}  // namespace
