// The lists' memory for test programs: the general allocator, counted, failing on demand.
#include "ListMemoryControl.h"

#include "VORRshHandleSlots.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>

#if defined(__unix__)
#  include <sys/mman.h>
#  include <unistd.h>
#endif

namespace listmemory {
namespace {
int gRequests = 0;
int gFailing = -1;
int gLiveBlocks = 0;
Guard gGuard = Guard::None;

#if defined(__unix__)
// A guarded block: its pages, readable ones between two unreadable ones, and its size.
struct Mapping {
  void* Pages;
  std::size_t Length;
  std::size_t Bytes;
};
std::map<void*, Mapping>& Guarded() {
  static std::map<void*, Mapping> guarded;
  return guarded;
}

// `iBytes` bytes against the unreadable page that gGuard names; null when no pages are left.
void* GuardedBlock(std::size_t iBytes) noexcept {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t readable = (iBytes + page - 1) / page * page + (iBytes == 0 ? page : 0);
  const std::size_t length = readable + 2 * page;
  void* pages = mmap(nullptr, length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) return nullptr;
  auto* const first = static_cast<unsigned char*>(pages) + page;
  if (mprotect(first, readable, PROT_READ | PROT_WRITE) != 0) {
    munmap(pages, length);
    return nullptr;
  }
  // Blocks hold pointers and are pointer-aligned: a block against the page after it ends there
  // exactly when its size is a multiple of a pointer's, as every block of slots is.
  const std::size_t aligned = (iBytes + alignof(void*) - 1) / alignof(void*) * alignof(void*);
  void* block = gGuard == Guard::After ? first + readable - aligned : first;
  try {
    Guarded().emplace(block, Mapping{pages, length, iBytes});
  } catch (...) {
    munmap(pages, length);
    return nullptr;
  }
  return block;
}

// Gives a guarded block back; false when the block is not one.
bool FreeGuarded(void* iBlock) noexcept {
  const auto found = Guarded().find(iBlock);
  if (found == Guarded().end()) return false;
  munmap(found->second.Pages, found->second.Length);
  Guarded().erase(found);
  return true;
}
// The size of a guarded block, 0 when the block is not one.
std::size_t GuardedBytes(void* iBlock) noexcept {
  const auto found = Guarded().find(iBlock);
  return found == Guarded().end() ? 0 : found->second.Bytes;
}
#else
void* GuardedBlock(std::size_t) noexcept { return nullptr; }
bool FreeGuarded(void*) noexcept { return false; }
std::size_t GuardedBytes(void*) noexcept { return 0; }
#endif

// A block of `iBytes`: guarded when asked for, from the general allocator otherwise.
void* Block(std::size_t iBytes) noexcept {
  return gGuard == Guard::None ? std::malloc(iBytes) : GuardedBlock(iBytes);
}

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

bool GuardBlocks(Guard iGuard) {
#if defined(__unix__)
  gGuard = iGuard;
  return true;
#else
  return iGuard == Guard::None;
#endif
}

}  // namespace listmemory

namespace VORRshDetail {

void* AllocateListMemory(ListMemoryUse, std::size_t iBytes) noexcept {
  return listmemory::Fails() ? nullptr : listmemory::Obtained(listmemory::Block(iBytes));
}

void* AllocateZeroedListMemory(ListMemoryUse, std::size_t iCount, std::size_t iSize) noexcept {
  if (listmemory::Fails()) return nullptr;
  if (listmemory::gGuard == listmemory::Guard::None)
    return listmemory::Obtained(std::calloc(iCount, iSize));
  // Fresh pages are zeroed; the product is small in the tests that guard.
  return listmemory::Obtained(listmemory::GuardedBlock(iCount * iSize));
}

void* ReallocateListMemory(ListMemoryUse, void* iBlock, std::size_t iBytes) noexcept {
  if (listmemory::Fails()) return nullptr;
  const std::size_t guardedBytes = iBlock ? listmemory::GuardedBytes(iBlock) : 0;
  if (iBlock && guardedBytes == 0) return std::realloc(iBlock, iBytes);
  // No block, or a guarded one: a new block (guarded when guarding is on) with its first
  // bytes. A failed move leaves the old block as it was.
  void* moved = listmemory::Block(iBytes);
  if (!moved) return nullptr;
  if (!iBlock) return listmemory::Obtained(moved);
  std::memcpy(moved, iBlock, guardedBytes < iBytes ? guardedBytes : iBytes);
  listmemory::FreeGuarded(iBlock);
  return moved;
}

void FreeListMemory(void* iBlock) noexcept {
  if (iBlock) --listmemory::gLiveBlocks;
  if (!listmemory::FreeGuarded(iBlock)) std::free(iBlock);
}

void AdmitListMemory(ListMemoryUse) {
  if (listmemory::Fails()) throw std::bad_alloc();
}

}  // namespace VORRshDetail
