/// \file
/// The events a shader publisher raises, and the detaching of a subscriber.
#ifndef VORRshShaderPublisherEvents_h
#define VORRshShaderPublisherEvents_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORIRshShaderPublisher.h"
#  include "VORRshNotificationPattern.h"

/// The events of VORRshShaderPublisherEvents, in order: E(EventsClass, Event).
#  define VORRSH_SHADER_PUBLISHER_EVENTS(E)                           \
    E(VORRshShaderPublisherEvents, PARAMETER_VALUE_UPDATED)           \
    E(VORRshShaderPublisherEvents, PARAMETER_CONNECTION_UPDATED)      \
    E(VORRshShaderPublisherEvents, FORWARDED_PARAMETER_VALUE_UPDATED) \
    E(VORRshShaderPublisherEvents, FORWARDED_PARAMETER_CONNECTION_UPDATED)

/// The names of the events a shader publisher raises, under which subscribers register their
/// callbacks on the publisher's event object. Each event operation returns
/// "VORRshShaderPublisherEvents" followed by the operation's name and "Evt", for example
/// "VORRshShaderPublisherEventsPARAMETER_VALUE_UPDATEDEvt"; the name is also that of a
/// notification class of the object model, whose descriptor the first call creates.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): exported as declared.
class VORRSHITF_API VORRshShaderPublisherEvents {
public:
  VORRSH_SHADER_PUBLISHER_EVENTS(VORRSH_DECLARE_PUBLISHER_EVENT)

  /// Drops every callback that `iSubscriber` registered on the event object of the publisher in
  /// `iPublisher`. Does nothing when the handle is empty. No reference changes hands.
  static void UNBIND_CALLBACK(const VORIRshShaderPublisher_var& iPublisher,
                              VORBaseUnknown* iSubscriber);

  /// Does nothing: the class holds nothing. Returns this object.
  VORRshShaderPublisherEvents& operator=(const VORRshShaderPublisherEvents& iOther);
  /// Does nothing: the class holds nothing. Returns this object.
  VORRshShaderPublisherEvents& operator=(VORRshShaderPublisherEvents&& iOther);
};

#endif  // VORRSH_CXX17
#endif
