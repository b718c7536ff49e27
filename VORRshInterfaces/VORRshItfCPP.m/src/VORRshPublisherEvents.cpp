// The event names of the parameter and shader publishers, and the detaching of subscribers.
#include "VORRshParameterPublisherEvents.h"
#include "VORRshShaderPublisherEvents.h"

#include "VORRshClassPatternImpl.h"

#define VORRSH_PUBLISHER_EVENTS(E)     \
  VORRSH_PARAMETER_PUBLISHER_EVENTS(E) \
  VORRSH_SHADER_PUBLISHER_EVENTS(E)

namespace {

// Every event of both classes, in one table: its position, its class name and its descriptor.

#define VORRSH_EVENT_POSITION(EventsClass, Event) EventsClass##_##Event,
enum EventPosition : int { VORRSH_PUBLISHER_EVENTS(VORRSH_EVENT_POSITION) kEventCount };
#undef VORRSH_EVENT_POSITION

#define VORRSH_EVENT_CLASS_NAME(EventsClass, Event) #EventsClass #Event "Evt",
constexpr const char* kEventClassNames[kEventCount] = {
    VORRSH_PUBLISHER_EVENTS(VORRSH_EVENT_CLASS_NAME)};
#undef VORRSH_EVENT_CLASS_NAME

// Null until the event's first request; then the runtime's descriptor of the event class, never
// reset or freed.
constinit VORMetaClass* gEventMetaObjects[kEventCount] = {};

// The event's name, its descriptor's name; the first request asks the runtime for the event
// class, a notification class with no fields of its own.
const char* EventName(EventPosition iEvent) {
  return VORRshRuntime::ClassNameOf(VORRshDetail::NamedMetaObject(
      gEventMetaObjects[iEvent], kEventClassNames[iEvent], &VORNotification::MetaObject,
      static_cast<int>(sizeof(VORNotification))));
}

// Drops the subscriber's callbacks on the event object of the publisher in the handle, if any.
// The handle keeps its reference; the event object is neither counted nor tested.
template <class PublisherHandle>
void UnbindCallbacks(const PublisherHandle& iPublisher, VORBaseUnknown* iSubscriber) {
  if (!iPublisher) return;
  RemoveSubscriberCallbacks(iSubscriber, iPublisher->GetEventPublisher());
}

}  // namespace

#define VORRSH_DEFINE_EVENT(EventsClass, Event) \
  const char* EventsClass::Event() { return EventName(EventsClass##_##Event); }
VORRSH_PUBLISHER_EVENTS(VORRSH_DEFINE_EVENT)
#undef VORRSH_DEFINE_EVENT

void VORRshParameterPublisherEvents::UNBIND_CALLBACK(
    const VORIRshParameterPublisher_var& iPublisher, VORBaseUnknown* iSubscriber) {
  UnbindCallbacks(iPublisher, iSubscriber);
}

void VORRshShaderPublisherEvents::UNBIND_CALLBACK(const VORIRshShaderPublisher_var& iPublisher,
                                                  VORBaseUnknown* iSubscriber) {
  UnbindCallbacks(iPublisher, iSubscriber);
}

VORRshParameterPublisherEvents& VORRshParameterPublisherEvents::operator=(
    const VORRshParameterPublisherEvents&) = default;

VORRshParameterPublisherEvents& VORRshParameterPublisherEvents::operator=(
    VORRshParameterPublisherEvents&&) = default;

VORRshShaderPublisherEvents& VORRshShaderPublisherEvents::operator=(
    const VORRshShaderPublisherEvents&) = default;

VORRshShaderPublisherEvents& VORRshShaderPublisherEvents::operator=(VORRshShaderPublisherEvents&&) =
    default;
