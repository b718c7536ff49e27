// The program's global operator new, counted and failing on demand (AllocationFailure.h).
#include "AllocationFailure.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gCounting{false};
std::atomic<int> gCounted{0};
std::atomic<int> gFailing{-1};

void* Allocate(std::size_t iSize) {
  if (gCounting.load(std::memory_order_relaxed) &&
      gCounted.fetch_add(1, std::memory_order_relaxed) == gFailing.load(std::memory_order_relaxed))
    throw std::bad_alloc();
  if (void* block = std::malloc(iSize ? iSize : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

namespace vortest {

void FailAllocation(int iIndex) {
  gCounted.store(0, std::memory_order_relaxed);
  gFailing.store(iIndex, std::memory_order_relaxed);
  gCounting.store(true, std::memory_order_relaxed);
}

int StopFailingAllocations() {
  gCounting.store(false, std::memory_order_relaxed);
  gFailing.store(-1, std::memory_order_relaxed);
  return gCounted.load(std::memory_order_relaxed);
}

}  // namespace vortest

// The replaceable allocation functions; the aligned and sized forms keep their defaults, which
// pair with these through malloc and free.
void* operator new(std::size_t iSize) { return Allocate(iSize); }
void* operator new[](std::size_t iSize) { return Allocate(iSize); }
void operator delete(void* iBlock) noexcept { std::free(iBlock); }
void operator delete[](void* iBlock) noexcept { std::free(iBlock); }
void operator delete(void* iBlock, std::size_t) noexcept { std::free(iBlock); }
void operator delete[](void* iBlock, std::size_t) noexcept { std::free(iBlock); }
