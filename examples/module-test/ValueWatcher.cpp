#include "ValueWatcher.h"

namespace {
// The runtime's callback: hands the notification to the watcher given as data.
void OnValueEvent(VORBaseUnknown*, const char*, VORNotification* iNotification, void* iWatcher) {
  static_cast<ValueWatcher*>(iWatcher)->OnValueUpdated(nullptr, iNotification);
}
}  // namespace

HRESULT ValueWatcher::Watch(const VORIRshParameterPublisher_var& iPublisher) {
  if (iPublisher == nullptr) return E_POINTER;
  // Subscribes, and ends the former subscription, if any.
  _Subscription = VORRshSubscriptionRevoker(
      iPublisher, this, VORRshParameterPublisherEvents::VALUE_UPDATED(), &OnValueEvent, this);
  return S_OK;
}

void ValueWatcher::StopWatching() { _Subscription.Revoke(); }

HRESULT ValueWatcher::OnValueUpdated(VORIRshParameter*, const VORNotification* iNotification) {
  // Checking the class first is what makes the downcast below valid.
  if (!iNotification ||
      !iNotification->IsAKindOf(VORRshModelNotificationParameterScalar1Changed::ClassName()))
    return E_INVALIDARG;
  _Value =
      static_cast<const VORRshModelNotificationParameterScalar1Changed*>(iNotification)->GetNext();
  ++_Changes;
  return S_OK;
}
