/// \file
/// The forwarded request to render a substance graph's input.
#ifndef VORRshUINotificationForwardedRenderRequest_h
#define VORRshUINotificationForwardedRenderRequest_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshNotificationPattern.h"

class VORIAlgSubstanceGraphInput;

/// Forwards a render request from the user interface: it carries the graph input to render. It
/// does not own it: whoever creates the notification keeps the graph input alive while it, or a
/// copy, is in use.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): exported as declared.
class VORRSHITF_API VORRshUINotificationForwardedRenderRequest : public VORNotification {
  VORRSH_DECLARE_NAMED_CLASS(VORRshUINotificationForwardedRenderRequest)

  /// Refers to the very graph input passed; takes no reference.
  explicit VORRshUINotificationForwardedRenderRequest(
      const VORIAlgSubstanceGraphInput& iGraphInput);
  /// Refers to the same graph input as the source.
  VORRshUINotificationForwardedRenderRequest(
      const VORRshUINotificationForwardedRenderRequest& iSource);
  /// Refers to the same graph input as the source: a move copies.
  VORRshUINotificationForwardedRenderRequest(VORRshUINotificationForwardedRenderRequest&& iSource);
  /// Gives back no reference.
  ~VORRshUINotificationForwardedRenderRequest() override;

  /// The graph input to render, the very object given at construction, for the receivers of
  /// the request.
  VORRSH_EXPORTED_INLINE const VORIAlgSubstanceGraphInput& GetGraphInput() const {
    return _GraphInput;
  }

private:
  const VORIAlgSubstanceGraphInput& _GraphInput;
};

#endif  // VORRSH_CXX17
#endif
