#include "VORRshClassPatternImpl.h"

#include "internal/VORRshCompiler.h"

#include <atomic>
#include <new>

#if VORRSH_MSVC_CL
#  include <intrin.h>
#endif

namespace VORRshDetail {

// Descriptor slots are read and written atomically without changing their declared type: the
// registered interfaces' slots are filled during load, the others on first request from any
// thread. A slot holds null or the one descriptor of its class, never anything else, and once
// set it never changes (racing first requests of a class known by name store the same pointer).

VORMetaClass* StoreFirst(VORMetaClass*& ioSlot, VORMetaClass* iMade) noexcept {
#if VORRSH_MSVC_CL
  return static_cast<VORMetaClass*>(_InterlockedCompareExchangePointer(
      reinterpret_cast<void* volatile*>(&ioSlot), iMade, nullptr));
#else
  VORMetaClass* expected = nullptr;
  if (__atomic_compare_exchange_n(&ioSlot, &expected, iMade, false, __ATOMIC_ACQ_REL,
                                  __ATOMIC_ACQUIRE))
    return nullptr;
  return expected;
#endif
}

void StoreDescriptor(VORMetaClass*& ioSlot, VORMetaClass* iDescriptor) noexcept {
#if VORRSH_MSVC_CL
  // A release fence, then one write of the pointer: release under either /volatile: setting.
  std::atomic_thread_fence(std::memory_order_release);
  *static_cast<VORMetaClass* volatile*>(&ioSlot) = iDescriptor;
#else
  __atomic_store_n(&ioSlot, iDescriptor, __ATOMIC_RELEASE);
#endif
}

VORMetaClass* RuntimeDescriptorCalls::Make(const GUID& iIID, const char* iName) {
  return NewDescriptor<VORMetaClass>(&iIID, iName, VORBaseUnknown::MetaObject(), nullptr,
                                     VORRshRuntime::kInterfaceClass);
}

namespace {
// The descriptors kept by requests that lost the race for their slot, newest first.
struct KeptDescriptor {
  VORMetaClass* Descriptor;
  KeptDescriptor* Next;
};
std::atomic<KeptDescriptor*> gKept{nullptr};
}  // namespace

void RuntimeDescriptorCalls::Keep(VORMetaClass* iUnstored) noexcept {
  // Without memory for the record the descriptor is still never freed, only no longer reachable.
  auto* kept = new (std::nothrow) KeptDescriptor{iUnstored, gKept.load(std::memory_order_relaxed)};
  if (!kept) return;
  while (!gKept.compare_exchange_weak(kept->Next, kept, std::memory_order_release,
                                      std::memory_order_relaxed)) {
  }
}

bool RuntimeDescriptorCalls::IsKept(const VORMetaClass* iDescriptor) noexcept {
  for (const KeptDescriptor* kept = gKept.load(std::memory_order_acquire); kept; kept = kept->Next)
    if (kept->Descriptor == iDescriptor) return true;
  return false;
}

VORMetaClass* InterfaceMetaObject(VORMetaClass*& ioSlot, const GUID& iIID, const char* iName) {
  return CreateInterfaceMetaObject<RuntimeDescriptorCalls>(ioSlot, iIID, iName);
}

VORMetaClass* RetrieveNamedMetaObject(VORMetaClass*& ioSlot, const char* iName,
                                      VORMetaClass* (*iBase)(), int iInstanceSize) {
  // The runtime keeps one descriptor per name, so racing first requests store the same pointer.
  VORMetaClass* retrieved =
      fct_RetrieveMetaObject(iName, VORRshRuntime::kImplementationClass, iBase(), "VORNull",
                             kFrameworkName, iInstanceSize);
  StoreDescriptor(ioSlot, retrieved);
  return retrieved;
}

}  // namespace VORRshDetail
