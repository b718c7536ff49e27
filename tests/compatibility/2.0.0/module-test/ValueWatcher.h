// A module object that follows a parameter's value: it subscribes to the parameter's value
// changes, keeps the last value it was told of, and unsubscribes when asked.
#ifndef ValueWatcher_h
#define ValueWatcher_h

#include "VORRshInterfaces.h"

/// Follows the scalar value of one parameter through its publisher's VALUE_UPDATED event. Counted
/// by the runtime's root: a new watcher holds one reference, its creator's.
class ValueWatcher : public VORIRshParameterSubscriber {
public:
  /// The root's discovery by name stays visible beside the one overridden here.
  using VORBaseUnknown::QueryInterface;
  /// VORIRshParameterSubscriber, or the root's answer (the identity, IUnknown).
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;

  /// Subscribes to the value changes that `iPublisher` announces; E_POINTER when it is empty.
  HRESULT Watch(const VORIRshParameterPublisher_var& iPublisher);
  /// Unsubscribes from the publisher watched, if any.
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
  VORIRshParameterPublisher_var _Publisher;
  float _Value = 0.0f;
  int _Changes = 0;
};

#endif
