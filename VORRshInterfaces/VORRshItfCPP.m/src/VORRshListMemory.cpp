// The handle lists' memory: the process's general allocator.
#include "VORRshHandleSlots.h"

#include <cstdlib>

namespace VORRshDetail {

// Passes each request straight to the C allocator, ignoring the use tag; a null result goes back
// to the caller, which has to test it.
void* AllocateListMemory(ListMemoryUse, std::size_t iBytes) noexcept { return std::malloc(iBytes); }

void* AllocateZeroedListMemory(ListMemoryUse, std::size_t iCount, std::size_t iSize) noexcept {
  return std::calloc(iCount, iSize);
}

void* ReallocateListMemory(ListMemoryUse, void* iBlock, std::size_t iBytes) noexcept {
  return std::realloc(iBlock, iBytes);
}

void FreeListMemory(void* iBlock) noexcept { std::free(iBlock); }

// Admits every request; only a definition linked in its place can throw.
void AdmitListMemory(ListMemoryUse) {}

}  // namespace VORRshDetail
