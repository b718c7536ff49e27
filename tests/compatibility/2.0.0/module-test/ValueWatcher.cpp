/*
 * Ties a watcher to one publisher's value event and records what arrives. Watch registers
 * OnValueEvent with the watcher itself as data, and that callback forwards to OnValueUpdated. The
 * publisher handle is kept because StopWatching needs it.
 */
#include "ValueWatcher.h"

namespace {
// The runtime's callback: hands the notification to the watcher given as data.
void OnValueEvent(VORBaseUnknown*, const char*, VORNotification* iNotification, void* iWatcher) {
  static_cast<ValueWatcher*>(iWatcher)->OnValueUpdated(nullptr, iNotification);
}
}  // namespace

HRESULT ValueWatcher::QueryInterface(REFIID iid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (!VORRshRuntime::IsEqualId(iid, IID_VORIRshParameterSubscriber))
    return VORBaseUnknown::QueryInterface(iid, ppv);
  *ppv = static_cast<VORIRshParameterSubscriber*>(this);
  AddRef();
  return S_OK;
}

HRESULT ValueWatcher::Watch(const VORIRshParameterPublisher_var& iPublisher) {
  if (iPublisher == nullptr) return E_POINTER;
  // Runs before _Publisher is replaced, while it still names the old publisher to unbind.
  StopWatching();
  _Publisher = iPublisher;
  AddSubscriberCallback(this, _Publisher->GetEventPublisher(),
                        VORRshParameterPublisherEvents::VALUE_UPDATED(), &OnValueEvent, this);
  return S_OK;
}

void ValueWatcher::StopWatching() {
  // Unbinding needs the handle, so it comes before the handle is emptied.
  VORRshParameterPublisherEvents::UNBIND_CALLBACK(_Publisher, this);
  _Publisher = VORIRshParameterPublisher_var();
}

HRESULT ValueWatcher::OnValueUpdated(VORIRshParameter*, const VORNotification* iNotification) {
  // Guards the static_cast below; a null or other notification leaves value and count unchanged.
  if (!iNotification ||
      !iNotification->IsAKindOf(VORRshModelNotificationParameterScalar1Changed::ClassName()))
    return E_INVALIDARG;
  _Value =
      static_cast<const VORRshModelNotificationParameterScalar1Changed*>(iNotification)->GetNext();
  ++_Changes;
  return S_OK;
}
