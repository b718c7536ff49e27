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

#  include <cstring>
#  include <type_traits>
#  include <utility>

/// IUnknown's identifier, {00000000-0000-0000-C000-000000000046}, which every COM object answers
/// with its identity.
VORRSH_MODULE_LOCAL inline constexpr GUID VORRshIIDUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace VORRshDetail {
/// The interface a part of VORRshImplements serves: the part itself, or, for a part that names
/// it (`using Interface = Itf;`, as the kit's mocks do), that interface.
template <class Part, class = void>
struct ServedBy {
  using Type = Part;
};
template <class Part>
struct ServedBy<Part, std::void_t<typename Part::Interface>> {
  using Type = typename Part::Interface;
};
/// Whether `iid` is the identifier of the interface `Part` of `iObject` serves; if so, that
/// interface of `iObject` in `*ppv`, with no reference taken. (Functions of the namespace, not
/// members: clang keeps a member template of a class template visible whatever it is marked.)
template <class Part, class Object>
VORRSH_MODULE_LOCAL bool AnswersId(Object* iObject, REFIID iid, void** ppv) {
  using Itf = typename ServedBy<Part>::Type;
  if (!VORRshRuntime::IsEqualId(iid, Itf::ClassId())) return false;
  *ppv = static_cast<Itf*>(static_cast<Part*>(iObject));
  return true;
}
/// The same by the interface's class name.
template <class Part, class Object>
VORRSH_MODULE_LOCAL bool AnswersName(Object* iObject, const char* iInterfaceName, void** ppv) {
  using Itf = typename ServedBy<Part>::Type;
  if (std::strcmp(iInterfaceName, Itf::ClassName()) != 0) return false;
  *ppv = static_cast<Itf*>(static_cast<Part*>(iObject));
  return true;
}
}  // namespace VORRshDetail

/// One object implementing `First` and `Others`, each an identified interface (the framework's or
/// a module's own), or a part serving one (a class over it that names it as `Interface`). Its
/// QueryInterface answers each listed interface's identifier, and by name each one's class name
/// (`Itf::ClassName()`), with that interface; CLSID_VORBaseUnknown and IUnknown's identifier
/// (and the name "VORBaseUnknown") with the identity, the `First` part; each with one reference.
/// Any other question goes to the root of the `First` part (VORBaseUnknown's own answer).
/// Counting is the `First` part's: every part's AddRef and Release reach it, so a new object
/// holds the references the runtime gives a new object (VORRshRuntime::kReferencesOfNewObject)
/// and the Release of the last one deletes it; a `First` part that counts otherwise (the kit's
/// mocks) counts for the whole object. The implementation link is the `First` part's too:
/// SetImpl and GetImpl through any interface reach that one link, so the implementation set is
/// asked whatever interface it was set through. Both QueryInterface operations are overridden,
/// so that neither hides the other and no part answers on its own.
template <class First, class... Others>
class VORRshImplements : public First, public Others... {
public:
  /// The interface a VORRshMake of the class hands out by default.
  using FirstInterface = typename VORRshDetail::ServedBy<First>::Type;

  /// Makes the parts; declared, as the destructor, only to keep it local to the module.
  VORRSH_MODULE_LOCAL VORRshImplements() = default;
  /// Destroys the parts.
  VORRSH_MODULE_LOCAL ~VORRshImplements() override = default;

  /// The listed interface whose class name is `iInterfaceName`, or the identity for
  /// "VORBaseUnknown", with one reference; otherwise the root's answer.
  VORRSH_MODULE_LOCAL HRESULT QueryInterface(const char* iInterfaceName, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!iInterfaceName || !(VORRshDetail::AnswersName<First>(this, iInterfaceName, ppv) || ... ||
                             VORRshDetail::AnswersName<Others>(this, iInterfaceName, ppv)))
      return Root()->VORBaseUnknown::QueryInterface(iInterfaceName, ppv);
    AddRef();
    return S_OK;
  }
  /// The listed interface, or the identity, with one reference; otherwise the root's answer.
  VORRSH_MODULE_LOCAL HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (VORRshRuntime::IsEqualId(iid, CLSID_VORBaseUnknown) ||
        VORRshRuntime::IsEqualId(iid, VORRshIIDUnknown)) {
      *ppv = Root();
    } else if (!(VORRshDetail::AnswersId<First>(this, iid, ppv) || ... ||
                 VORRshDetail::AnswersId<Others>(this, iid, ppv))) {
      return Root()->VORBaseUnknown::QueryInterface(iid, ppv);
    }
    AddRef();
    return S_OK;
  }
  /// Takes one reference, as the `First` part counts.
  VORRSH_MODULE_LOCAL ULONG STDMETHODCALLTYPE AddRef() override { return First::AddRef(); }
  /// Gives one reference back, as the `First` part counts (the root deletes the object with the
  /// last one).
  VORRSH_MODULE_LOCAL ULONG STDMETHODCALLTYPE Release() override { return First::Release(); }
  /// The implementation set through any of the interfaces, the `First` part's link.
  VORRSH_MODULE_LOCAL VORBaseUnknown* GetImpl(int iFlag) const override {
    return First::GetImpl(iFlag);
  }
  /// Sets the one implementation link of the object, the `First` part's.
  VORRSH_MODULE_LOCAL void SetImpl(VORBaseUnknown* iImpl) override { First::SetImpl(iImpl); }

private:
  // The identity: the root of the `First` part.
  VORRSH_MODULE_LOCAL VORBaseUnknown* Root() noexcept {
    return static_cast<VORBaseUnknown*>(
        static_cast<typename VORRshDetail::ServedBy<First>::Type*>(this));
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
VORRSH_MODULE_LOCAL VORRshHandleOf<Itf> VORRshMake(Args&&... iArgs) {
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
