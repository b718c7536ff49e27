/// \file
/// The two declaration patterns of the framework's classes.
///
/// An identified interface is an abstract class over VORBaseUnknown with an exported identifier
/// `IID_<Interface>`, a class descriptor created on first use and filed in the dictionary, and a
/// counted handle `<Interface>_var` that casts by the identifier:
///
///     VORRSH_DECLARE_IID(VORIRshLight)
///     class VORRSHITF_API VORIRshLight : public VORBaseUnknown {
///       VORRSH_DECLARE_INTERFACE(VORIRshLight)
///     public:
///       virtual HRESULT GetIntensity(float& oIntensity) const = 0;
///     };
///     VORRSH_DECLARE_HANDLE(VORIRshLight)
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
#ifndef VORRshClassPattern_h
#define VORRshClassPattern_h

#include "VORBaseUnknown.h"
#include "VORMetaClass.h"
#include "VORRshItfExport.h"

#include <cstddef>
#include <type_traits>
#include <utility>

/// Declares the exported identifier of an interface.
#define VORRSH_DECLARE_IID(Itf)                                                            \
  /** The identifier of the Itf interface, which QueryInterface and its handle ask for. */ \
  extern VORRSHITF_API IID IID_##Itf;

/// The members every identified interface has: construction, copying and assignment of the
/// VORBaseUnknown part (a move copies), the class descriptor and the class identity.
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
  static VORMetaClass* MetaObject();                                                           \
  /** The identifier held by the descriptor, equal to the constant IID_##Itf. */               \
  static const GUID& ClassId();                                                                \
  /** The name held by the descriptor, "Itf". */                                               \
  static const char* ClassName();                                                              \
                                                                                               \
private:                                                                                       \
  static VORMetaClass* meta_object;                                                            \
                                                                                               \
public:

/// The counted handle of an interface: empty, or holding one reference on an object's
/// implementation of the interface.
#define VORRSH_DECLARE_HANDLE(Itf)                                                             \
  /** The Itf handle: empty, or holding one reference on an object's implementation of         \
      the interface, given back when the handle is destroyed or reassigned. */                 \
  class Itf##_var : public VORBaseUnknown_var {                                                \
  public:                                                                                      \
    /** An empty handle. */                                                                    \
    Itf##_var() noexcept : VORBaseUnknown_var() { __CastTo(nullptr); }                         \
    /** An empty handle. */                                                                    \
    Itf##_var(std::nullptr_t) noexcept : VORBaseUnknown_var() { __CastTo(nullptr); }           \
    /** Holds `iInterface` itself, taking one reference (AddRef's it); no cast. */             \
    Itf##_var(Itf* iInterface) noexcept : VORBaseUnknown_var(iInterface) {}                    \
    /** Holds `iObject`'s implementation of the interface, found by QueryInterface (one        \
        reference, the one the query gave), or nothing when the object is null or lacks it. */ \
    explicit Itf##_var(VORBaseUnknown* iObject) : VORBaseUnknown_var() { __CastTo(iObject); }  \
    /** Holds the implementation of the interface of the object behind a handle of another     \
        interface (QueryInterface, one reference), or nothing. */                              \
    template <class Other,                                                                     \
              class = std::enable_if_t<std::is_base_of_v<VORBaseUnknown_var, Other> &&         \
                                       !std::is_same_v<Other, Itf##_var>>>                     \
    explicit Itf##_var(const Other& iOther) : VORBaseUnknown_var() {                           \
      __CastTo(iOther.Get());                                                                  \
    }                                                                                          \
    /** A second handle on the same implementation: one more reference. */                     \
    Itf##_var(const Itf##_var& iOther) noexcept : VORBaseUnknown_var(iOther) {                 \
      __CastTo(iOther._Pointer);                                                               \
    }                                                                                          \
    /** Takes over the other handle's reference (no counting); the other is left empty. */     \
    Itf##_var(Itf##_var&& iOther) noexcept : VORBaseUnknown_var(std::move(iOther)) {}          \
    /** Holds the other handle's implementation: AddRef's it, then releases the former one. */ \
    Itf##_var& operator=(const Itf##_var& iOther) noexcept {                                   \
      VORBaseUnknown_var::operator=(iOther);                                                   \
      return *this;                                                                            \
    }                                                                                          \
    /** Takes over the other handle's reference and releases the former one. */                \
    Itf##_var& operator=(Itf##_var&& iOther) noexcept {                                        \
      VORBaseUnknown_var::operator=(std::move(iOther));                                        \
      return *this;                                                                            \
    }                                                                                          \
    /** Holds `iInterface` itself: AddRef's it, then releases the former one. */               \
    Itf##_var& operator=(Itf* iInterface) noexcept {                                           \
      VORBaseUnknown_var::operator=(iInterface);                                               \
      return *this;                                                                            \
    }                                                                                          \
    /** Gives back the held reference (through ~VORBaseUnknown_var). */                        \
    ~Itf##_var() = default;                                                                    \
    /** The held interface pointer, null when empty; no reference is taken. */                 \
    Itf* Get() const noexcept { return static_cast<Itf*>(_Pointer); }                          \
    /** The held interface; the handle must not be empty. */                                   \
    Itf* operator->() const noexcept { return Get(); }                                         \
    /** The held interface; the handle must not be empty. */                                   \
    Itf& operator*() const noexcept { return *Get(); }                                         \
    /** True when the handle holds an interface. */                                            \
    explicit operator bool() const noexcept { return _Pointer != nullptr; }                    \
                                                                                               \
  private:                                                                                     \
    VORRSHITF_API void __CastTo(IUnknown* iObject);                                            \
  };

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
