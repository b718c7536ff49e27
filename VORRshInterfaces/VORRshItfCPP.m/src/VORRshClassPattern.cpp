#include "VORRshClassPatternImpl.h"

#include <atomic>
#include <memory>
#include <new>
#include <thread>

namespace VORRshDetail {

// Descriptor slots are read and written atomically, without changing their declared type: the
// registered interfaces' slots are filled during load, the others on first request from any
// thread. A slot holds null, the claim mark of a request that is making the descriptor, or the
// descriptor itself, which is stored only once it is whole.

namespace {

// The claim mark: an address that no descriptor has.
char gClaimMark;
VORMetaClass* ClaimMark() noexcept { return reinterpret_cast<VORMetaClass*>(&gClaimMark); }

// Makes, files and names an interface's descriptor for the request that claimed its slot. On
// failure nothing has been filed and the descriptor is given back.
VORMetaClass* MakeInterfaceMetaObject(const GUID& iIID, const char* iName) {
  // The class-level operator new yields null instead of throwing; a throwing constructor has the
  // storage given back by the new-expression itself.
  std::unique_ptr<VORMetaClass> created(new VORMetaClass(&iIID, iName, VORBaseUnknown::MetaObject(),
                                                         nullptr, VORRshRuntime::kInterfaceClass));
  if (!created) throw std::bad_alloc();
  // Named before it is filed, so that whoever reads the dictionary finds it whole; filing is the
  // last step that can fail, so a failed request has filed nothing.
  created->SetFWname(kFrameworkName);
  AddDictionary(&iIID, &CLSID_VORMetaClass, iName, "MetaObject", nullptr, created.get(), nullptr,
                nullptr, 1, 0, 2, nullptr);
  return created.release();
}

}  // namespace

VORMetaClass* InterfaceMetaObject(VORMetaClass*& ioSlot, const GUID& iIID, const char* iName) {
  std::atomic_ref<VORMetaClass*> slot(ioSlot);
  for (;;) {
    VORMetaClass* seen = slot.load(std::memory_order_acquire);
    if (seen == ClaimMark()) {
      // Another request is making the descriptor: wait for its outcome, the descriptor or an
      // empty slot after its failure, then look again. Only requests that race the very first
      // one ever wait, and only for the few steps of making one descriptor.
      std::this_thread::yield();
      continue;
    }
    if (seen) return seen;
    if (!slot.compare_exchange_strong(seen, ClaimMark(), std::memory_order_acquire)) continue;

    // This request holds the claim: exactly one request files the descriptor.
    VORMetaClass* made = nullptr;
    try {
      made = MakeInterfaceMetaObject(iIID, iName);
    } catch (...) {
      slot.store(nullptr, std::memory_order_release);
      throw;
    }
    slot.store(made, std::memory_order_release);
    return made;
  }
}

VORMetaClass* NamedMetaObject(VORMetaClass*& ioSlot, const char* iName, VORMetaClass* (*iBase)(),
                              int iInstanceSize) {
  std::atomic_ref<VORMetaClass*> slot(ioSlot);
  if (VORMetaClass* existing = slot.load(std::memory_order_acquire)) return existing;
  // The runtime keeps one descriptor per name, so racing first requests store the same pointer.
  VORMetaClass* retrieved =
      fct_RetrieveMetaObject(iName, VORRshRuntime::kImplementationClass, iBase(), "VORNull",
                             kFrameworkName, iInstanceSize);
  slot.store(retrieved, std::memory_order_release);
  return retrieved;
}

}  // namespace VORRshDetail
