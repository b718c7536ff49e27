// A module's own types that hold the framework's: handles, vectors and maps of handles, both
// kinds of list, a notification, a revoker, and a test's records of the kit's calls and
// matchers. Built with every warning an error and the default visibility a module may have,
// where a type of the framework's hidden from the module would draw GCC's -Wattributes on each
// class below that holds one.
#include "VORRshInterfaces.h"
#include "VORTestKit.h"
#include "VORTestKitMocks.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace strict_module {

/// A module's state over a shader: handles, a vector and a map of them, and both lists.
struct ShaderState {
  VORIRshShader_var Shader;
  VORIRshParameter_var Selected;
  std::vector<VORIRshParameter_var> History;
  std::map<std::string, VORIRshParameterPrivate_var> ByName;
  VORListValVORIRshParameter_var Values;
  VORListValVORIRshParameterPrivate_var Privates;
  VORListPtrVORIRshParameter Pointers;
  VORRshSubscriptionRevoker<VORIRshParameterPublisher_var> Subscription;
};

/// A module's object that implements an interface and keeps handles of its own.
class Follower : public VORRshImplements<VORIRshParameterSubscriber> {
public:
  HRESULT OnValueUpdated(VORIRshParameter* iParameter, const VORNotification*) override {
    _Last = iParameter;
    return S_OK;
  }
  HRESULT OnConnectionUpdated(VORIRshParameter*, const VORNotification*) override { return S_OK; }

private:
  VORIRshParameter_var _Last;
};

/// What a module's test keeps: the calls it expects and the matchers it checks them with.
struct ExpectedCalls {
  std::vector<vortest::Call> Calls;
  testing::Matcher<const std::vector<vortest::Call>&> Matcher;
};

int Use(ShaderState& ioState) {
  ioState.History.push_back(ioState.Selected);
  ioState.Values.Append(ioState.Selected);
  ioState.Pointers.Append(ioState.Selected.Get());
  const VORRshModelNotificationParameterScalar1Changed change(0.25f, 0.75f);
  const VORIRshParameterSubscriber_var follower = VORRshMake<Follower>();
  return ioState.Values.Size() + ioState.Pointers.Size() + ioState.Privates.Size() +
         static_cast<int>(ioState.History.size() + ioState.ByName.size()) +
         (change.GetNext() > change.GetPrevious()) + (follower != nullptr) +
         static_cast<bool>(ioState.Subscription);
}

ExpectedCalls Expect() {
  const vortest::Call modified = vortest::CallTo(&VORIRshShader::SetModified, true);
  return {{modified}, testing::Contains(modified)};
}

}  // namespace strict_module
