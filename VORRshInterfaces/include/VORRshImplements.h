/// \file
/// Implementing interfaces in a module: the discovery of an object that implements the
/// framework's interfaces, or interfaces the module declares the same way, written once, and the
/// creation of such an object into a handle.
///
///     class Watcher
///         : public VORRshImplements<VORIRshParameterSubscriber, VORIRshShaderSubscriber> {
///       ...the interfaces' operations...
///     };
///     VORIRshParameterSubscriber_var watcher = VORRshMake<Watcher>();  // the handle's reference
#ifndef VORRshImplements_h
#define VORRshImplements_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

#  include <type_traits>
#  include <utility>

/// IUnknown's identifier, {00000000-0000-0000-C000-000000000046}, which every COM object answers
/// with its identity.
inline constexpr GUID VORRshIIDUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

/// An object implementing `First` and `Others`, each an identified interface (the framework's or
/// a module's own): its QueryInterface answers each listed interface's identifier with that
/// interface, and CLSID_VORBaseUnknown and IUnknown's identifier with the identity (the `First`
/// part), each with one reference; any other identifier goes to the root's QueryInterface.
/// Counting stays the runtime root's: that of the `First` part, which every interface part's
/// AddRef and Release reach, so a new object holds the references the runtime gives a new object
/// (VORRshRuntime::kReferencesOfNewObject) and the Release of the last one deletes it. Both
/// QueryInterface operations are overridden, the one by name going to the root of the `First`
/// part, so that neither hides the other and no interface part answers on its own.
template <class First, class... Others>
class VORRshImplements : public First, public Others... {
public:
  /// The interface a VORRshMake of the class hands out by default.
  using FirstInterface = First;

  /// The root's answer by name, from the `First` part ("VORBaseUnknown" gives the identity).
  HRESULT QueryInterface(const char* iInterfaceName, void** ppv) override {
    return First::QueryInterface(iInterfaceName, ppv);
  }
  /// The listed interface, or the identity, with one reference; otherwise the root's answer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (VORRshRuntime::IsEqualId(iid, CLSID_VORBaseUnknown) ||
        VORRshRuntime::IsEqualId(iid, VORRshIIDUnknown)) {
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

/// The handle class of the identified interface `Itf`, `Itf_var`, found wherever `Itf` is
/// declared (a module's namespace included).
template <class Itf>
using VORRshHandleOf = decltype(VORRshHandleFor(static_cast<Itf*>(nullptr)));

/// Creates a `T` from `iArgs` and hands it out in a handle of its interface `Itf` (by default the
/// first one a VORRshImplements class lists), which owns the reference the creation gave: the
/// handle adopts it WITHOUT AddRef when the runtime's new objects hold one
/// (VORRshRuntime::kReferencesOfNewObject, from the runtime binding), and takes it when they hold
/// none. So `auto h = VORRshMake<T>()` neither leaks nor counts twice, where `Itf_var h(new T)`
/// adds a reference to the one the new object holds. The object goes with the handle's last
/// reference.
template <class T, class Itf = typename T::FirstInterface, class... Args>
VORRshHandleOf<Itf> VORRshMake(Args&&... iArgs) {
  static_assert(std::is_base_of_v<Itf, T>, "VORRshMake<T, Itf>: T does not implement Itf");
  static_assert(VORRshRuntime::kReferencesOfNewObject <= 1,
                "VORRshMake: a new object of the runtime holds at most the creator's reference");
  Itf* object = static_cast<Itf*>(new T(std::forward<Args>(iArgs)...));
  if constexpr (VORRshRuntime::kReferencesOfNewObject == 0) object->AddRef();
  VORRshHandleOf<Itf> handle;
  handle.Attach(object);
  return handle;
}

#endif  // VORRSH_CXX17
#endif
