// A module object that follows a parameter's value: it subscribes to the parameter's value
// changes, keeps the last value it was told of, and unsubscribes when asked.
#ifndef ValueWatcher_h
#define ValueWatcher_h

#include "TextureEditorExport.h"
#include "VORRshInterfaces.h"

/// Follows the scalar value of one parameter through its publisher's VALUE_UPDATED event. Its
/// discovery is the framework's (VORRshImplements) and its counting the runtime's root: made with
/// VORRshMake, a watcher lives as long as its handles.
class TEXTURE_EDITOR_API ValueWatcher : public VORRshImplements<VORIRshParameterSubscriber> {
public:
  /// Subscribes to the value changes that `iPublisher` announces; E_POINTER when it is empty.
  HRESULT Watch(const VORIRshParameterPublisher_var& iPublisher);
  /// Unsubscribes from the publisher watched, if any; a watcher that goes unsubscribes too.
  void StopWatching();

  /// Keeps the next value of a single-float value change.
  HRESULT OnValueUpdated(VORIRshParameter* iParameter,
                         const VORNotification* iNotification) override;
  /// Connections are not followed.
  HRESULT OnConnectionUpdated(VORIRshParameter*, const VORNotification*) override { return S_OK; }

  /// The last value announced, 0 before any.
  float Value() const { return _Value; }
  /// How many value changes were received.
  int Changes() const { return _Changes; }

private:
  // Ends the watcher's subscription when it stops watching, watches another publisher or goes.
  VORRshSubscriptionRevoker<VORIRshParameterPublisher_var> _Subscription;
  float _Value = 0.0f;
  int _Changes = 0;
};

#endif
