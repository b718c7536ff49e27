// Failure injection for first requests of descriptors: the program's global operator new counts
// the requests made while a failure is armed and makes the chosen one throw std::bad_alloc. On
// ELF the libraries' own requests reach it too; on Windows each DLL keeps its own allocator, so
// there only the descriptor storage (the stand-in's own injection) can be failed.
#ifndef AllocationFailure_h
#define AllocationFailure_h

#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <new>

namespace vortest {

/// Counts the requests to the global operator new from now on, and makes the one with index
/// `iIndex` (from 0) throw std::bad_alloc.
void FailAllocation(int iIndex);
/// Stops counting; returns the number of requests counted since FailAllocation, the failed one
/// included.
int StopFailingAllocations();

/// True where the libraries' requests for memory reach the program's operator new.
constexpr bool kModuleAllocationsAreCounted =
#if defined(_WIN32)
    false;
#else
    true;
#endif

/// Makes the first request `iRequest` fail at every point where it asks for memory, one at a
/// time: first its descriptor storage, then each request to operator new in turn, until one
/// attempt succeeds. Each failed attempt must throw std::bad_alloc, after which `iNoTrace`
/// checks that nothing of it was kept. Returns the number of failures injected.
template <class Request, class NoTrace>
int FailEachAllocationOfFirstRequest(Request iRequest, NoTrace iNoTrace) {
  VORStandIn::FailDescriptorAllocations(1);
  EXPECT_THROW(iRequest(), std::bad_alloc) << "with no descriptor storage";
  VORStandIn::FailDescriptorAllocations(0);
  iNoTrace();
  int injected = 1;
  for (int index = 0;; ++index) {
    FailAllocation(index);
    try {
      iRequest();
    } catch (const std::bad_alloc&) {
      StopFailingAllocations();
      ++injected;
      iNoTrace();
      continue;
    }
    const int counted = StopFailingAllocations();
    EXPECT_LE(counted, index) << "allocation " << index << " failed, yet the request succeeded";
    break;
  }
  if (kModuleAllocationsAreCounted) {
    EXPECT_GT(injected, 1) << "no allocation was counted";
  }
  return injected;
}

}  // namespace vortest

#endif
