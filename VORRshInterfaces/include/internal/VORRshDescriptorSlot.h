/// \file
/// The slot of an identified interface's class descriptor: its load and its first request.
#ifndef VORRshDescriptorSlot_h
#define VORRshDescriptorSlot_h

#include "VORRshItfExport.h"
#include "VORRshRuntimeBinding.h"
#include "internal/VORRshCompiler.h"

#if VORRSH_MSVC_CL
#  include <intrin.h>
#endif

namespace VORRshDetail {
/// The descriptor a slot holds, or null: one acquire load. A slot keeps its declared type (a
/// plain pointer, part of the binary contract) and is written only by the library's first
/// requests, with a release store or a compare-and-swap.
VORRSH_MODULE_LOCAL inline VORMetaClass* LoadDescriptor(VORMetaClass* const& iSlot) noexcept {
#if VORRSH_MSVC_CL
  // As the STL's std::atomic loads with acquire: one plain 64-bit read (the same under either
  // /volatile: setting a module may be compiled with), then a barrier that keeps the reads after
  // it below it (the compiler's alone on x64, whose loads are ordered; a fence on ARM64).
  static_assert(sizeof(VORMetaClass*) == sizeof(__int64), "descriptor slots are 64-bit");
  const __int64 stored = __iso_volatile_load64(reinterpret_cast<const volatile __int64*>(&iSlot));
#  if defined(_M_ARM64)
  __dmb(0xB);  // inner shareable, as the STL's _Memory_barrier
#  else
  _ReadWriteBarrier();
#  endif
  return reinterpret_cast<VORMetaClass*>(stored);
#else
  return __atomic_load_n(&iSlot, __ATOMIC_ACQUIRE);
#endif
}

/// The descriptor of an identified interface held in `ioSlot`, created on the first request:
/// stored with a compare-and-swap, then filed in the dictionary and tagged with the framework
/// name, once. The runtime may call back during the filing and the naming, from this thread or
/// one it waits for: such a request gets the stored descriptor. Throws std::bad_alloc, leaving
/// the slot empty, when the descriptor cannot be made.
VORRSHITF_API VORMetaClass* InterfaceMetaObject(VORMetaClass*& ioSlot, const GUID& iIID,
                                                const char* iName);
}  // namespace VORRshDetail

#endif
