// Control of the lists' memory in the programs that build the list mechanics in: every request
// the lists make is counted, any one of them can be made to fail, and the blocks they hold are
// counted, so that a block left behind (by growth, say) shows without a leak checker.
#ifndef ListMemoryControl_h
#define ListMemoryControl_h

namespace listmemory {

/// Requests for memory the lists made since the last Reset, failed ones included.
int Requests();
/// Makes the request with index `iIndex` (from 0, counted from the last Reset) fail; -1 makes
/// none fail.
void FailRequest(int iIndex);
/// Starts counting anew; no request fails.
void Reset();
/// Heap blocks the lists hold now: those obtained and not yet given back, whatever Reset says.
/// A test that ends with every list destroyed expects 0.
int LiveBlocks();

/// Where the blocks the lists obtain from now on lie against memory that cannot be read.
enum class Guard {
  None,    ///< blocks from the general allocator
  After,   ///< an unreadable page right after each block's last byte
  Before,  ///< an unreadable page right before each block's first byte
};
/// Guards the blocks obtained from now on as `iGuard` says; blocks already held keep their kind.
/// A read past either end of a guarded block ends the program. False where the platform offers
/// no such pages (the blocks then stay unguarded).
bool GuardBlocks(Guard iGuard);

}  // namespace listmemory

#endif
