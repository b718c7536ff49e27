// A module built from the framework's headers and the host's two bindings the way a module
// author may build it: default visibility, inline members not hidden, no optimisation (so every
// inline member used is emitted). It uses the interfaces' statics, handles of every kind of use,
// both kinds of list, notifications, events, the readers and every function of both bindings; the
// conformance check then reads its dynamic symbol table, where nothing of the framework may
// appear: every copy of the framework's inline code stays local to the module, so that no other
// module binds to it.
#include "VORRshInterfaces.h"
#include "VORRshKitBinding.h"

#include <functional>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>

extern "C" int VORRshExportProbe(VORBaseUnknown* iObject) {
  int seen = 0;
  seen += VORIRshParameter::MetaObject() != nullptr;
  seen += VORIRshShader::ClassName() != nullptr;
  seen += &VORIRshParameterPrivate::ClassId() != nullptr;
  VORIRshParameter_var parameter(iObject);
  VORIRshParameterPrivate_var parameterPrivate(parameter);
  VORIRshShader_var shader(iObject);
  VORIRshShader_var copy(shader);
  copy = shader;
  VORIRshShader_var moved(static_cast<VORIRshShader_var&&>(copy));
  seen += moved == shader;
  seen += VORRshIsSameObject(parameter, shader);
  std::unordered_set<VORIRshParameter_var> hashed{parameter};
  std::set<VORIRshShader_var> ordered{shader};
  seen += static_cast<int>(hashed.size() + ordered.size());
  VORListValVORIRshParameter_var values;
  values.Append(parameter);
  for (const VORIRshParameter_var& element : values) seen += element == parameter;
  seen += values.Size();
  VORListValVORIRshParameterPrivate_var privates;
  privates.Append(parameterPrivate);
  seen += privates[1] == parameterPrivate;
  VORListPtrVORIRshParameter pointers;
  pointers.Append(parameter.Get());
  seen += pointers.Size();
  VORRshModelNotificationParameterScalar1Changed change(1.0f, 2.0f);
  seen += change.GetNext() > change.GetPrevious();
  seen += VORRshParameterPublisherEvents::VALUE_UPDATED() != nullptr;
  VORRshReaderParameterCollectionByTag byTag;
  const auto table = byTag(*shader);
  seen += byTag.only(table, VORIRshParameterPrivate::Tag{}) == nullptr;
  VORRshReaderParameterCollectionByName byName;
  seen += static_cast<int>(byName(*shader).size());
  return seen;
}

namespace {
void Receive(VORBaseUnknown*, const char*, VORNotification*, void* iData) {
  ++*static_cast<int*>(iData);
}
}  // namespace

namespace {
// A module's own subscriber, discovered by the framework's VORRshImplements.
class ProbeSubscriber : public VORRshImplements<VORIRshParameterSubscriber> {
public:
  HRESULT OnValueUpdated(VORIRshParameter*, const VORNotification*) override { return S_OK; }
  HRESULT OnConnectionUpdated(VORIRshParameter*, const VORNotification*) override { return S_OK; }
};
}  // namespace

// The module helpers: VORRshImplements, VORRshMake, the revoker and the unbinding.
extern "C" int VORRshExportProbeHelpers(VORBaseUnknown* iObject) {
  VORIRshParameterSubscriber_var subscriber = VORRshMake<ProbeSubscriber>();
  void* identity = nullptr;
  int seen = subscriber->QueryInterface(VORRshIIDUnknown, &identity) >= 0;
  if (identity) static_cast<VORBaseUnknown*>(identity)->Release();
  VORIRshParameterPublisher_var publisher(iObject);
  VORRshSubscriptionRevoker<VORIRshParameterPublisher_var> revoker(
      publisher, subscriber.Get(), VORRshParameterPublisherEvents::VALUE_UPDATED(), &Receive,
      &seen);
  seen += static_cast<bool>(revoker);
  VORRshSubscriptionRevoker<VORIRshParameterPublisher_var> moved(std::move(revoker));
  revoker = std::move(moved);
  seen += revoker.Publisher() == publisher;
  revoker.Revoke();
  VORRshUnbindSubscriber(publisher, subscriber.Get());
  return seen;
}

// The bindings' inline functions, each used once.
extern "C" int VORRshExportProbeBindings(VORBaseUnknown* iObject) {
  int seen = 0;
  VORMetaClass* meta = VORIRshParameter::MetaObject();
  seen += VORRshRuntime::IsEqualId(VORRshRuntime::ClassIdOf(meta), IID_VORIRshParameter);
  seen += VORRshRuntime::ClassNameOf(meta) != nullptr;
  seen += VORRshRuntime::FrameworkNameOf(meta) != nullptr;
  VORString text;
  VORRshRuntime::AssignText(text, "probe", 5);
  seen += text == "probe";
  const int values[] = {1, 2};
  seen += VORRshRuntime::MakeIntCollection(values, 2).Size();
  VORRshRuntime::Subscribe(iObject, iObject, "Probe", &Receive, &seen);
  VORNotification change(0);
  seen += VORRshRuntime::Dispatch(iObject, "Probe", &change);
  for (const VORRshRuntime::Subscription& subscription : VORRshRuntime::SubscriptionsOn(iObject))
    seen += subscription.EventName == "Probe";
  RemoveSubscriberCallbacks(iObject, iObject);
#if defined(VORRSH_KIT_READS_DICTIONARY)
  seen += VORRshRuntime::FiledDescriptor("VORIRshParameter") != nullptr;
#endif
  return seen;
}
