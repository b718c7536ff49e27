// The handle lists' memory: the process's general allocator.
#include "VORRshHandleSlots.h"

#include <cstdlib>

namespace VORRshDetail {

void* AllocateListMemory(ListMemoryUse, std::size_t iBytes) noexcept { return std::malloc(iBytes); }

void FreeListMemory(void* iBlock) noexcept { std::free(iBlock); }

void AdmitListMemory(ListMemoryUse) {}

}  // namespace VORRshDetail
