#include "VORRshClassPatternImpl.h"

#include <atomic>
#include <new>

namespace VORRshDetail {

// Descriptor slots are read and written atomically, without changing their declared type: the
// registered interfaces' slots are filled during load, the others on first request from any
// thread.

VORMetaClass* InterfaceMetaObject(VORMetaClass*& ioSlot, const GUID& iIID, const char* iName) {
  std::atomic_ref<VORMetaClass*> slot(ioSlot);
  if (VORMetaClass* existing = slot.load(std::memory_order_acquire)) return existing;

  // The class-level operator new yields null instead of throwing; a throwing constructor has the
  // storage given back by the new-expression itself.
  auto* created =
      new VORMetaClass(&iIID, iName, VORBaseUnknown::MetaObject(), nullptr, VORTypeInterface);
  if (!created) throw std::bad_alloc();

  VORMetaClass* expected = nullptr;
  if (!slot.compare_exchange_strong(expected, created, std::memory_order_acq_rel)) {
    // Another thread stored its descriptor first; only the stored one is ever filed.
    delete created;
    return expected;
  }
  AddDictionary(&iIID, &CLSID_VORMetaClass, iName, "MetaObject", nullptr, created, nullptr, nullptr,
                1, 0, 2, nullptr);
  created->SetFWname(kFrameworkName);
  return created;
}

VORMetaClass* NamedMetaObject(VORMetaClass*& ioSlot, const char* iName, VORMetaClass* (*iBase)(),
                              int iInstanceSize) {
  std::atomic_ref<VORMetaClass*> slot(ioSlot);
  if (VORMetaClass* existing = slot.load(std::memory_order_acquire)) return existing;
  // The runtime keeps one descriptor per name, so racing first requests store the same pointer.
  VORMetaClass* retrieved = fct_RetrieveMetaObject(iName, VORTypeImplementation, iBase(), "VORNull",
                                                   kFrameworkName, iInstanceSize);
  slot.store(retrieved, std::memory_order_release);
  return retrieved;
}

}  // namespace VORRshDetail
