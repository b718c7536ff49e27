/// \file
/// The two declaration patterns of the framework's classes.
///
/// An identified interface is an abstract class over VORBaseUnknown with an exported identifier
/// `IID_<Interface>`, a class descriptor created on first use and filed in the dictionary, and a
/// counted handle `<Interface>_var` that casts by the identifier:
///
///     VORRSH_DECLARE_IID(VORIRshShader)
///     class VORRSHITF_API VORIRshShader : public VORBaseUnknown {
///       VORRSH_DECLARE_INTERFACE(VORIRshShader)
///     public:
///       virtual HRESULT GetName(VORString& oName) const = 0;
///     };
///     VORRSH_DECLARE_HANDLE(VORIRshShader)
///
/// A module declares interfaces of its own the same way, in its namespace and with its own
/// export macro, and defines them in one of its sources with VORRSH_DEFINE_INTERFACE
/// (VORRshDefineInterface.h):
///
///     namespace lighting {
///     VORRSH_DECLARE_IID_API(VORIRshLight, LIGHTING_API)
///     class LIGHTING_API VORIRshLight : public VORBaseUnknown {
///       VORRSH_DECLARE_INTERFACE(VORIRshLight)
///     public:
///       virtual HRESULT GetIntensity(float& oIntensity) const = 0;
///     };
///     VORRSH_DECLARE_HANDLE_CLASS(VORIRshLight)
///     }  // namespace lighting
///     VORRSH_DECLARE_HANDLE_STD(lighting::VORIRshLight)
///
/// A class known by name (the shader factory, the notifications) has no identifier and no
/// handle; its descriptor is obtained from the runtime by name on first use, and it answers the
/// class-identity questions itself:
///
///     class VORRSHITF_API VORRshSomething : public VORNotification {
///       VORRSH_DECLARE_NAMED_CLASS(VORRshSomething)
///     public:
///       ...
///     };
///
/// The export macro and the visibility marks are the library's (VORRshItfExport.h,
/// VORRshVisibility.h). The mechanics behind the patterns live
/// in `internal/`: the descriptor slot's load and first request (VORRshDescriptorSlot.h),
/// the reading and writing of a runtime handle by its layout (VORRshHandleLayout.h), and the
/// out-parameter proxy of Put() (VORRshPutProxy.h). Of the runtime, the patterns use only what
/// the runtime binding (VORRshRuntimeBinding.h) declares.
#ifndef VORRshClassPattern_h
#define VORRshClassPattern_h

// In an older language mode the patterns below are defined but nothing is declared: no file can
// use them there, and the check gives its one message.
#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17
#  include "VORRshItfExport.h"
#  include "VORRshRuntimeBinding.h"
#  include "internal/VORRshDescriptorSlot.h"
#  include "internal/VORRshHandleLayout.h"
#  include "internal/VORRshPutProxy.h"

#  include <cstddef>
#  include <functional>
#  include <type_traits>
#  include <utility>
#endif

/// Declares the identifier of an interface, exported with `Api`: the export macro of the library
/// that defines the interface, which its class carries too (`class Api Itf : public
/// VORBaseUnknown`), so that the modules and programs that use the interface from another library
/// reach its identifier, its descriptor slot and its members. A class without the macro leaves
/// its descriptor slot out of the library's exports, and their link fails on `Itf::meta_object`.
/// The macro may not be left out: a library that exports nothing, a static one, names a macro it
/// defines empty.
#define VORRSH_DECLARE_IID_API(Itf, Api)                                                          \
  static_assert(sizeof(#Api) > 1, "VORRSH_DECLARE_IID_API(" #Itf                                  \
                                  ", Api): give the export macro of the library that defines "    \
                                  "the interface, and write it on the class too: class Api " #Itf \
                                  " : public VORBaseUnknown");                                    \
  /** The identifier of the Itf interface, which QueryInterface and its handle ask for. */        \
  extern Api IID IID_##Itf;
/// Declares the exported identifier of one of the framework's interfaces.
#define VORRSH_DECLARE_IID(Itf) VORRSH_DECLARE_IID_API(Itf, VORRSHITF_API)

/// The members every identified interface has: construction, copying and assignment of the
/// VORBaseUnknown part (a move copies), the class descriptor and the class identity. The
/// descriptor's steady state is one acquire load at the call site; the library exports the same
/// members out of line. The identifier (VORRSH_DECLARE_IID) is declared before the class.
#define VORRSH_DECLARE_INTERFACE(Itf)                                                          \
public:                                                                                        \
  /** Constructs the VORBaseUnknown part. */                                                   \
  Itf();                                                                                       \
  /** Copies the VORBaseUnknown part of the source. */                                         \
  Itf(const Itf& iSource);                                                                     \
  /** Copies the VORBaseUnknown part of the source: a move copies. */                          \
  Itf(Itf&& iSource);                                                                          \
  /** Destroys the object, normally from the Release that gives back its last reference. */    \
  ~Itf() override;                                                                             \
  /** Assigns the VORBaseUnknown part of the source; returns this object. */                   \
  Itf& operator=(const Itf& iSource);                                                          \
  /** Assigns the VORBaseUnknown part of the source: a move copies; returns this object. */    \
  Itf& operator=(Itf&& iSource);                                                               \
  /** The interface's descriptor; the first call creates it and files it in the dictionary. */ \
  VORRSH_EXPORTED_INLINE static VORMetaClass* MetaObject() {                                   \
    if (VORMetaClass* stored = VORRshDetail::LoadDescriptor(meta_object)) return stored;       \
    return VORRshDetail::InterfaceMetaObject(meta_object, IID_##Itf, #Itf);                    \
  }                                                                                            \
  /** The identifier held by the descriptor, equal to the constant IID_##Itf. */               \
  VORRSH_EXPORTED_INLINE static const GUID& ClassId() {                                        \
    return VORRshRuntime::ClassIdOf(MetaObject());                                             \
  }                                                                                            \
  /** The name held by the descriptor, "Itf". */                                               \
  VORRSH_EXPORTED_INLINE static const char* ClassName() {                                      \
    return VORRshRuntime::ClassNameOf(MetaObject());                                           \
  }                                                                                            \
                                                                                               \
private:                                                                                       \
  static VORMetaClass* meta_object;                                                            \
                                                                                               \
public:

#if VORRSH_CXX17
/// The identity of an object: the pointer its QueryInterface gives for CLSID_VORBaseUnknown,
/// whose reference is given back at once. Null for null, and for an object that gives none.
/// Meaningful only while the object is kept alive by another reference.
VORRSH_MODULE_LOCAL inline VORBaseUnknown* VORRshIdentityOf(VORBaseUnknown* iObject) noexcept {
  if (!iObject) return nullptr;
  void* identity = nullptr;
  if (iObject->QueryInterface(CLSID_VORBaseUnknown, &identity) < 0 || !identity) return nullptr;
  auto* result = static_cast<VORBaseUnknown*>(identity);
  result->Release();
  return result;
}

/// True when two handles, of the same interface or of different ones, lead to one object (equal
/// identities; two empty handles are the same). Takes and gives back one reference on each
/// object.
template <class Left, class Right>
VORRSH_MODULE_LOCAL bool VORRshIsSameObject(const Left& iLeft, const Right& iRight) noexcept {
  return VORRshIdentityOf(iLeft.Get()) == VORRshIdentityOf(iRight.Get());
}
#endif  // VORRSH_CXX17

/// The counted handle class of an interface, `Itf_var`: empty, or holding one reference on an
/// object's implementation of the interface. Handles compare with == by the pointer they hold.
/// Written where the interface is declared, a module's namespace included; the standard
/// library's hash and order come from VORRSH_DECLARE_HANDLE_STD, at global scope. Its members
/// are local to each module (VORRSH_MODULE_LOCAL), the class itself unmarked: a module's class or
/// vector that holds handles keeps the module's visibility.
#define VORRSH_DECLARE_HANDLE_CLASS(Itf)                                                        \
  /** The Itf handle: empty, or holding one reference on an object's implementation of          \
      the interface, given back when the handle is destroyed or reassigned. */                  \
  class Itf##_var : public VORBaseUnknown_var {                                                 \
  public:                                                                                       \
    /** An empty handle; no call is made (a cast of null would leave it empty). */              \
    VORRSH_MODULE_LOCAL Itf##_var() noexcept : VORBaseUnknown_var(VORRshDetail::kEmpty) {}      \
    /** An empty handle; no call is made. */                                                    \
    VORRSH_MODULE_LOCAL Itf##_var(std::nullptr_t) noexcept                                      \
        : VORBaseUnknown_var(VORRshDetail::kEmpty) {}                                           \
    /** Holds `iInterface` itself, taking one reference (AddRef's it); no cast. */              \
    VORRSH_MODULE_LOCAL Itf##_var(Itf* iInterface) noexcept : VORBaseUnknown_var(iInterface) {} \
    /** Holds `iObject`'s implementation of the interface, found by QueryInterface (one         \
        reference, the one the query gave), or nothing when the object is null or lacks it. */  \
    VORRSH_MODULE_LOCAL explicit Itf##_var(VORBaseUnknown* iObject)                             \
        : VORBaseUnknown_var(VORRshDetail::kEmpty) {                                            \
      __CastTo(iObject);                                                                        \
    }                                                                                           \
    /** Holds the implementation of the interface of the object behind a handle of another      \
        interface (QueryInterface, one reference), or nothing. */                               \
    template <class Other,                                                                      \
              class = std::enable_if_t<std::is_base_of_v<VORBaseUnknown_var, Other> &&          \
                                       !std::is_same_v<Other, Itf##_var>>>                      \
    VORRSH_MODULE_LOCAL explicit Itf##_var(const Other& iOther)                                 \
        : VORBaseUnknown_var(VORRshDetail::kEmpty) {                                            \
      __CastTo(iOther.Get());                                                                   \
    }                                                                                           \
    /** Refused: a handle is never made from an out-parameter proxy, which serves only as an    \
        operation's out-argument (it would leave the lending handle empty). */                  \
    template <class Handle, class Interface>                                                    \
    Itf##_var(const VORRshPutProxy<Handle, Interface>&) = delete;                               \
    /** Refused: a handle is never assigned an out-parameter proxy. */                          \
    template <class Handle, class Interface>                                                    \
    Itf##_var& operator=(const VORRshPutProxy<Handle, Interface>&) = delete;                    \
    /** A second handle on the same implementation: one more reference. */                      \
    VORRSH_MODULE_LOCAL Itf##_var(const Itf##_var& iOther) noexcept                             \
        : VORBaseUnknown_var(VORRshDetail::HeldPointer(iOther)) {                               \
      __CastTo(VORRshDetail::HeldPointer(iOther));                                              \
    }                                                                                           \
    /** Takes over the other handle's reference (no counting); the other is left empty. */      \
    VORRSH_MODULE_LOCAL Itf##_var(Itf##_var&& iOther) noexcept                                  \
        : VORBaseUnknown_var(VORRshDetail::kEmpty) {                                            \
      VORRshDetail::SetHeldPointer(*this, VORRshDetail::HeldPointer(iOther));                   \
      VORRshDetail::SetHeldPointer(iOther, nullptr);                                            \
    }                                                                                           \
    /** Holds the other handle's implementation: AddRef's it, then releases the former one. */  \
    VORRSH_MODULE_LOCAL Itf##_var& operator=(const Itf##_var& iOther) noexcept {                \
      VORBaseUnknown_var::operator=(iOther);                                                    \
      return *this;                                                                             \
    }                                                                                           \
    /** Takes over the other handle's reference and releases the former one. */                 \
    VORRSH_MODULE_LOCAL Itf##_var& operator=(Itf##_var&& iOther) noexcept {                     \
      if (this != &iOther) Attach(iOther.Detach());                                             \
      return *this;                                                                             \
    }                                                                                           \
    /** Holds `iInterface` itself: AddRef's it, then releases the former one. */                \
    VORRSH_MODULE_LOCAL Itf##_var& operator=(Itf* iInterface) noexcept {                        \
      if (iInterface) iInterface->AddRef();                                                     \
      Attach(iInterface);                                                                       \
      return *this;                                                                             \
    }                                                                                           \
    /** Gives back the held reference (through ~VORBaseUnknown_var). */                         \
    VORRSH_MODULE_LOCAL ~Itf##_var() = default;                                                 \
    /** The held interface pointer, null when empty; no reference is taken. */                  \
    VORRSH_MODULE_LOCAL Itf* Get() const noexcept {                                             \
      return static_cast<Itf*>(VORRshDetail::HeldPointer(*this));                               \
    }                                                                                           \
    /** The held interface; the handle must not be empty. */                                    \
    VORRSH_MODULE_LOCAL Itf* operator->() const noexcept { return Get(); }                      \
    /** The held interface; the handle must not be empty. */                                    \
    VORRSH_MODULE_LOCAL Itf& operator*() const noexcept { return *Get(); }                      \
    /** True when the handle holds an interface. */                                             \
    VORRSH_MODULE_LOCAL explicit operator bool() const noexcept { return Get() != nullptr; }    \
    /** Adopts `iInterface` WITHOUT AddRef (the handle now owns the reference the caller        \
        held), then releases the former interface. */                                           \
    VORRSH_MODULE_LOCAL void Attach(Itf* iInterface) noexcept {                                 \
      VORBaseUnknown* former = VORRshDetail::HeldPointer(*this);                                \
      VORRshDetail::SetHeldPointer(*this, iInterface);                                          \
      if (former) former->Release();                                                            \
    }                                                                                           \
    /** Hands the held reference out WITHOUT Release: the caller now owns it; the handle is     \
        left empty. Null when the handle was empty. */                                          \
    [[nodiscard]] VORRSH_MODULE_LOCAL Itf* Detach() noexcept {                                  \
      Itf* held = Get();                                                                        \
      VORRshDetail::SetHeldPointer(*this, nullptr);                                             \
      return held;                                                                              \
    }                                                                                           \
    /** Releases the held reference, if any, and leaves the handle empty. */                    \
    VORRSH_MODULE_LOCAL void Reset() noexcept { Attach(nullptr); }                              \
    /** An out-parameter (`Itf*&` or `Itf**`) that starts empty; at the end of the full         \
        expression the handle adopts what the operation wrote WITHOUT AddRef, then releases     \
        its former reference: for operations that hand over a reference, as in                  \
        `shader->Clone(shader.Put())`. */                                                       \
    [[nodiscard]] VORRSH_MODULE_LOCAL VORRshPutProxy<Itf##_var, Itf> Put() noexcept {           \
      return VORRshPutProxy<Itf##_var, Itf>(*this);                                             \
    }                                                                                           \
    /** True when both handles hold the same pointer (both empty included); no reference is     \
        taken. Objects reached through different pointers compare unequal: see                  \
        VORRshIsSameObject. */                                                                  \
    friend VORRSH_MODULE_LOCAL bool operator==(const Itf##_var& iLeft,                          \
                                               const Itf##_var& iRight) noexcept {              \
      return iLeft.Get() == iRight.Get();                                                       \
    }                                                                                           \
    /** True when the handles hold different pointers. */                                       \
    friend VORRSH_MODULE_LOCAL bool operator!=(const Itf##_var& iLeft,                          \
                                               const Itf##_var& iRight) noexcept {              \
      return iLeft.Get() != iRight.Get();                                                       \
    }                                                                                           \
    /** True when the handle holds `iInterface` (both null included). */                        \
    friend VORRSH_MODULE_LOCAL bool operator==(const Itf##_var& iHandle,                        \
                                               const Itf* iInterface) noexcept {                \
      return iHandle.Get() == iInterface;                                                       \
    }                                                                                           \
    /** True when the handle holds `iInterface` (both null included). */                        \
    friend VORRSH_MODULE_LOCAL bool operator==(const Itf* iInterface,                           \
                                               const Itf##_var& iHandle) noexcept {             \
      return iHandle.Get() == iInterface;                                                       \
    }                                                                                           \
    /** True when the handle holds another pointer than `iInterface`. */                        \
    friend VORRSH_MODULE_LOCAL bool operator!=(const Itf##_var& iHandle,                        \
                                               const Itf* iInterface) noexcept {                \
      return iHandle.Get() != iInterface;                                                       \
    }                                                                                           \
    /** True when the handle holds another pointer than `iInterface`. */                        \
    friend VORRSH_MODULE_LOCAL bool operator!=(const Itf* iInterface,                           \
                                               const Itf##_var& iHandle) noexcept {             \
      return iHandle.Get() != iInterface;                                                       \
    }                                                                                           \
    /** True when the handle is empty. */                                                       \
    friend VORRSH_MODULE_LOCAL bool operator==(const Itf##_var& iHandle,                        \
                                               std::nullptr_t) noexcept {                       \
      return iHandle.Get() == nullptr;                                                          \
    }                                                                                           \
    /** True when the handle is empty. */                                                       \
    friend VORRSH_MODULE_LOCAL bool operator==(std::nullptr_t,                                  \
                                               const Itf##_var& iHandle) noexcept {             \
      return iHandle.Get() == nullptr;                                                          \
    }                                                                                           \
    /** True when the handle holds an interface. */                                             \
    friend VORRSH_MODULE_LOCAL bool operator!=(const Itf##_var& iHandle,                        \
                                               std::nullptr_t) noexcept {                       \
      return iHandle.Get() != nullptr;                                                          \
    }                                                                                           \
    /** True when the handle holds an interface. */                                             \
    friend VORRSH_MODULE_LOCAL bool operator!=(std::nullptr_t,                                  \
                                               const Itf##_var& iHandle) noexcept {             \
      return iHandle.Get() != nullptr;                                                          \
    }                                                                                           \
                                                                                                \
  private:                                                                                      \
    /* Holds iObject's implementation of the interface, or nothing: the runtime's cast by the   \
       identifier, or into an empty handle the object's query alone where the runtime promises  \
       that its cast is that. Inline, and exported by the library too. */                       \
    VORRSH_EXPORTED_INLINE void __CastTo(IUnknown* iObject) {                                   \
      if (VORRshRuntime::kCastIntoEmptyHandleIsQuery && !VORRshDetail::HeldPointer(*this))      \
        return VORRshDetail::QueryIntoEmptyHandle(*this, iObject, IID_##Itf);                   \
      CastTo(iObject, IID_##Itf);                                                               \
    }                                                                                           \
  };                                                                                            \
  /** \cond VORRSH_HANDLE_LOOKUP */                                                             \
  /* The handle class of Itf, for VORRshHandleOf (by argument-dependent lookup; not called). */ \
  Itf##_var VORRshHandleFor(Itf*);                                                              \
  /** \endcond */

/// The standard library's hash and order of the handle of `Itf`, which may be qualified
/// (`mymodule::VORIRshLight`): written at global scope, outside any namespace.
#define VORRSH_DECLARE_HANDLE_STD(Itf)                                                          \
  /** \cond VORRSH_STANDARD_SPECIALISATIONS */                                                  \
  namespace std {                                                                               \
  /* Hashes a handle by its held pointer, as its operator== compares; no reference is taken. */ \
  template <>                                                                                   \
  struct hash<Itf##_var> {                                                                      \
    VORRSH_MODULE_LOCAL size_t operator()(const Itf##_var& iHandle) const noexcept {            \
      return hash<const void*>()(iHandle.Get());                                                \
    }                                                                                           \
  };                                                                                            \
  /* Orders handles by their held pointers (a strict total order, empty first). */              \
  template <>                                                                                   \
  struct less<Itf##_var> {                                                                      \
    VORRSH_MODULE_LOCAL bool operator()(const Itf##_var& iLeft,                                 \
                                        const Itf##_var& iRight) const noexcept {               \
      return less<>()(static_cast<const void*>(iLeft.Get()),                                    \
                      static_cast<const void*>(iRight.Get()));                                  \
    }                                                                                           \
  };                                                                                            \
  }                                                                                             \
  /** \endcond */

/// The counted handle of an interface declared at global scope, as the framework's are: the class
/// (VORRSH_DECLARE_HANDLE_CLASS) with its hash and order (VORRSH_DECLARE_HANDLE_STD). Handles
/// hash (std::hash) and order (std::less) by the pointer they hold.
#define VORRSH_DECLARE_HANDLE(Itf) VORRSH_DECLARE_HANDLE_CLASS(Itf) VORRSH_DECLARE_HANDLE_STD(Itf)

/// The members of a class known by name: its descriptor, obtained from the runtime on first use,
/// and the class-identity questions.
#define VORRSH_DECLARE_NAMED_CLASS(Cls)                                        \
public:                                                                        \
  /** The class descriptor; the first call asks the runtime for it by name. */ \
  static VORMetaClass* MetaObject();                                           \
  /** The identifier held by the descriptor (the runtime's). */                \
  static const GUID& ClassId();                                                \
  /** The descriptor's name, "Cls". */                                         \
  static const char* ClassName();                                              \
  /** Always null: the object model cannot create objects of this class. */    \
  static VORBaseUnknown* CreateItself();                                       \
  /** The class descriptor, as MetaObject(). */                                \
  VORMetaClass* GetMetaObject() const override;                                \
  /** The class name, as ClassName(). */                                       \
  const char* IsA() const override;                                            \
  /** Non-zero when this class, or one of its bases, bears the name. */        \
  int IsAKindOf(const char* iClassName) const override;                        \
                                                                               \
private:                                                                       \
  static VORMetaClass* meta_object;                                            \
                                                                               \
public:

#endif
