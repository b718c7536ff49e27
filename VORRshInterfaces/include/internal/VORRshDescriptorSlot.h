/// \file
/// The slot of an identified interface's class descriptor: its load and its first request.
#ifndef VORRshDescriptorSlot_h
#define VORRshDescriptorSlot_h

#include "VORRshItfExport.h"
#include "VORRshRuntimeBinding.h"
#include "internal/VORRshInlineExport.h"

#if defined(_MSC_VER) && !defined(__clang__)
#  include <atomic>
#endif

namespace VORRshDetail {
VORRSH_BEGIN_LOCAL
/// The descriptor a slot holds, or null: one acquire load. A slot keeps its declared type (a
/// plain pointer, part of the binary contract) and is written only by the library's first
/// requests, with a release store or a compare-and-swap.
inline VORMetaClass* LoadDescriptor(VORMetaClass* const& iSlot) noexcept {
#if defined(_MSC_VER) && !defined(__clang__)
  // One read of the pointer, then an acquire fence: acquire under either /volatile: setting a
  // module may be compiled with (/volatile:iso is the default on ARM64, where a volatile read
  // orders nothing).
  VORMetaClass* const stored = *static_cast<VORMetaClass* const volatile*>(&iSlot);
  std::atomic_thread_fence(std::memory_order_acquire);
  return stored;
#else
  return __atomic_load_n(&iSlot, __ATOMIC_ACQUIRE);
#endif
}
VORRSH_END_LOCAL

/// The descriptor of an identified interface held in `ioSlot`, created on the first request:
/// stored with a compare-and-swap, then filed in the dictionary and tagged with the framework
/// name, once. The runtime may call back during the filing and the naming, from this thread or
/// one it waits for: such a request gets the stored descriptor. Throws std::bad_alloc, leaving
/// the slot empty, when the descriptor cannot be made.
VORRSHITF_API VORMetaClass* InterfaceMetaObject(VORMetaClass*& ioSlot, const GUID& iIID,
                                                const char* iName);
}  // namespace VORRshDetail

#endif
