/// \file
/// The events a parameter publisher raises, and the detaching of a subscriber.
#ifndef VORRshParameterPublisherEvents_h
#define VORRshParameterPublisherEvents_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORIRshParameterPublisher.h"
#  include "VORRshNotificationPattern.h"

/// The events of VORRshParameterPublisherEvents, in order: E(EventsClass, Event).
#  define VORRSH_PARAMETER_PUBLISHER_EVENTS(E)                                 \
    E(VORRshParameterPublisherEvents, RIDOVODUVOZIZ_USAGE_UPDATED)             \
    E(VORRshParameterPublisherEvents, VALUE_UPDATED)                           \
    E(VORRshParameterPublisherEvents, CONNECTION_UPDATED)                      \
    E(VORRshParameterPublisherEvents, CONNECTION_PARAMETER_VALUE_UPDATED)      \
    E(VORRshParameterPublisherEvents, CONNECTION_PARAMETER_CONNECTION_UPDATED) \
    E(VORRshParameterPublisherEvents, FORWARD_PARAMETER_VALUE_UPDATED)         \
    E(VORRshParameterPublisherEvents, FORWARD_PARAMETER_CONNECTION_UPDATED)

/// The names of the events a parameter publisher raises, under which subscribers register
/// their callbacks on the publisher's event object. Each event operation returns
/// "VORRshParameterPublisherEvents" followed by the operation's name and "Evt", for example
/// "VORRshParameterPublisherEventsVALUE_UPDATEDEvt"; the name is also that of a notification
/// class of the object model, whose descriptor the first call creates.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): exported as declared.
class VORRSHITF_API VORRshParameterPublisherEvents {
public:
  VORRSH_PARAMETER_PUBLISHER_EVENTS(VORRSH_DECLARE_PUBLISHER_EVENT)

  /// Drops every callback that `iSubscriber` registered on the event object of the publisher in
  /// `iPublisher`. Does nothing when the handle is empty. No reference changes hands.
  static void UNBIND_CALLBACK(const VORIRshParameterPublisher_var& iPublisher,
                              VORBaseUnknown* iSubscriber);

  /// Does nothing: the class holds nothing. Returns this object.
  VORRshParameterPublisherEvents& operator=(const VORRshParameterPublisherEvents& iOther);
  /// Does nothing: the class holds nothing. Returns this object.
  VORRshParameterPublisherEvents& operator=(VORRshParameterPublisherEvents&& iOther);
};

#endif  // VORRSH_CXX17
#endif
