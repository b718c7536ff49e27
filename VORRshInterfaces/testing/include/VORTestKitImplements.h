/// \file
/// Interface discovery written once for an object that implements interfaces of the framework:
/// `class Watcher : public vortest::Implements<VORIRshParameterSubscriber> { ... };`. Needs the
/// framework's headers only.
#ifndef VORTestKitImplements_h
#define VORTestKitImplements_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshInterfaces.h"

namespace vortest {

/// IUnknown's identifier, {00000000-0000-0000-C000-000000000046}.
inline constexpr GUID kIIDUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

/// An object implementing `First` and `Others`, each an interface of the framework: its
/// QueryInterface answers each listed interface's identifier with that interface, and
/// CLSID_VORBaseUnknown and IUnknown's identifier with the identity (the `First` part), each
/// with one reference; any other identifier goes to the root's QueryInterface. Counting stays the
/// runtime root's: that of the `First` part, which every interface part's AddRef and Release
/// reach, so a new object holds one reference and the Release of the last one deletes it. Both
/// QueryInterface operations are overridden, the one by name going to the root of the `First`
/// part, so that neither hides the other and no interface part answers on its own.
template <class First, class... Others>
class Implements : public First, public Others... {
public:
  /// The root's answer by name, from the `First` part ("VORBaseUnknown" gives the identity).
  HRESULT QueryInterface(const char* iInterfaceName, void** ppv) override {
    return First::QueryInterface(iInterfaceName, ppv);
  }
  /// The listed interface, or the identity, with one reference; otherwise the root's answer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (VORRshRuntime::IsEqualId(iid, CLSID_VORBaseUnknown) ||
        VORRshRuntime::IsEqualId(iid, kIIDUnknown)) {
      *ppv = static_cast<VORBaseUnknown*>(static_cast<First*>(this));
    } else if (!(Answers<First>(iid, ppv) || ... || Answers<Others>(iid, ppv))) {
      return First::QueryInterface(iid, ppv);
    }
    AddRef();
    return S_OK;
  }
  /// Takes one reference, on the root of the `First` part.
  ULONG STDMETHODCALLTYPE AddRef() override { return First::AddRef(); }
  /// Gives one reference back to the root of the `First` part, which deletes the object with
  /// the last one.
  ULONG STDMETHODCALLTYPE Release() override { return First::Release(); }

private:
  template <class Itf>
  bool Answers(REFIID iid, void** ppv) {
    if (!VORRshRuntime::IsEqualId(iid, Itf::ClassId())) return false;
    *ppv = static_cast<Itf*>(this);
    return true;
  }
};

}  // namespace vortest

#endif  // VORRSH_CXX17
#endif
