#include "VORRshHandleSlots.h"

#include "VORRshRuntimeBinding.h"

#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace VORRshDetail {

namespace {

// The line that the failed checks name, with the list's source unit.
constexpr int kCheckLine = 11;

constexpr const char* kPositionCheck = "AssertionFailed:iPos > 0 && iPos <= _Size";
constexpr const char* kInsertCheck = "AssertionFailed:iPos >= 1 && iPos <= _Size+1";
constexpr const char* kSwapCheck =
    "AssertionFailed:iPos1 > 0 && iPos1 <= _Size && iPos2 > 0 && iPos2 <= _Size";
constexpr const char* kSizeCheck = "AssertionFailed:iSize >= 0";

// The runtime's fatal-error report does not return; should a runtime's return all the same
// (its declaration need not say [[noreturn]]), the process ends here.
[[noreturn]] void Fail(const char* iSourceUnit, const char* iMessage) noexcept {
  VORFatalError(iMessage, nullptr, nullptr, nullptr, iSourceUnit, kCheckLine);
  std::abort();
}

[[noreturn]] void Fail(const SlotList& iList, const char* iMessage) noexcept {
  Fail(iList.SourceUnit, iMessage);
}

void CheckPosition(const SlotList& iList, int iPos) noexcept {
  if (iPos < 1 || iPos > iList.Size) Fail(iList, kPositionCheck);
}

// The bytes of one bucket of an identity table: one IUnknown pointer, not an object.
// NOLINTNEXTLINE(bugprone-sizeof-expression)
constexpr std::size_t kBucketBytes = sizeof(IUnknown*);

// Moves slots bytewise, the ranges possibly overlapping; their references move with them.
void MoveSlots(Slot* oTo, const Slot* iFrom, int iCount) noexcept {
  if (iCount > 0) std::memmove(oTo, iFrom, Bytes(iCount));
}

// Empties slots without giving anything back.
void ZeroSlots(Slot* oSlots, int iCount) noexcept {
  if (iCount > 0) std::memset(oSlots, 0, Bytes(iCount));
}

// Gives back the references of `iCount` slots, first to last, and empties them.
void ReleaseSlots(Slot* ioSlots, int iCount) noexcept {
  for (int i = 0; i < iCount; ++i) {
    if (Slot element = ioSlots[i]) {
      ioSlots[i] = nullptr;
      element->Release();
    }
  }
}

// `iElement` enters an empty slot with one reference.
void Enter(Slot& oSlot, Slot iElement) noexcept {
  if (iElement) iElement->AddRef();
  oSlot = iElement;
}

// A block of `iCount` empty slots; throws when none is available.
Slot* NewZeroedBlock(int iCount) {
  CheckBlockCount(iCount);
  void* block =
      AllocateZeroedListMemory(ListMemoryUse::Slots, static_cast<std::size_t>(iCount), kSlotBytes);
  if (!block) throw std::bad_alloc();
  return static_cast<Slot*>(block);
}

// Gives the storage back when it is a heap block; the inline slot stays.
void FreeHeapBlock(SlotList& ioList) noexcept {
  if (ioList.Capacity > 1) FreeListMemory(ioList.Storage);
}

// The capacity reached from the current one by doubling until `iNeeded` slots fit. A list
// always has at least its inline slot; from no slot at all, doubling would never get anywhere.
int DoubledCapacity(int iCapacity, long long iNeeded) {
  assert(iCapacity >= 1 && "a list has at least its inline slot");
  long long capacity = iCapacity;
  while (capacity < iNeeded) capacity *= 2;
  if (capacity > INT_MAX) throw std::bad_alloc();
  return static_cast<int>(capacity);
}

int SumOfSizes(int iA, int iB) {
  if (iB > INT_MAX - iA) throw std::bad_alloc();
  return iA + iB;
}

// The few slots of a small list are copied and emptied one by one, which costs less than a
// call of memcpy or memset; many go through those.
constexpr int kFewSlots = 16;
void CopyBytewise(Slot* oTo, const Slot* iFrom, int iCount) noexcept {
  if (iCount > kFewSlots) return MoveSlots(oTo, iFrom, iCount);
  for (int i = 0; i < iCount; ++i) oTo[i] = iFrom[i];
}
// Empties the slots from `iFrom` up to `iTo`.
void ZeroSlotsOf(Slot* oSlots, int iFrom, int iTo) noexcept {
  if (iTo - iFrom > kFewSlots) return ZeroSlots(oSlots + iFrom, iTo - iFrom);
  for (int i = iFrom; i < iTo; ++i) oSlots[i] = nullptr;
}

// Blocks up to this size (the allocator's per-thread cache of small blocks covers them) grow
// by a new block, a copy and giving the old one back: realloc bypasses that cache and costs more
// there. Larger blocks grow by realloc, which often extends them in place or remaps their pages
// instead of copying.
constexpr std::size_t kCopyGrowthBytes = 1024;

// Growth to exactly `iCapacity` slots: the first Size slots move bytewise into a new block,
// whose other slots are emptied; the old heap block is given back, the inline slot never is
// (growth leaves it as it was). Inline in each caller: an append to a full small list (GrowFull)
// then costs no call beyond the allocator's.
VORRSH_ALWAYS_INLINE void GrowTo(SlotList& ioList, int iCapacity) {
  Slot* block = nullptr;
  if (ioList.Capacity > 1 && Bytes(ioList.Capacity) > kCopyGrowthBytes) {
    // When the allocator has no room the old block stays as it was.
    if (static_cast<std::size_t>(iCapacity) > SIZE_MAX / kSlotBytes) throw std::bad_alloc();
    block = static_cast<Slot*>(
        ReallocateListMemory(ListMemoryUse::Slots, ioList.Storage, Bytes(iCapacity)));
    if (!block) throw std::bad_alloc();
  } else {
    block = NewBlock(iCapacity);
    CopyBytewise(block, ioList.Storage, ioList.Size);
    FreeHeapBlock(ioList);
  }
  ZeroSlotsOf(block, ioList.Size, iCapacity);
  ioList.Storage = block;
  ioList.Capacity = iCapacity;
}

// Grows, by doubling as element-by-element appends would, until `iExtra` more elements fit.
void ReserveByDoubling(SlotList& ioList, int iExtra) {
  const int needed = SumOfSizes(ioList.Size, iExtra);
  if (needed > ioList.Capacity) GrowTo(ioList, DoubledCapacity(ioList.Capacity, needed));
}

// Scratch memory that gives itself back: a block from the lists' allocator, or for a few bytes
// a buffer of its own, so that operations on small lists allocate nothing.
class ScratchBlock {
public:
  // The buffer is scratch: left uninitialised, as a block from the allocator is.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
  ScratchBlock(ListMemoryUse iUse, std::size_t iBytes)
      : _Block(iBytes <= sizeof(_Local) ? nullptr : AllocateListMemory(iUse, iBytes)) {
    if (iBytes > sizeof(_Local) && !_Block) throw std::bad_alloc();
  }
  ScratchBlock(const ScratchBlock&) = delete;
  ScratchBlock& operator=(const ScratchBlock&) = delete;
  ~ScratchBlock() { FreeListMemory(_Block); }
  template <class T>
  T* As() const noexcept {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the buffer is this object's own
    return static_cast<T*>(_Block ? _Block : const_cast<void*>(static_cast<const void*>(_Local)));
  }

private:
  void* _Block;
  alignas(std::max_align_t) unsigned char _Local[512];
};

// The set of identities of one list, for intersections in expected linear time: open
// addressing with linear probing, the empty bucket being null; the null identity has a place of
// its own after the buckets. Each place carries a mark, set when the other list holds the
// identity too. At most a quarter full: most identities looked up are absent where one list is
// much shorter than the other, and their lookup then mostly ends at the first bucket, a branch
// the processor predicts; at half full, a mispredicted branch for every third one or so cost
// more than the set's larger block.
class IdentitySet {
public:
  explicit IdentitySet(int iCount)
      : _Mask(BucketCount(iCount) - 1),
        _Block(ListMemoryUse::MatchTable, (kBucketBytes + 1) * (_Mask + 2)),
        _Buckets(_Block.As<IUnknown*>()),
        _Marks(_Block.As<unsigned char>() + kBucketBytes * (_Mask + 2)) {
    std::memset(_Buckets, 0, (kBucketBytes + 1) * (_Mask + 2));
  }
  void Insert(IUnknown* iIdentity) noexcept {
    if (!iIdentity) {
      _HoldsNull = true;
      return;
    }
    for (std::size_t i = Hash(iIdentity) & _Mask;; i = (i + 1) & _Mask) {
      if (_Buckets[i] == iIdentity) return;
      if (!_Buckets[i]) {
        _Buckets[i] = iIdentity;
        return;
      }
    }
  }
  bool Contains(IUnknown* iIdentity) const noexcept { return Find(iIdentity) != kAbsent; }
  /// Marks the identity's place, when the set holds the identity.
  void Mark(IUnknown* iIdentity) noexcept {
    const std::size_t place = Find(iIdentity);
    if (place != kAbsent) _Marks[place] = 1;
  }
  /// True when the identity's place was marked.
  bool Marked(IUnknown* iIdentity) const noexcept {
    const std::size_t place = Find(iIdentity);
    return place != kAbsent && _Marks[place] != 0;
  }

private:
  static constexpr std::size_t kAbsent = SIZE_MAX;

  static std::size_t BucketCount(int iCount) {
    std::size_t buckets = 8;
    while (buckets < 4 * static_cast<std::size_t>(iCount)) buckets *= 2;
    return buckets;
  }
  static std::size_t Hash(const void* iPointer) noexcept {
    auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(iPointer));
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDull;
    value ^= value >> 33;
    return static_cast<std::size_t>(value);
  }
  // The identity's place (its bucket, or the one after the buckets for null), or kAbsent.
  std::size_t Find(IUnknown* iIdentity) const noexcept {
    if (!iIdentity) return _HoldsNull ? _Mask + 1 : kAbsent;
    for (std::size_t i = Hash(iIdentity) & _Mask; _Buckets[i]; i = (i + 1) & _Mask)
      if (_Buckets[i] == iIdentity) return i;
    return kAbsent;
  }

  std::size_t _Mask;
  // The buckets and the null identity's place, then one mark per place.
  ScratchBlock _Block;
  IUnknown** _Buckets;
  unsigned char* _Marks;
  bool _HoldsNull = false;
};

// The duplicate table's functions: the low 32 bits of the pointer, and 0 for equal pointers.
unsigned int LowBits(const void* iPointer) {
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(iPointer));
}
int Differs(const void* iA, const void* iB) { return iA == iB ? 0 : 1; }

}  // namespace

IUnknown* IdentityOf(Slot iElement) {
  if (!iElement) return nullptr;
  void* identity = nullptr;
  const HRESULT result = iElement->QueryInterface(CLSID_VORBaseUnknown, &identity);
  if (!identity) return nullptr;
  // Only the bare pointer is kept, for comparison while the element stays alive.
  auto* object = static_cast<IUnknown*>(identity);
  object->Release();
  return result < 0 ? nullptr : object;
}

void FailPosition(const char* iSourceUnit) noexcept { Fail(iSourceUnit, kPositionCheck); }

void Construct(SlotList& ioList, int iCapacity) {
  if (iCapacity <= 1) return;  // the inline slot
  Slot* block = NewZeroedBlock(iCapacity);
  ioList.Storage = block;
  ioList.Capacity = iCapacity;
}

void Assign(SlotList& ioList, const SlotList& iSource) {
  // The new block, when one is needed, is obtained before anything is given back.
  Slot* block = iSource.Size > ioList.Capacity ? NewBlock(iSource.Size) : nullptr;
  for (int i = ioList.Size - 1; i >= 0; --i) {
    if (Slot element = ioList.Storage[i]) {
      ioList.Storage[i] = nullptr;
      element->Release();
    }
  }
  if (block) {
    FreeHeapBlock(ioList);
    ioList.Storage = block;
    ioList.Capacity = iSource.Size;
  }
  CopySlots(ioList.Storage, iSource.Storage, iSource.Size);
  ioList.Size = iSource.Size;
}

int Differ(const SlotList& iList, const SlotList& iOther) noexcept {
  if (iList.Storage == iOther.Storage) return 0;  // one list
  if (iList.Size != iOther.Size) return 1;
  for (int i = 0; i < iList.Size; ++i)
    if (iList.Storage[i] != iOther.Storage[i]) return 1;
  return 0;
}

void AppendGrowing(SlotList& ioList, Slot iElement) {
  // `iElement` was read from its handle before the old block goes: the handle may be a slot.
  GrowTo(ioList, DoubledCapacity(ioList.Capacity, static_cast<long long>(ioList.Capacity) + 1));
  Enter(ioList.Storage[ioList.Size++], iElement);
}

Slot* GrowFull(Slot* iStorage, int iSize, int& ioCapacity) {
  SlotList list{iSize, ioCapacity, iStorage, nullptr, nullptr};
  GrowTo(list, DoubledCapacity(ioCapacity, static_cast<long long>(ioCapacity) + 1));
  ioCapacity = list.Capacity;
  return list.Storage;
}

void Append(SlotList& ioList, const SlotList& iOther) {
  const int count = iOther.Size;  // taken first: a list appended to itself doubles
  if (count == 0) return;
  const int needed = SumOfSizes(ioList.Size, count);
  if (needed > ioList.Capacity) GrowTo(ioList, needed);
  // Read the other list's slots after the growth: it may be this list, whose slots just moved.
  const Slot* from = iOther.Storage;
  CopySlots(ioList.Storage + ioList.Size, from, count);
  ioList.Size = needed;
}

namespace {

// Inserts so that the element stands at slot `iIndex` (0 to Size). No position is computed past
// Size, which a full list of INT_MAX elements could not hold in an int.
void InsertBefore(SlotList& ioList, int iIndex, Slot iElement) {
  const int after = ioList.Size - iIndex;  // elements at iIndex and beyond
  if (ioList.Size == ioList.Capacity) {
    const int capacity =
        DoubledCapacity(ioList.Capacity, static_cast<long long>(ioList.Capacity) + 1);
    Slot* block = NewBlock(capacity);
    MoveSlots(block, ioList.Storage, iIndex);
    MoveSlots(block + iIndex + 1, ioList.Storage + iIndex, after);
    ZeroSlots(block + ioList.Size + 1, capacity - ioList.Size - 1);
    FreeHeapBlock(ioList);
    ioList.Storage = block;
    ioList.Capacity = capacity;
  } else {
    MoveSlots(ioList.Storage + iIndex + 1, ioList.Storage + iIndex, after);
  }
  Enter(ioList.Storage[iIndex], iElement);
  ++ioList.Size;
}

}  // namespace

void InsertAt(SlotList& ioList, int iPos, Slot iElement) {
  // iPos - 1 is tested rather than _Size + 1, which overflows at INT_MAX.
  if (iPos < 1 || iPos - 1 > ioList.Size) Fail(ioList, kInsertCheck);
  InsertBefore(ioList, iPos - 1, iElement);
}

void InsertAfter(SlotList& ioList, int iPos, Slot iElement) {
  // InsertAt(iPos + 1) without computing iPos + 1.
  if (iPos < 0 || iPos > ioList.Size) Fail(ioList, kInsertCheck);
  InsertBefore(ioList, iPos, iElement);
}

void Replace(SlotList& ioList, int iPos, Slot iElement) {
  CheckPosition(ioList, iPos);
  // The new reference is taken before the former one goes: they may be the same element.
  if (iElement) iElement->AddRef();
  Slot former = ioList.Storage[iPos - 1];
  ioList.Storage[iPos - 1] = iElement;
  if (former) former->Release();
}

void Swap(SlotList& ioList, int iPos1, int iPos2) {
  if (iPos1 < 1 || iPos1 > ioList.Size || iPos2 < 1 || iPos2 > ioList.Size)
    Fail(ioList, kSwapCheck);
  Slot first = ioList.Storage[iPos1 - 1];
  ioList.Storage[iPos1 - 1] = ioList.Storage[iPos2 - 1];
  ioList.Storage[iPos2 - 1] = first;
}

int Locate(const SlotList& iList, Slot iElement, int iStart) {
  if (iStart > iList.Size) return 0;  // nothing is asked for its identity
  IUnknown* const identity = IdentityOf(iElement);
  // Walked by index: a position past INT_MAX would be needed to end the walk by position.
  for (int i = iStart < 1 ? 0 : iStart - 1; i < iList.Size; ++i)
    if (IdentityOf(iList.Storage[i]) == identity) return i + 1;
  return 0;
}

int NbOccur(const SlotList& iList, Slot iElement) {
  IUnknown* const identity = IdentityOf(iElement);
  int count = 0;
  for (int i = 0; i < iList.Size; ++i) count += IdentityOf(iList.Storage[i]) == identity;
  return count;
}

void RemovePosition(SlotList& ioList, int iPos) {
  CheckPosition(ioList, iPos);
  if (Slot element = ioList.Storage[iPos - 1]) element->Release();
  MoveSlots(ioList.Storage + iPos - 1, ioList.Storage + iPos, ioList.Size - iPos);
  ioList.Storage[--ioList.Size] = nullptr;
}

int RemoveValue(SlotList& ioList, Slot iElement) {
  const int p = Locate(ioList, iElement, 1);
  if (p) RemovePosition(ioList, p);
  return p;
}

int Remove(SlotList& ioList, const SlotList& iOther) {
  if (&iOther == &ioList) {
    const int former = ioList.Size;
    RemoveAll(ioList, VORCollec::ReleaseMemory);
    return former;
  }
  int removed = 0;
  for (int i = 0; i < iOther.Size; ++i) {
    if (const int p = Locate(ioList, iOther.Storage[i], 1)) {
      RemovePosition(ioList, p);
      ++removed;
    }
  }
  return removed;
}

void RemoveAll(SlotList& ioList, VORCollec::MemoryHandling iMemory) noexcept {
  ReleaseSlots(ioList.Storage, ioList.Size);
  if (iMemory == VORCollec::ReleaseMemory) {
    FreeHeapBlock(ioList);
    ioList.Capacity = 1;
    ioList.Storage = ioList.Inline;
    *ioList.Inline = nullptr;
  }
  ioList.Size = 0;
}

int RemoveNulls(SlotList& ioList) {
  // One pass with the effect of searching for the next null element from the last removal and
  // removing it, in linear rather than quadratic time: each slot is asked for its identity once,
  // in order; a null one (empty, or without identity) gives its reference back at once, and the
  // survivors move down over the gaps.
  int removed = 0;
  for (int i = 0; i < ioList.Size; ++i) {
    Slot element = ioList.Storage[i];
    if (IdentityOf(element) == nullptr) {
      if (element) element->Release();
      ++removed;
    } else if (removed > 0) {
      ioList.Storage[i - removed] = element;
    }
  }
  ioList.Size -= removed;
  ZeroSlots(ioList.Storage + ioList.Size, removed);
  return removed;
}

namespace {

// Marks each slot whose (non-null) identity an earlier slot has; returns how many are marked.
// Empty elements and elements without identity are never marked.
int MarkRepeats(const SlotList& iList, unsigned char* oRepeat) {
  AdmitListMemory(ListMemoryUse::DuplicateTable);
  VORHashTable seen(&LowBits, &Differs, iList.Size);
  int repeats = 0;
  for (int i = 0; i < iList.Size; ++i) {
    IUnknown* identity = IdentityOf(iList.Storage[i]);
    oRepeat[i] = identity && seen.Insert(identity) == 0;
    repeats += oRepeat[i];
  }
  return repeats;
}

}  // namespace

int RemoveDuplicates(SlotList& ioList, SlotList* ioReceiver) {
  if (ioList.Size <= 1) return 0;
  // First find the repeats, changing nothing, so that a table, a scratch block or a receiver
  // that cannot get memory leaves both lists as they were.
  ScratchBlock repeatBlock(ListMemoryUse::Scratch, static_cast<std::size_t>(ioList.Size));
  auto* repeat = repeatBlock.As<unsigned char>();
  const int repeats = MarkRepeats(ioList, repeat);
  if (repeats == 0) return 0;
  const bool intoItself = ioReceiver == &ioList;
  ScratchBlock movedBlock(ListMemoryUse::Scratch, intoItself ? Bytes(repeats) : 0);
  if (ioReceiver && !intoItself) ReserveByDoubling(*ioReceiver, repeats);

  // The survivors move down over the repeats. A repeat moves behind them when the list
  // receives its own repeats (keeping its reference); otherwise it goes, first to the
  // receiver, if any, with a reference of its own.
  auto* moved = movedBlock.As<Slot>();
  int kept = 0, dropped = 0;
  for (int i = 0; i < ioList.Size; ++i) {
    Slot element = ioList.Storage[i];
    if (!repeat[i]) {
      ioList.Storage[kept++] = element;
    } else if (intoItself) {
      moved[dropped++] = element;
    } else {
      if (ioReceiver) Enter(ioReceiver->Storage[ioReceiver->Size++], element);
      element->Release();
    }
  }
  if (intoItself) {
    MoveSlots(ioList.Storage + kept, moved, repeats);
  } else {
    ZeroSlots(ioList.Storage + kept, repeats);
    ioList.Size = kept;
  }
  return repeats;
}

void Resize(SlotList& ioList, int iSize, Slot iFiller) {
  if (iSize < 0) Fail(ioList, kSizeCheck);
  if (iSize < ioList.Size) {
    ReleaseSlots(ioList.Storage + iSize, ioList.Size - iSize);
  } else if (iSize > ioList.Size) {
    // `iFiller` was read before the growth: it may be a slot of this list.
    if (iSize > ioList.Capacity) GrowTo(ioList, iSize);
    if (iFiller)
      for (int i = ioList.Size; i < iSize; ++i) Enter(ioList.Storage[i], iFiller);
  }
  ioList.Size = iSize;
}

void Max(SlotList& ioList, int iCapacity) {
  if (iCapacity > ioList.Capacity) GrowTo(ioList, iCapacity);
}

void Sort(SlotList& ioList, int (*iCompare)(const void*, const void*)) {
  if (ioList.Size > 1)
    std::qsort(ioList.Storage, static_cast<std::size_t>(ioList.Size), kSlotBytes, iCompare);
}

namespace {

// How far ahead the identity walks ask for objects: twice as far as the other loops. An
// element's two calls into its object's module take less time than a scattered object takes to
// arrive from memory, the more so when other processes share the cache.
constexpr int kIdentityPrefetchDistance = 2 * kPrefetchDistance;

// Calls `iVisit(i, identity)` for each slot i of `iList` in order, each element asked for its
// identity once.
template <class Visit>
void ForEachIdentity(const SlotList& iList, Visit iVisit) {
  const Slot* const slots = iList.Storage;
  const int size = iList.Size;
  for (int i = 0; i < size; ++i) {
    PrefetchObject(slots, i + kIdentityPrefetchDistance, size);
    iVisit(i, IdentityOf(slots[i]));
  }
}

}  // namespace

void Intersection(const SlotList& iFirst, const SlotList& iSecond, SlotList& ioResult) {
  // Two distinct lists never share storage, the inline slot included.
  if (iFirst.Storage == iSecond.Storage) return Append(ioResult, iFirst);
  if (iFirst.Size == 0 || iSecond.Size == 0) return;

  // Every element of both lists is asked for its identity once. The shorter list's identities
  // go into a set and the longer list's are looked up there as they come. Looked up, a position
  // of the first list matches when the set holds its identity; in the set, when the second list
  // marked its identity's place, read with the identities kept. Which positions match is
  // settled before the result grows (it may be either list); they are then appended from the
  // last to the first.
  const int firstSize = iFirst.Size;
  const auto firstCount = static_cast<std::size_t>(firstSize);
  ScratchBlock matchBlock(ListMemoryUse::Scratch, firstCount);
  auto* matches = matchBlock.As<unsigned char>();
  if (firstSize < iSecond.Size) {
    ScratchBlock identityBlock(ListMemoryUse::Scratch, kBucketBytes * firstCount);
    auto** identities = identityBlock.As<IUnknown*>();
    IdentitySet set(firstSize);
    ForEachIdentity(iFirst, [&](int i, IUnknown* iIdentity) {
      identities[i] = iIdentity;
      set.Insert(iIdentity);
    });
    ForEachIdentity(iSecond, [&](int, IUnknown* iIdentity) { set.Mark(iIdentity); });
    for (int i = 0; i < firstSize; ++i) matches[i] = set.Marked(identities[i]) ? 1 : 0;
  } else {
    IdentitySet set(iSecond.Size);
    ForEachIdentity(iSecond, [&](int, IUnknown* iIdentity) { set.Insert(iIdentity); });
    ForEachIdentity(
        iFirst, [&](int i, IUnknown* iIdentity) { matches[i] = set.Contains(iIdentity) ? 1 : 0; });
  }
  int count = 0;
  for (int i = 0; i < firstSize; ++i) count += matches[i];
  if (count == 0) return;
  ReserveByDoubling(ioResult, count);
  // Read the first list after the growth: it may be the result, whose slots just moved.
  Slot* to = ioResult.Storage + ioResult.Size;
  for (int i = firstSize - 1; i >= 0; --i)
    if (matches[i]) Enter(*to++, iFirst.Storage[i]);
  ioResult.Size += count;
}

void GetStorage(int iCount, Slot*& oBlock) { oBlock = iCount > 0 ? NewBlock(iCount) : nullptr; }

void FreeStorage(Slot*& ioBlock) noexcept {
  if (ioBlock) FreeListMemory(ioBlock);
  ioBlock = nullptr;
}

void GetImplementationList(const SlotList& iList, int iCount, IUnknown**& oIdentities) {
  const int count = iCount > 0 ? iCount : 0;
  AdmitListMemory(ListMemoryUse::IdentityArray);
  auto** identities = new IUnknown*[static_cast<std::size_t>(count)];
  for (int k = 0; k < count; ++k)
    identities[k] = k < iList.Size ? IdentityOf(iList.Storage[k]) : nullptr;
  oIdentities = identities;
}

}  // namespace VORRshDetail
