#include "ValueWatcher.h"

#include "VORRshKitBinding.h"

namespace {
// The runtime's callback: hands the notification to the watcher given as data.
void OnValueEvent(VORBaseUnknown*, const char*, VORNotification* iNotification, void* iWatcher) {
  static_cast<ValueWatcher*>(iWatcher)->OnValueUpdated(nullptr, iNotification);
}
}  // namespace

HRESULT ValueWatcher::Watch(const VORIRshParameterPublisher_var& iPublisher) {
  if (iPublisher == nullptr) return E_POINTER;
  StopWatching();
  VORRshRuntime::Subscribe(this, iPublisher->GetEventPublisher(),
                           VORRshParameterPublisherEvents::VALUE_UPDATED(), &OnValueEvent, this);
  _Subscription = VORRshSubscriptionRevoker(iPublisher, this);
  return S_OK;
}

void ValueWatcher::StopWatching() { _Subscription.Revoke(); }

HRESULT ValueWatcher::OnValueUpdated(VORIRshParameter*, const VORNotification* iNotification) {
  if (!iNotification ||
      !iNotification->IsAKindOf(VORRshModelNotificationParameterScalar1Changed::ClassName()))
    return E_INVALIDARG;
  _Value =
      static_cast<const VORRshModelNotificationParameterScalar1Changed*>(iNotification)->GetNext();
  ++_Changes;
  return S_OK;
}
