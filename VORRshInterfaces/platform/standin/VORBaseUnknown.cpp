#include "VORBaseUnknown.h"

#include "VORMetaClass.h"

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(_MSC_VER)
#  include <intrin.h>
#endif

GUID CLSID_VORMetaClass = {
    0xA9D56BBD, 0x3C31, 0x4D83, {0xAE, 0x59, 0x82, 0x69, 0xBD, 0x2A, 0xA1, 0xBB}};
GUID CLSID_VORBaseUnknown = {
    0x37C75451, 0xD5C1, 0x4258, {0xA5, 0x67, 0x64, 0x54, 0xF2, 0xC5, 0x5A, 0x3A}};

namespace {

// IUnknown's own identifier, which COM clients use to ask for an object's identity.
constexpr GUID kIIDUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The reference count is a plain ULONG of the root's layout; it changes only through these two
// atomic steps (the compilers' built-ins, which need nothing of the standard library: Microsoft's
// interlocked intrinsics with cl and clang-cl, GCC's elsewhere). Taking a reference orders
// nothing; giving one back publishes this thread's writes to whoever frees.
ULONG IncrementCount(ULONG& iCount) {
#if defined(_MSC_VER)
  static_assert(sizeof(ULONG) == sizeof(long));
  return static_cast<ULONG>(_InterlockedIncrement(reinterpret_cast<volatile long*>(&iCount)));
#else
  return __atomic_add_fetch(&iCount, 1, __ATOMIC_RELAXED);
#endif
}

ULONG DecrementCount(ULONG& iCount) {
#if defined(_MSC_VER)
  static_assert(sizeof(ULONG) == sizeof(long));
  return static_cast<ULONG>(_InterlockedDecrement(reinterpret_cast<volatile long*>(&iCount)));
#else
  return __atomic_sub_fetch(&iCount, 1, __ATOMIC_ACQ_REL);
#endif
}

}  // namespace

VORBaseUnknown::VORBaseUnknown() noexcept = default;

VORBaseUnknown::VORBaseUnknown(const VORBaseUnknown&) noexcept : IDispatch() {}

// Copies nothing, so assigning an object to itself leaves it as it is.
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
VORBaseUnknown& VORBaseUnknown::operator=(const VORBaseUnknown&) noexcept { return *this; }

VORBaseUnknown::~VORBaseUnknown() = default;

HRESULT STDMETHODCALLTYPE VORBaseUnknown::QueryInterface(REFIID iid, void** ppv) {
  // IDispatch's identifier, answered by the object itself: its table derives from IDispatch, and
  // COM lets a client ask for any interface the table derives from. The dispatch operations
  // still answer E_NOTIMPL.
  static constexpr GUID kIIDDispatch = {
      0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (VORIsEqualGUID(iid, CLSID_VORBaseUnknown) || VORIsEqualGUID(iid, kIIDUnknown) ||
      VORIsEqualGUID(iid, kIIDDispatch)) {
    AddRef();
    *ppv = this;
    return S_OK;
  }
  if (_Impl && _Impl != this) return _Impl->QueryInterface(iid, ppv);
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE VORBaseUnknown::AddRef() { return IncrementCount(_RefCount); }

ULONG STDMETHODCALLTYPE VORBaseUnknown::Release() {
  const ULONG remaining = DecrementCount(_RefCount);
  if (remaining == 0) delete this;
  return remaining;
}

HRESULT STDMETHODCALLTYPE VORBaseUnknown::GetTypeInfoCount(UINT* pctinfo) {
  if (pctinfo) *pctinfo = 0;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE VORBaseUnknown::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) {
  if (ppTInfo) *ppTInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE VORBaseUnknown::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE VORBaseUnknown::Invoke(DISPID, REFIID, LCID, unsigned short, DISPPARAMS*,
                                                 VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

HRESULT VORBaseUnknown::QueryInterface(const char* iInterfaceName, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (iInterfaceName && std::strcmp(iInterfaceName, "VORBaseUnknown") == 0) {
    AddRef();
    *ppv = this;
    return S_OK;
  }
  if (_Impl && _Impl != this) return _Impl->QueryInterface(iInterfaceName, ppv);
  return E_NOINTERFACE;
}

VORMetaClass* VORBaseUnknown::GetMetaObject() const { return MetaObject(); }

const char* VORBaseUnknown::IsA() const { return GetMetaObject()->GetName(); }

int VORBaseUnknown::IsAKindOf(const char* iClassName) const {
  return GetMetaObject()->IsAKindOf(iClassName);
}

VORBaseUnknown* VORBaseUnknown::GetImpl(int) const { return _Impl; }

void VORBaseUnknown::SetImpl(VORBaseUnknown* iImpl) { _Impl = iImpl; }

int VORBaseUnknown::IsNull() const { return 0; }

int VORBaseUnknown::IsEqual(VORBaseUnknown* iOther) const {
  if (!iOther) return 0;
  void* mine = nullptr;
  void* theirs = nullptr;
  // IsEqual is const and QueryInterface is not (both signatures are IUnknown's and the object
  // model's); asking for the identity changes nothing but the count, which is given back below.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
  const_cast<VORBaseUnknown*>(this)->QueryInterface(CLSID_VORBaseUnknown, &mine);
  iOther->QueryInterface(CLSID_VORBaseUnknown, &theirs);
  const int same = mine != nullptr && mine == theirs;
  if (mine) static_cast<VORBaseUnknown*>(mine)->Release();
  if (theirs) static_cast<VORBaseUnknown*>(theirs)->Release();
  return same;
}

HRESULT VORBaseUnknown::ChangeComponentState(int, int) { return S_OK; }

// Objects come from the process's general allocator directly: the class's own new and delete
// are the only ones that reach these blocks.
void* VORBaseUnknown::operator new(std::size_t iSize) {
  if (void* storage = std::malloc(iSize != 0 ? iSize : 1)) return storage;
  throw std::bad_alloc();
}

void VORBaseUnknown::operator delete(void* iStorage) noexcept { std::free(iStorage); }

VORMetaClass* VORBaseUnknown::MetaObject() {
  // Built in place on first use and never destroyed, so that descriptors derived from it stay
  // valid through the end of the process. The runtime's own descriptors are not filed.
  alignas(VORMetaClass) static unsigned char storage[sizeof(VORMetaClass)];
  static auto* const descriptor = ::new (static_cast<void*>(storage)) VORMetaClass(
      &CLSID_VORBaseUnknown, "VORBaseUnknown", nullptr, nullptr, VORTypeImplementation);
  return descriptor;
}

namespace {

#if defined(_MSC_VER)
#  define VOR_COLD_PATH __declspec(noinline)
#else
#  define VOR_COLD_PATH __attribute__((noinline, cold))
#endif

// A cast into a handle that holds something: the new object is found first, then the former
// one given back. Out of line, so that the cast of a handle being made keeps no frame for it.
VOR_COLD_PATH void CastReplacing(VORBaseUnknown*& ioPointer, IUnknown* iObject, const GUID& iIID) {
  VORBaseUnknown* found = nullptr;
  if (iObject) {
    void* out = nullptr;
    if (iObject->QueryInterface(iIID, &out) >= 0) found = static_cast<VORBaseUnknown*>(out);
  }
  VORBaseUnknown* former = ioPointer;
  ioPointer = found;
  if (former) former->Release();
}

}  // namespace

void VORBaseUnknown_var::CastTo(IUnknown* iObject, const GUID& iIID) {
  if (_Pointer) return CastReplacing(_Pointer, iObject, iIID);
  // The usual case, a handle being made: nothing to give back, and the query's answer goes
  // straight into the handle, as into any COM out-parameter.
  if (iObject && iObject->QueryInterface(iIID, reinterpret_cast<void**>(&_Pointer)) < 0)
    _Pointer = nullptr;
}
