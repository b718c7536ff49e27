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
  _Publisher = iPublisher;
  VORRshRuntime::Subscribe(this, _Publisher->GetEventPublisher(),
                           VORRshParameterPublisherEvents::VALUE_UPDATED(), &OnValueEvent, this);
  return S_OK;
}

void ValueWatcher::StopWatching() {
  VORRshParameterPublisherEvents::UNBIND_CALLBACK(_Publisher, this);
  _Publisher = VORIRshParameterPublisher_var();
}

HRESULT ValueWatcher::OnValueUpdated(VORIRshParameter*, const VORNotification* iNotification) {
  if (!iNotification ||
      !iNotification->IsAKindOf(VORRshModelNotificationParameterScalar1Changed::ClassName()))
    return E_INVALIDARG;
  _Value =
      static_cast<const VORRshModelNotificationParameterScalar1Changed*>(iNotification)->GetNext();
  ++_Changes;
  return S_OK;
}
