// The lists' memory for test programs: the general allocator, counted, failing on demand.
#include "ListMemoryControl.h"

#include "VORRshHandleSlots.h"

#include <cstdlib>
#include <new>

namespace listmemory {
namespace {
int gRequests = 0;
int gFailing = -1;

// Counts a request; true when it is the one to fail.
bool Fails() { return gRequests++ == gFailing; }
}  // namespace

int Requests() { return gRequests; }
void FailRequest(int iIndex) { gFailing = iIndex; }
void Reset() {
  gRequests = 0;
  gFailing = -1;
}

}  // namespace listmemory

namespace VORRshDetail {

void* AllocateListMemory(ListMemoryUse, std::size_t iBytes) noexcept {
  return listmemory::Fails() ? nullptr : std::malloc(iBytes);
}

void* AllocateZeroedListMemory(ListMemoryUse, std::size_t iCount, std::size_t iSize) noexcept {
  return listmemory::Fails() ? nullptr : std::calloc(iCount, iSize);
}

void* ReallocateListMemory(ListMemoryUse, void* iBlock, std::size_t iBytes) noexcept {
  return listmemory::Fails() ? nullptr : std::realloc(iBlock, iBytes);
}

void FreeListMemory(void* iBlock) noexcept { std::free(iBlock); }

void AdmitListMemory(ListMemoryUse) {
  if (listmemory::Fails()) throw std::bad_alloc();
}

}  // namespace VORRshDetail
