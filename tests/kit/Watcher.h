// A module's object implementing two of the framework's interfaces through VORRshImplements, for
// the tests of VORRshImplements and VORRshMake: it tells when it is deleted and keeps a label.
#ifndef VORTEST_WATCHER_H
#define VORTEST_WATCHER_H

#include "VORRshInterfaces.h"

#include <string>
#include <utility>

namespace fixture {

/// A subscriber to a parameter's and a shader's changes; sets the flag given when deleted.
class Watcher : public VORRshImplements<VORIRshParameterSubscriber, VORIRshShaderSubscriber> {
public:
  explicit Watcher(bool& oDeleted, std::string iLabel = {})
      : _Deleted(oDeleted), _Label(std::move(iLabel)) {}
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  ~Watcher() override { _Deleted = true; }
  const std::string& Label() const { return _Label; }
  HRESULT OnValueUpdated(VORIRshParameter*, const VORNotification*) override { return S_OK; }
  HRESULT OnConnectionUpdated(VORIRshParameter*, const VORNotification*) override { return S_OK; }
  HRESULT OnParameterValueUpdated(VORIRshShader*, const VORNotification*) override { return S_OK; }
  HRESULT OnParameterConnectionUpdated(VORIRshShader*, const VORNotification*) override {
    return S_OK;
  }

private:
  bool& _Deleted;
  std::string _Label;
};

}  // namespace fixture

#endif
