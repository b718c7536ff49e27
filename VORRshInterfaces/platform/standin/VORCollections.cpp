#include "VORCollections.h"

#include "VORFatalError.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <unordered_set>
#include <utility>

namespace {

// A block of `iCount` elements from malloc; throws when none is available.
template <class T>
T* AllocateBlock(int iCount) {
  // A count of zero or less yields null, so an empty collection owns no block; std::free accepts
  // that null later.
  if (iCount <= 0) return nullptr;
  // Checked before the multiplication below, which could otherwise wrap round and allocate a block
  // too small for its count.
  if (static_cast<std::size_t>(iCount) > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
  void* block = std::malloc(sizeof(T) * static_cast<std::size_t>(iCount));
  if (!block) throw std::bad_alloc();
  return static_cast<T*>(block);
}

// The count after `iMore` more elements; one that an int cannot hold throws.
int CountAfter(int iCount, int iMore) {
  // Compared by subtraction because iCount + iMore could itself overflow; both counts are expected
  // to be zero or more.
  if (iMore > INT_MAX - iCount) throw std::bad_alloc();
  return iCount + iMore;
}

// Grows `ioBlock` to hold at least `iNeeded` elements, doubling from the current capacity (4 at
// least); keeps the first `iSize`. A capacity that doubling takes past INT_MAX cannot be
// represented and throws, as a block the allocator refuses does, before anything changes.
template <class T>
void Reserve(T*& ioBlock, int& ioCapacity, int iSize, int iNeeded) {
  if (iNeeded <= ioCapacity) return;
  // Doubling is done in long long so that passing INT_MAX is seen rather than overflowing. From
  // capacity 0 with 10 needed it goes 4, 8, 16; from capacity 5 with 6 needed it goes straight to
  // 10.
  long long capacity = ioCapacity > 0 ? ioCapacity : 4;
  while (capacity < iNeeded) capacity *= 2;
  if (capacity > INT_MAX) throw std::bad_alloc();
  T* grown = AllocateBlock<T>(static_cast<int>(capacity));
  // Elements are moved bytewise, which suits the pointers and ints used here; an element type with
  // a copy constructor would not survive it. The old block is freed only after this copy.
  if (iSize > 0) std::memcpy(grown, ioBlock, sizeof(T) * static_cast<std::size_t>(iSize));
  std::free(ioBlock);
  ioBlock = grown;
  ioCapacity = static_cast<int>(capacity);
}

// Spreads a caller's hash over all bits, so that aligned pointers hashed by their low bits do not
// crowd into a few buckets.
unsigned int Spread(unsigned int iHash) {
  iHash ^= iHash >> 16;
  iHash *= 0x85EBCA6Bu;
  iHash ^= iHash >> 13;
  iHash *= 0xC2B2AE35u;
  iHash ^= iHash >> 16;
  return iHash;
}

}  // namespace

VORCollecRoot::~VORCollecRoot() = default;

VORRawCollPV::VORRawCollPV(int iInitialAllocation)
    : _Size(0),
      _Capacity(iInitialAllocation > 0 ? iInitialAllocation : 0),
      _Block(AllocateBlock<void*>(iInitialAllocation)) {}

// Copies by way of the array constructor, so the copy's capacity equals the source's size and
// spare room is not carried over.
VORRawCollPV::VORRawCollPV(const VORRawCollPV& iSource)
    : VORRawCollPV(iSource._Block, iSource._Size) {}

VORRawCollPV::VORRawCollPV(void** iArray, int iCount)
    : VORCollecRoot(),
      _Size(iCount > 0 ? iCount : 0),
      _Capacity(_Size),
      _Block(AllocateBlock<void*>(_Size)) {
  // Skipped for an empty array, where both pointers may be null.
  if (_Size > 0) std::memcpy(_Block, iArray, sizeof(void*) * static_cast<std::size_t>(_Size));
}

VORRawCollPV::~VORRawCollPV() { std::free(_Block); }

VORRawCollPV& VORRawCollPV::operator=(const VORRawCollPV& iSource) {
  // Without this test memcpy would be given the same block as source and destination.
  if (this == &iSource) return *this;
  if (iSource._Size > _Capacity) {
    // The new block is obtained before the old one goes, so a failed allocation leaves this
    // collection intact. When the present block is large enough it is reused and its capacity
    // stays.
    void** block = AllocateBlock<void*>(iSource._Size);
    std::free(_Block);
    _Block = block;
    _Capacity = iSource._Size;
  }
  if (iSource._Size > 0)
    std::memcpy(_Block, iSource._Block, sizeof(void*) * static_cast<std::size_t>(iSource._Size));
  _Size = iSource._Size;
  return *this;
}

int VORRawCollPV::Append(void* iPointer) {
  Reserve(CountAfter(_Size, 1));
  _Block[_Size++] = iPointer;
  return _Size;
}

namespace {

constexpr const char* kCollectionSource = "VORCollections";

// Positions are checked before anything changes; the messages name the broken condition.
constexpr const char* kPositionCheck = "AssertionFailed:iPos > 0 && iPos <= _Size";
constexpr const char* kInsertCheck = "AssertionFailed:iPos >= 1 && iPos <= _Size+1";
constexpr const char* kSwapCheck =
    "AssertionFailed:iPos1 > 0 && iPos1 <= _Size && iPos2 > 0 && iPos2 <= _Size";
constexpr const char* kSizeCheck = "AssertionFailed:iSize >= 0";

// Moves `iCount` pointers, the ranges possibly overlapping.
void MovePointers(void** oTo, void* const* iFrom, int iCount) {
  // Also keeps the null blocks of empty collections away from memmove.
  if (iCount > 0) std::memmove(oTo, iFrom, sizeof(void*) * static_cast<std::size_t>(iCount));
}

// On a 64-bit platform this drops the upper half of the address. Two pointers may then share a
// hash, which does no harm because DifferentPointers compares them whole.
unsigned int PointerHash(const void* iPointer) {
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(iPointer));
}

// Returns 0 for equal, as strcmp does; VORHashTable::Insert takes 0 to mean that the element is
// already held.
int DifferentPointers(const void* iA, const void* iB) { return iA == iB ? 0 : 1; }

}  // namespace

// Does not return, since VORFatalError aborts; the callers rely on that and go on without a check
// of their own. The line reported is the one in this function, so the message is what tells which
// condition failed.
void VORRawCollPV::FailCheck(const char* iMessage) noexcept {
  VORFatalError(iMessage, nullptr, nullptr, nullptr, kCollectionSource, __LINE__);
}

void VORRawCollPV::FailPosition() noexcept { FailCheck(kPositionCheck); }

// The leading :: reaches the function template above, which this member's name would otherwise
// hide.
void VORRawCollPV::Reserve(int iNeeded) { ::Reserve(_Block, _Capacity, _Size, iNeeded); }

int VORRawCollPV::operator!=(const VORRawCollPV& iOther) const noexcept {
  if (this == &iOther) return 0;
  if (_Size != iOther._Size) return 1;
  for (int i = 0; i < _Size; ++i)
    if (_Block[i] != iOther._Block[i]) return 1;
  return 0;
}

// Sets the number of elements. Growing fills the new places with iFiller; shrinking merely lowers
// the count and keeps the block, so later growth within the capacity needs no allocation.
int VORRawCollPV::Size(int iSize, void* iFiller) {
  if (iSize < 0) FailCheck(kSizeCheck);
  if (iSize > _Size) {
    Reserve(iSize);
    for (int i = _Size; i < iSize; ++i) _Block[i] = iFiller;
  }
  _Size = iSize;
  return _Size;
}

int VORRawCollPV::Append(const VORRawCollPV& iOther) {
  const int count = iOther._Size;  // taken first: a collection appended to itself doubles
  Reserve(CountAfter(_Size, count));
  // iOther._Block is read after the Reserve above because, for a collection appended to itself,
  // that call may have replaced the block.
  MovePointers(_Block + _Size, iOther._Block, count);
  _Size += count;
  return _Size;
}

int VORRawCollPV::InsertAt(int iPos, void* iPointer) {
  // iPos - 1 is tested rather than _Size + 1, which overflows at INT_MAX.
  if (iPos < 1 || iPos - 1 > _Size) FailCheck(kInsertCheck);
  Reserve(CountAfter(_Size, 1));
  MovePointers(_Block + iPos, _Block + iPos - 1, _Size - iPos + 1);
  _Block[iPos - 1] = iPointer;
  return ++_Size;
}

int VORRawCollPV::Locate(void* iPointer, int iStart) const noexcept {
  // Walked by index: a position past INT_MAX would be needed to end the walk by position.
  for (int i = iStart < 1 ? 0 : iStart - 1; i < _Size; ++i)
    if (_Block[i] == iPointer) return i + 1;
  return 0;
}

int VORRawCollPV::NbOccur(void* iPointer) const noexcept {
  int count = 0;
  for (int i = 0; i < _Size; ++i) count += _Block[i] == iPointer;
  return count;
}

// Takes away one occurrence, the first, for each element of iOther. Removing {a} from {a, a, b}
// leaves {a, b} and returns 1.
int VORRawCollPV::Remove(const VORRawCollPV& iOther) {
  // Handled apart because the loop below would be walking the very list it shortens.
  if (this == &iOther) {
    const int former = _Size;
    RemoveAll(VORCollec::ReleaseMemory);
    return former;
  }
  int removed = 0;
  for (int i = 0; i < iOther._Size; ++i) {
    if (const int p = Locate(iOther._Block[i], 1)) {
      RemovePosition(p);
      ++removed;
    }
  }
  return removed;
}

// Forgets the elements; the block is given up only for ReleaseMemory, and otherwise stays with its
// capacity for reuse.
void VORRawCollPV::RemoveAll(VORCollec::MemoryHandling iMemory) {
  if (iMemory == VORCollec::ReleaseMemory) {
    std::free(_Block);
    _Block = nullptr;
    _Capacity = 0;
  }
  _Size = 0;
}

// Keeps the first occurrence of each pointer, in order, and returns the number of repeats. These
// go to the end of ioReceiver, or are dropped when it is null. With this collection as its own
// receiver they move behind the kept ones: {a, b, a, c, b} becomes {a, b, c, a, b} and 2 is
// returned.
int VORRawCollPV::RemoveDuplicates(VORRawCollPV* ioReceiver) {
  if (_Size <= 1) return 0;
  // First find the repeats without changing anything, so that a table or a receiver that
  // cannot get memory leaves both collections as they were.
  VORHashTable seen(&PointerHash, &DifferentPointers, _Size);
  std::unique_ptr<bool[]> repeat(new bool[static_cast<std::size_t>(_Size)]);
  int repeats = 0;
  for (int i = 0; i < _Size; ++i) {
    // Insert returns 0 for a pointer already in the table, which marks this one as a repeat.
    repeat[i] = _Block[i] && seen.Insert(_Block[i]) == 0;  // every null stays
    repeats += repeat[i];
  }
  if (repeats == 0) return 0;
  // When the receiver is this collection, the repeats need a buffer of their own, as writing them
  // into the block at once would overwrite elements not yet read. Any other receiver is grown
  // here, so that the loop below allocates nothing.
  std::unique_ptr<void*[]> moved;
  if (ioReceiver == this)
    moved.reset(new void*[static_cast<std::size_t>(repeats)]);
  else if (ioReceiver)
    ioReceiver->Reserve(CountAfter(ioReceiver->_Size, repeats));
  int kept = 0, dropped = 0;
  for (int i = 0; i < _Size; ++i) {
    if (!repeat[i])
      _Block[kept++] = _Block[i];
    else if (moved)
      moved[dropped++] = _Block[i];
    else if (ioReceiver)
      ioReceiver->_Block[ioReceiver->_Size++] = _Block[i];
  }
  _Size = kept;
  if (moved) {
    // Kept elements and repeats together make up the former size, so they fit the present block.
    MovePointers(_Block + kept, moved.get(), repeats);
    _Size += repeats;
  }
  return repeats;
}

int VORRawCollPV::RemoveNulls() {
  // Compacts in place: kept never runs ahead of i, so no element is overwritten before it has been
  // read.
  int kept = 0;
  for (int i = 0; i < _Size; ++i)
    if (_Block[i]) _Block[kept++] = _Block[i];
  const int removed = _Size - kept;
  _Size = kept;
  return removed;
}

void VORRawCollPV::RemovePosition(int iPos) { RemovePosition(iPos, 1u); }

// Removes up to iCount elements from iPos on and returns how many went. With 5 elements, iPos 4
// and iCount 10, only 2 are available, so 2 are removed and 3 remain.
int VORRawCollPV::RemovePosition(int iPos, unsigned int iCount) {
  if (iPos < 1 || iPos > _Size) FailPosition();
  const auto available = static_cast<unsigned int>(_Size - iPos + 1);
  const int count = static_cast<int>(iCount < available ? iCount : available);
  MovePointers(_Block + iPos - 1, _Block + iPos - 1 + count, _Size - (iPos - 1 + count));
  _Size -= count;
  return count;
}

// Removes the first occurrence only and returns the position it had, or 0 when the pointer was not
// found.
int VORRawCollPV::RemoveValue(void* iPointer) {
  const int p = Locate(iPointer, 1);
  if (p) RemovePosition(p);
  return p;
}

void VORRawCollPV::Swap(int iPos1, int iPos2) {
  if (iPos1 < 1 || iPos1 > _Size || iPos2 < 1 || iPos2 > _Size) FailCheck(kSwapCheck);
  std::swap(_Block[iPos1 - 1], _Block[iPos2 - 1]);
}

// Fills exactly iCount slots: with 3 elements and iCount 5, three are copied and the last two are
// set to null. A longer collection is cut off at iCount, and a count of zero or less writes
// nothing.
void VORRawCollPV::FillArray(void** oArray, int iCount) const noexcept {
  const int copied = iCount < _Size ? iCount : _Size;
  if (copied > 0) std::memcpy(oArray, _Block, sizeof(void*) * static_cast<std::size_t>(copied));
  // The array may be typed for other object pointers: it is written bytewise.
  const int from = copied < 0 ? 0 : copied;
  if (iCount > from)
    std::memset(oArray + from, 0, sizeof(void*) * static_cast<std::size_t>(iCount - from));
}

namespace {

// qsort hands the comparison pointers to two slots; the caller's function takes the elements.
thread_local VORRawCollPV::ElementCompare tSortCompare = nullptr;

#if defined(__clang__)
// The caller's function may be typed for its own element pointers (see ElementCompare).
__attribute__((no_sanitize("function")))
#endif
int CompareSlots(const void* iA, const void* iB) {
  // qsort passes the addresses of two slots in the block, so one dereference gives the elements
  // themselves.
  return tSortCompare(*static_cast<void* const*>(iA), *static_cast<void* const*>(iB));
}

#if defined(__clang__)
__attribute__((no_sanitize("function")))
#endif
int CompareElements(VORRawCollPV::ElementCompare iCompare, const void* iA, const void* iB) {
  if (iCompare) return iCompare(iA, iB);
  // std::less gives a total order even for pointers into unrelated objects, which the plain <
  // operator does not promise.
  return std::less<>()(iA, iB) ? -1 : std::less<>()(iB, iA) ? 1 : 0;
}

}  // namespace

void VORRawCollPV::QuickSort(ElementCompare iCompare) {
  if (_Size <= 1 || !iCompare) return;
  // qsort has no argument for a context, so the caller's function travels in a variable of this
  // thread. A nested sort puts back the outer function before the outer sort goes on.
  const ElementCompare outer = tSortCompare;  // a comparison may itself sort
  tSortCompare = iCompare;
  std::qsort(_Block, static_cast<std::size_t>(_Size), sizeof(void*), &CompareSlots);
  tSortCompare = outer;
}

// Orders two collections like words in a dictionary: the first pair that differs decides, and if
// there is none the shorter one comes first, so {a, b} precedes {a, b, c}.
int VORRawCollPV::Compare(const VORRawCollPV& iFirst, const VORRawCollPV& iSecond,
                          ElementCompare iCompare) {
  const int common = iFirst._Size < iSecond._Size ? iFirst._Size : iSecond._Size;
  for (int i = 0; i < common; ++i)
    if (const int order = CompareElements(iCompare, iFirst._Block[i], iSecond._Block[i]))
      return order;
  return iFirst._Size < iSecond._Size ? -1 : iFirst._Size > iSecond._Size ? 1 : 0;
}

// Appends to ioResult, without clearing it, the elements of iFirst that iSecond also holds.
void VORRawCollPV::Intersection(const VORRawCollPV& iFirst, const VORRawCollPV& iSecond,
                                VORRawCollPV& ioResult) {
  if (&iFirst == &iSecond) {
    ioResult.Append(iFirst);
    return;
  }
  if (iFirst._Size == 0 || iSecond._Size == 0) return;
  // Expected linear time: the second collection's pointers in a set, the matches found before
  // the result grows, the result grown once.
  std::unordered_set<const void*> inSecond(iSecond._Block, iSecond._Block + iSecond._Size);
  // Matches are noted from the last position back to the first and appended in that order: {a, b,
  // c} with {c, a} adds c, then a. A pointer repeated in iFirst is added once for each place it
  // has there.
  std::unique_ptr<int[]> matches(new int[static_cast<std::size_t>(iFirst._Size)]);
  int count = 0;
  for (int i = iFirst._Size - 1; i >= 0; --i)
    if (inSecond.count(iFirst._Block[i])) matches[count++] = i;
  ioResult.Reserve(CountAfter(ioResult._Size, count));
  // Read the first collection after the result grew: they may be one collection.
  for (int k = 0; k < count; ++k) ioResult._Block[ioResult._Size + k] = iFirst._Block[matches[k]];
  ioResult._Size += count;
}

VORRawCollint::VORRawCollint(int iInitialAllocation)
    : _Size(0),
      _Capacity(iInitialAllocation > 0 ? iInitialAllocation : 0),
      _Block(AllocateBlock<int>(iInitialAllocation)) {}

VORRawCollint::VORRawCollint(const VORRawCollint& iSource)
    : VORRawCollint(iSource._Block, iSource._Size) {}

VORRawCollint::VORRawCollint(VORRawCollint&& iSource) noexcept
    : VORCollecRoot(), _Size(iSource._Size), _Capacity(iSource._Capacity), _Block(iSource._Block) {
  // Emptied so that the source's destructor does not free the block that now belongs to this
  // object.
  iSource._Size = 0;
  iSource._Capacity = 0;
  iSource._Block = nullptr;
}

VORRawCollint::VORRawCollint(const int* iArray, int iCount)
    : VORCollecRoot(),
      _Size(iCount > 0 ? iCount : 0),
      _Capacity(_Size),
      _Block(AllocateBlock<int>(_Size)) {
  if (_Size > 0) std::memcpy(_Block, iArray, sizeof(int) * static_cast<std::size_t>(_Size));
}

VORRawCollint::~VORRawCollint() { std::free(_Block); }

VORRawCollint& VORRawCollint::operator=(const VORRawCollint& iSource) {
  // The copy is made in full before the move assignment swaps it in, so a failed allocation
  // changes nothing; the temporary then frees the former block.
  if (this != &iSource) *this = VORRawCollint(iSource);
  return *this;
}

// Swaps rather than frees, so the source ends up with this object's former contents and releases
// them in its own time.
VORRawCollint& VORRawCollint::operator=(VORRawCollint&& iSource) noexcept {
  std::swap(_Size, iSource._Size);
  std::swap(_Capacity, iSource._Capacity);
  std::swap(_Block, iSource._Block);
  return *this;
}

int VORRawCollint::Append(int iValue) {
  Reserve(_Block, _Capacity, _Size, CountAfter(_Size, 1));
  _Block[_Size++] = iValue;
  return _Size;
}

int VORRawCollint::Locate(int iValue, int iStart) const noexcept {
  for (int i = iStart < 1 ? 0 : iStart - 1; i < _Size; ++i)
    if (_Block[i] == iValue) return i + 1;
  return 0;
}

// Open addressing with linear probing over a power-of-two table kept at most half full; the
// empty bucket is null, and a null element is remembered apart.
VORHashTable::VORHashTable(HashFunction iHash, CompareFunction iCompare, int iInitialSize)
    : _Hash(iHash), _Compare(iCompare) {
  unsigned int buckets = 8;
  // Twice the expected number, so that many elements fit without growing: 5 expected gives 10
  // wanted and 16 buckets.
  const unsigned int wanted = iInitialSize > 0 ? 2u * static_cast<unsigned int>(iInitialSize) : 0;
  while (buckets < wanted && buckets < (1u << 31)) buckets <<= 1;
  _Buckets = static_cast<void**>(std::calloc(buckets, sizeof(void*)));
  if (!_Buckets) throw std::bad_alloc();
  _Mask = buckets - 1;
}

VORHashTable::~VORHashTable() { std::free(_Buckets); }

// Returns 1 when the element was added and 0 when an equal one was present. Elements that _Compare
// calls equal must have equal hashes, or the search may pass by the one already held.
int VORHashTable::Insert(void* iElement) {
  if (!iElement) {
    if (_HoldsNull) return 0;
    _HoldsNull = true;
    ++_Count;
    return 1;
  }
  const unsigned int hash = Spread(_Hash(iElement));
  // The mask wraps the index round the table; the search ends because at least half of the buckets
  // are empty.
  for (unsigned int i = hash & _Mask;; i = (i + 1) & _Mask) {
    void* held = _Buckets[i];
    if (!held) break;
    if (_Compare(held, iElement) == 0) return 0;
  }
  // Tested only once the element is known to be new, so a repeat never allocates. With 8 buckets
  // the fourth element still fits (8 is not over 8), while the fifth (10 over 8) doubles the table
  // first.
  if (2u * static_cast<unsigned int>(_Count + 1) > _Mask + 1) Grow();
  // Probed afresh, since growing changes the mask and the places of the elements.
  unsigned int i = hash & _Mask;
  while (_Buckets[i]) i = (i + 1) & _Mask;
  _Buckets[i] = iElement;
  ++_Count;
  return 1;
}

void VORHashTable::Grow() {
  // 2^31 buckets are the most an unsigned int counts in doubling.
  if (_Mask + 1 > UINT_MAX / 2) throw std::bad_alloc();
  const unsigned int buckets = 2 * (_Mask + 1);
  void** grown = static_cast<void**>(std::calloc(buckets, sizeof(void*)));
  if (!grown) throw std::bad_alloc();
  for (unsigned int j = 0; j <= _Mask; ++j) {
    if (!_Buckets[j]) continue;
    unsigned int i = Spread(_Hash(_Buckets[j])) & (buckets - 1);
    while (grown[i]) i = (i + 1) & (buckets - 1);
    grown[i] = _Buckets[j];
  }
  std::free(_Buckets);
  _Buckets = grown;
  _Mask = buckets - 1;
}
