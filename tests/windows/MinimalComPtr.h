// A COM smart pointer with the part of WRL's ComPtr that the COM client test uses, for Windows
// toolchains whose SDK has no WRL (Wine's headers): the same counting, and As and AsIID through
// QueryInterface with __uuidof. Where <wrl/client.h> exists the test uses the SDK's own.
#pragma once

#include <oaidl.h>
#include <unknwn.h>

#include <utility>

namespace comtest {

/// The identifier of `U`: __uuidof, but for the two root interfaces, to which Wine's headers give
/// no identifier of the compiler's (the SDK's do).
template <class U>
const IID& IidOf() noexcept {
  return __uuidof(U);
}
template <>
inline const IID& IidOf<IUnknown>() noexcept {
  return IID_IUnknown;
}
template <>
inline const IID& IidOf<IDispatch>() noexcept {
  return IID_IDispatch;
}

template <class T>
class ComPtr {
public:
  ComPtr() noexcept = default;
  /// Takes one reference on `iObject`.
  ComPtr(T* iObject) noexcept : _Ptr(iObject) { AddRefHeld(); }
  /// Takes one reference on what `iOther` holds.
  ComPtr(const ComPtr& iOther) noexcept : ComPtr(iOther._Ptr) {}
  /// Takes one reference on what `iOther` holds, seen as `T`.
  template <class U>
  ComPtr(const ComPtr<U>& iOther) noexcept : ComPtr(static_cast<T*>(iOther.Get())) {}
  /// Takes `iOther`'s reference over; `iOther` holds nothing after.
  ComPtr(ComPtr&& iOther) noexcept : _Ptr(std::exchange(iOther._Ptr, nullptr)) {}
  /// Gives its reference back.
  ~ComPtr() { Reset(); }

  /// Takes one reference on what `iOther` holds, then gives the former one back.
  ComPtr& operator=(ComPtr iOther) noexcept {
    std::swap(_Ptr, iOther._Ptr);
    return *this;
  }

  T* Get() const noexcept { return _Ptr; }
  T* operator->() const noexcept { return _Ptr; }

  /// Gives the reference back; holds nothing after.
  void Reset() noexcept {
    if (T* const held = std::exchange(_Ptr, nullptr)) held->Release();
  }
  /// Hands the reference to the caller, without giving it back; holds nothing after.
  T* Detach() noexcept { return std::exchange(_Ptr, nullptr); }

  /// Asks the object for `iIid`; `*oTarget` holds the answer (one reference) or nothing.
  template <class U>
  HRESULT AsIID(REFIID iIid, ComPtr<U>* oTarget) const noexcept {
    oTarget->Reset();
    return _Ptr->QueryInterface(iIid, reinterpret_cast<void**>(&oTarget->_Ptr));
  }
  /// Asks the object for `U`'s identifier (__uuidof).
  template <class U>
  HRESULT As(ComPtr<U>* oTarget) const noexcept {
    return AsIID(IidOf<U>(), oTarget);
  }

private:
  template <class U>
  friend class ComPtr;

  void AddRefHeld() const noexcept {
    if (_Ptr != nullptr) _Ptr->AddRef();
  }

  T* _Ptr = nullptr;
};

}  // namespace comtest
