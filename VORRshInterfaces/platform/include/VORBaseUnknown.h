/// \file
/// The root class of the object model and its counted handle.
#ifndef VORBaseUnknown_h
#define VORBaseUnknown_h

#include "VORCOMTypes.h"
#include "VORRuntimeExport.h"

#include <cstddef>

class VORMetaClass;

/// Identifier of the class descriptor kind, used when filing descriptors in the dictionary.
extern VOR_RUNTIME_API GUID CLSID_VORMetaClass;
/// Identifier of an object's identity: `QueryInterface` for it yields the object's identity
/// pointer.
extern VOR_RUNTIME_API GUID CLSID_VORBaseUnknown;

/// Root class of the object model. Every object is a COM `IDispatch` (and so an `IUnknown`); its
/// table of virtual operations holds, in this order: QueryInterface (by identifier), AddRef,
/// Release, GetTypeInfoCount, GetTypeInfo, GetIDsOfNames, Invoke, QueryInterface (by name), the
/// destructor, GetMetaObject, IsA, IsAKindOf, GetImpl, SetImpl, IsNull, IsEqual,
/// ChangeComponentState. The first seven are IDispatch's, so the by-name QueryInterface is the
/// first operation of the root's own on every C++ ABI: Microsoft's compiler would otherwise place
/// it next to the by-identifier one, which the root also declares.
///
/// The root implements every operation. A new object holds one reference, owned by its creator;
/// the `Release` that gives back the last reference deletes the object. Copying an object copies
/// neither its reference count nor its implementation link.
#if defined(_WIN32) && defined(__GNUC__)
// The system's IDispatch has no virtual destructor; objects are deleted through VORBaseUnknown's.
#  pragma GCC diagnostic push
#  pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif
class VOR_RUNTIME_API VORBaseUnknown : public IDispatch {
public:
  /// A new object with one reference, owned by the creator.
  VORBaseUnknown() noexcept;
  /// A new object with one reference; nothing of the source's counting is copied.
  VORBaseUnknown(const VORBaseUnknown& iSource) noexcept;
  /// Keeps this object's reference count and implementation link; returns the object.
  VORBaseUnknown& operator=(const VORBaseUnknown& iSource) noexcept;

  /// Gives `ppv` this object with one more reference for `CLSID_VORBaseUnknown`, IUnknown's and
  /// IDispatch's identifiers; otherwise hands the question to the implementation set with
  /// `SetImpl`, if any.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  /// Takes one reference; returns the new count.
  ULONG STDMETHODCALLTYPE AddRef() override;
  /// Gives one reference back and deletes the object with the last one; returns the new count.
  ULONG STDMETHODCALLTYPE Release() override;
  /// Dispatch support: no type information (E_NOTIMPL).
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
  /// Dispatch support: no type information (E_NOTIMPL).
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
  /// Dispatch support: no names (E_NOTIMPL).
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                          DISPID* rgDispId) override;
  /// Dispatch support: nothing to invoke (E_NOTIMPL).
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid,
                                   unsigned short wFlags, DISPPARAMS* pDispParams,
                                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                   UINT* puArgErr) override;
  /// Interface discovery by class name: "VORBaseUnknown" gives the object itself with one more
  /// reference; other names go to the implementation, if any.
  virtual HRESULT QueryInterface(const char* iInterfaceName, void** ppv);
  /// Destroys the object; the Release that gives back the last reference calls it.
  virtual ~VORBaseUnknown();
  /// The descriptor of the object's class.
  virtual VORMetaClass* GetMetaObject() const;
  /// The name of the object's class.
  virtual const char* IsA() const;
  /// Non-zero when the object's class, or one of its bases, bears the name.
  virtual int IsAKindOf(const char* iClassName) const;
  /// The implementation object this one delegates to, or null; no reference is taken.
  virtual VORBaseUnknown* GetImpl(int iFlag) const;
  /// Sets the implementation object this one delegates discovery to; no reference is taken.
  virtual void SetImpl(VORBaseUnknown* iImpl);
  /// Non-zero when the object stands for no component.
  virtual int IsNull() const;
  /// Non-zero when the other object has the same identity as this one.
  virtual int IsEqual(VORBaseUnknown* iOther) const;
  /// Moves the component into a new life-cycle state; the root accepts every state.
  virtual HRESULT ChangeComponentState(int iFromState, int iToState);

  /// Frees an object's storage; objects are deleted through their virtual destructor.
  static void operator delete(void* iStorage) noexcept;
  /// Storage for a new object; throws std::bad_alloc when none is available.
  static void* operator new(std::size_t iSize);

  /// The descriptor of the class "VORBaseUnknown".
  static VORMetaClass* MetaObject();

private:
  ULONG _RefCount = 1;
  VORBaseUnknown* _Impl = nullptr;
};
#if defined(_WIN32) && defined(__GNUC__)
#  pragma GCC diagnostic pop
#endif

/// A counted handle on one object: holds one reference while non-empty.
///
/// Its members are inline; `CastTo` is the runtime's.
class VORBaseUnknown_var {
public:
  /// An empty handle.
  VORBaseUnknown_var() noexcept : _Pointer(nullptr) {}
  /// Holds `iObject`, taking one reference (AddRef's a non-null argument).
  VORBaseUnknown_var(VORBaseUnknown* iObject) noexcept : _Pointer(iObject) {
    if (_Pointer) _Pointer->AddRef();
  }
  /// Holds the other handle's object, taking one more reference.
  VORBaseUnknown_var(const VORBaseUnknown_var& iOther) noexcept : _Pointer(iOther._Pointer) {
    if (_Pointer) _Pointer->AddRef();
  }
  /// Takes over the other handle's reference (no counting); the other handle is left empty.
  VORBaseUnknown_var(VORBaseUnknown_var&& iOther) noexcept : _Pointer(iOther._Pointer) {
    iOther._Pointer = nullptr;
  }
  /// Gives back the held reference.
  ~VORBaseUnknown_var() {
    if (_Pointer) _Pointer->Release();
  }
  /// Holds the other handle's object: AddRef's it first, then releases the former one, so a
  /// handle assigned to itself keeps its object.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): AddRef comes before Release.
  VORBaseUnknown_var& operator=(const VORBaseUnknown_var& iOther) noexcept {
    return *this = iOther._Pointer;
  }
  /// Holds `iObject`: AddRef's it first, then releases the former one.
  VORBaseUnknown_var& operator=(VORBaseUnknown* iObject) noexcept {
    if (iObject) iObject->AddRef();
    VORBaseUnknown* former = _Pointer;
    _Pointer = iObject;
    if (former) former->Release();
    return *this;
  }
  /// Takes over the other handle's reference (no counting) and releases the former one.
  VORBaseUnknown_var& operator=(VORBaseUnknown_var&& iOther) noexcept {
    if (this != &iOther) {
      VORBaseUnknown* former = _Pointer;
      _Pointer = iOther._Pointer;
      iOther._Pointer = nullptr;
      if (former) former->Release();
    }
    return *this;
  }
  /// Non-zero when the handle is empty.
  int operator!() const noexcept { return _Pointer == nullptr; }
  /// Non-zero when the held pointer differs from `iObject`.
  int operator!=(const VORBaseUnknown* iObject) const noexcept { return _Pointer != iObject; }
  /// Non-zero when the held pointer is `iObject`.
  int operator==(const VORBaseUnknown* iObject) const noexcept { return _Pointer == iObject; }

protected:
  /// Leaves the handle holding `iObject`'s implementation of `iIID` with one reference (the one
  /// `QueryInterface` gave), or empty when `iObject` is null or lacks the interface. The former
  /// object is released afterwards.
  VOR_RUNTIME_API void CastTo(IUnknown* iObject, const GUID& iIID);

  /// The held pointer, typed as the root; null when empty.
  VORBaseUnknown* _Pointer;
};

#endif
