// The lists' memory for test programs: the general allocator, counted, failing on demand.
#include "ListMemoryControl.h"

#include "VORRshHandleSlots.h"

#include <cstdlib>
#include <new>

namespace listmemory {
namespace {
int gRequests = 0;
int gFailing = -1;
int gLiveBlocks = 0;

// Counts a request; true when it is the one to fail.
bool Fails() { return gRequests++ == gFailing; }

// Counts a block obtained (or not) and passes it on.
void* Obtained(void* iBlock) noexcept {
  if (iBlock) ++gLiveBlocks;
  return iBlock;
}
}  // namespace

int Requests() { return gRequests; }
void FailRequest(int iIndex) { gFailing = iIndex; }
void Reset() {
  gRequests = 0;
  gFailing = -1;
}
int LiveBlocks() { return gLiveBlocks; }

}  // namespace listmemory

namespace VORRshDetail {

void* AllocateListMemory(ListMemoryUse, std::size_t iBytes) noexcept {
  return listmemory::Fails() ? nullptr : listmemory::Obtained(std::malloc(iBytes));
}

void* AllocateZeroedListMemory(ListMemoryUse, std::size_t iCount, std::size_t iSize) noexcept {
  return listmemory::Fails() ? nullptr : listmemory::Obtained(std::calloc(iCount, iSize));
}

void* ReallocateListMemory(ListMemoryUse, void* iBlock, std::size_t iBytes) noexcept {
  if (listmemory::Fails()) return nullptr;
  void* moved = std::realloc(iBlock, iBytes);
  // The old block becomes the new one; a failed move leaves the old one as it was.
  if (!iBlock) return listmemory::Obtained(moved);
  return moved;
}

void FreeListMemory(void* iBlock) noexcept {
  if (iBlock) --listmemory::gLiveBlocks;
  std::free(iBlock);
}

void AdmitListMemory(ListMemoryUse) {
  if (listmemory::Fails()) throw std::bad_alloc();
}

}  // namespace VORRshDetail
