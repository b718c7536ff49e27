/// \file
/// The object model's root class and its handle.
#ifndef VOROMObject_h
#define VOROMObject_h

#include "VOROMCom.h"
#include "VOROMExport.h"

#include <cstddef>
#include <cstdint>

class VORMetaClass;

/// Kind of a descriptor in the dictionary.
extern VOROM_API GUID CLSID_VORMetaClass;
/// Identity of an object.
extern VOROM_API GUID CLSID_VORBaseUnknown;

/// True when two identifiers are the same.
VOROM_API bool VOROMSameId(const GUID& iLeft, const GUID& iRight) noexcept;

#if defined(_WIN32) && defined(__GNUC__)
#  pragma GCC diagnostic push
#  pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif
/// The root of every object: COM dispatch, then the model's own operations.
class VOROM_API VORBaseUnknown : public IDispatch {
public:
  /// One reference, the creator's.
  VORBaseUnknown() noexcept;
  /// One reference, the creator's; nothing of the source is shared.
  VORBaseUnknown(const VORBaseUnknown& iSource) noexcept;
  /// Keeps this object's count and delegate.
  VORBaseUnknown& operator=(const VORBaseUnknown& iSource) noexcept;

  /// The object for CLSID_VORBaseUnknown or IUnknown, else the delegate's answer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  /// One more reference.
  ULONG STDMETHODCALLTYPE AddRef() override;
  /// One reference fewer; the last deletes.
  ULONG STDMETHODCALLTYPE Release() override;
  /// Not offered.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
  /// Not offered.
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
  /// Not offered.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                          DISPID* rgDispId) override;
  /// Not offered.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid,
                                   unsigned short wFlags, DISPPARAMS* pDispParams,
                                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                   UINT* puArgErr) override;
  /// Discovery by class name.
  virtual HRESULT QueryInterface(const char* iName, void** ppv);
  /// Destroys the object.
  virtual ~VORBaseUnknown();
  /// The class's descriptor.
  virtual VORMetaClass* GetMetaObject() const;
  /// The class's name.
  virtual const char* IsA() const;
  /// Non-zero when the class or a base bears the name.
  virtual int IsAKindOf(const char* iName) const;
  /// The delegate, if any.
  virtual VORBaseUnknown* GetImpl(int iFlag) const;
  /// Sets the delegate (no reference).
  virtual void SetImpl(VORBaseUnknown* iImpl);
  /// Non-zero for a null component.
  virtual int IsNull() const;
  /// Non-zero for the same identity.
  virtual int IsEqual(VORBaseUnknown* iOther) const;
  /// Life-cycle change; always accepted.
  virtual HRESULT ChangeComponentState(int iFrom, int iTo);

  /// Storage for an object.
  static void* operator new(std::size_t iSize);
  /// Gives an object's storage back.
  static void operator delete(void* iStorage) noexcept;
  /// Descriptor of "VORBaseUnknown".
  static VORMetaClass* MetaObject();

private:
  VORBaseUnknown* delegate_ = nullptr;
  std::int64_t count_ = 1;  // changed atomically
  unsigned int lifeState_ = 0;
};
#if defined(_WIN32) && defined(__GNUC__)
#  pragma GCC diagnostic pop
#endif

/// The reference counting of a handle, a base with no data of its own.
class VOROMCounting {
protected:
  /// One more reference on the object, if any.
  static void Take(VORBaseUnknown* iObject) noexcept {
    if (iObject != nullptr) iObject->AddRef();
  }
  /// One reference fewer on the object, if any.
  static void Drop(VORBaseUnknown* iObject) noexcept {
    if (iObject != nullptr) iObject->Release();
  }
};

/// A counted handle: one pointer, over an empty base that counts.
class VORBaseUnknown_var : private VOROMCounting {
public:
  /// Empty.
  VORBaseUnknown_var() noexcept = default;
  /// Holds the object, with one reference.
  VORBaseUnknown_var(VORBaseUnknown* iObject) noexcept : held_(iObject) { Take(held_); }
  /// Holds the other's object, with one more reference.
  VORBaseUnknown_var(const VORBaseUnknown_var& iOther) noexcept : held_(iOther.held_) {
    Take(held_);
  }
  /// Gives the reference back.
  ~VORBaseUnknown_var() { Drop(held_); }
  /// Holds the other's object (counted).
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): taken before dropped.
  VORBaseUnknown_var& operator=(const VORBaseUnknown_var& iOther) noexcept {
    return *this = iOther.held_;
  }
  /// Holds the object (counted).
  VORBaseUnknown_var& operator=(VORBaseUnknown* iObject) noexcept {
    Take(iObject);
    VORBaseUnknown* old = held_;
    held_ = iObject;
    Drop(old);
    return *this;
  }
  /// Non-zero when empty.
  int operator!() const noexcept { return held_ ? 0 : 1; }
  /// Non-zero when holding another object.
  int operator!=(const VORBaseUnknown* iObject) const noexcept { return held_ == iObject ? 0 : 1; }

protected:
  /// Holds `iObject`'s implementation of `iIID` or nothing.
  VOROM_API void CastTo(IUnknown* iObject, const GUID& iIID);

private:
  VORBaseUnknown* held_ = nullptr;
};

#endif
