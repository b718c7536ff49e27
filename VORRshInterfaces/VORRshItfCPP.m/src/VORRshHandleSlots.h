// The mechanics of the handle value lists, written once over pointer-sized slots.
//
// Every element handle is one interface pointer (VORBaseUnknown_var's), so a list's storage is
// an array of slots that the mechanics read and write as bare VORBaseUnknown pointers. A slot
// that holds a pointer owns one reference. Slots move bytewise, which moves their references
// without counting them; a reference is taken only where an element enters a list and given
// back (Release) only where one leaves.
//
// A list lends its fields to the mechanics in a SlotList for the length of one operation
// (ListFields::Bound) and takes them back at the end. An operation that needs memory obtains all
// of it before it changes anything, so one that throws std::bad_alloc leaves every list as it
// was.
#ifndef VORRshHandleSlots_h
#define VORRshHandleSlots_h

#include "VORRshRuntimeBinding.h"
#include "internal/VORRshCompiler.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#if VORRSH_MSVC_CL
#  include <intrin.h>
#endif

namespace VORRshDetail {

/// One slot: the held interface pointer, null when empty.
using Slot = VORBaseUnknown*;
/// The bytes of one slot: the size of an object pointer, not of an object.
// NOLINTNEXTLINE(bugprone-sizeof-expression)
inline constexpr std::size_t kSlotBytes = sizeof(Slot);

/// A handle list's fields as the mechanics see them.
struct SlotList {
  int Size;
  int Capacity;
  Slot* Storage;           ///< Inline, or a heap block of Capacity slots
  Slot* Inline;            ///< the list's inline slot
  const char* SourceUnit;  ///< named by the failed checks
};

// Where the lists' memory comes from (VORRshListMemory.cpp): the process's general allocator.
// Test programs link a definition of their own to count allocations and make them fail.

/// What the lists ask memory for.
enum class ListMemoryUse { Slots, Scratch, MatchTable, DuplicateTable, IdentityArray };
/// A block of `iBytes` from malloc, or null when none is available.
void* AllocateListMemory(ListMemoryUse iUse, std::size_t iBytes) noexcept;
/// A block of `iCount` × `iSize` zero bytes from calloc, or null when none is available. Fresh
/// pages of the process come zeroed, so a large block is not written twice.
void* AllocateZeroedListMemory(ListMemoryUse iUse, std::size_t iCount, std::size_t iSize) noexcept;
/// The block moved to `iBytes` (realloc), its first bytes kept, or null when none is available,
/// in which case the block stays as it was.
void* ReallocateListMemory(ListMemoryUse iUse, void* iBlock, std::size_t iBytes) noexcept;
/// Gives back a block from AllocateListMemory (free); null is ignored.
void FreeListMemory(void* iBlock) noexcept;
/// Announces memory that the lists obtain in another way (array new, the runtime's hash table);
/// throws std::bad_alloc where that memory is made to fail.
void AdmitListMemory(ListMemoryUse iUse);

// The operations. Positions are checked first; a failed check ends the process.

/// The identity of the object behind a slot: what it gives for CLSID_VORBaseUnknown (that
/// reference given back at once), null when the slot is empty or the object gives none.
IUnknown* IdentityOf(Slot iElement);

void Construct(SlotList& ioList, int iCapacity);
void Assign(SlotList& ioList, const SlotList& iSource);
int Differ(const SlotList& iList, const SlotList& iOther) noexcept;
/// Appends when the list is full: doubles the slots first.
void AppendGrowing(SlotList& ioList, Slot iElement);
/// The storage of a full list of `iSize` elements (the inline slot or a heap block of
/// `ioCapacity` slots) grown to twice as many slots: the new block, `ioCapacity` updated. Throws
/// before changing anything when no memory is available.
Slot* GrowFull(Slot* iStorage, int iSize, int& ioCapacity);
/// `iOther` may be `ioList` itself: the elements it held when the call began are appended.
void Append(SlotList& ioList, const SlotList& iOther);
void InsertAt(SlotList& ioList, int iPos, Slot iElement);
void InsertAfter(SlotList& ioList, int iPos, Slot iElement);
void Replace(SlotList& ioList, int iPos, Slot iElement);
void Swap(SlotList& ioList, int iPos1, int iPos2);
int Locate(const SlotList& iList, Slot iElement, int iStart);
int NbOccur(const SlotList& iList, Slot iElement);
void RemovePosition(SlotList& ioList, int iPos);
int RemoveValue(SlotList& ioList, Slot iElement);
/// `iOther` may be `ioList` itself.
int Remove(SlotList& ioList, const SlotList& iOther);
void RemoveAll(SlotList& ioList, VORCollec::MemoryHandling iMemory) noexcept;
int RemoveNulls(SlotList& ioList);
/// `ioReceiver` is null, another list, or `&ioList`.
int RemoveDuplicates(SlotList& ioList, SlotList* ioReceiver);
void Resize(SlotList& ioList, int iSize, Slot iFiller);
void Max(SlotList& ioList, int iCapacity);
/// qsort over the first Size slots; `iCompare` receives pointers to two slots.
void Sort(SlotList& ioList, int (*iCompare)(const void*, const void*));
/// Any two of the three may be one list.
void Intersection(const SlotList& iFirst, const SlotList& iSecond, SlotList& ioResult);
void GetStorage(int iCount, Slot*& oBlock);
void FreeStorage(Slot*& ioBlock) noexcept;
void GetImplementationList(const SlotList& iList, int iCount, IUnknown**& oIdentities);
[[noreturn]] void FailPosition(const char* iSourceUnit) noexcept;

/// Element objects are scattered in memory and each reference change touches one: the loops over
/// many elements ask for the objects a few positions ahead, so that their misses overlap.
inline constexpr int kPrefetchDistance = 8;
/// Asks for the object of slot `iIndex`, which the caller knows to be in the list. On x86-64 the
/// instruction is written out: GCC drops __builtin_prefetch of a loaded address from these loops
/// at -O2 and above. clang-cl, which does not say it is GCC, takes the same paths.
inline void PrefetchObject(const Slot* iSlots, std::ptrdiff_t iIndex) noexcept {
#if VORRSH_MSVC_CL && defined(_M_X64)
  _mm_prefetch(static_cast<const char*>(static_cast<const void*>(iSlots[iIndex])), _MM_HINT_T0);
#elif (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
  asm volatile("prefetcht0 (%0)" : : "r"(iSlots[iIndex]));
#elif defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(iSlots[iIndex]);
#else
  (void)iSlots, (void)iIndex;
#endif
}
/// Asks for the object of slot `iIndex` when the index is below `iCount`.
inline void PrefetchObject(const Slot* iSlots, int iIndex, int iCount) noexcept {
  if (iIndex < iCount) PrefetchObject(iSlots, iIndex);
}

// The few helpers that run in their callers' bodies whatever the size of the caller: GCC would
// otherwise keep them out of line in some and pay a call for what is a short loop there.
#if VORRSH_MSVC_CL
#  define VORRSH_ALWAYS_INLINE __forceinline
#elif defined(__GNUC__) || defined(__clang__)
#  define VORRSH_ALWAYS_INLINE __attribute__((always_inline)) inline
#else
#  define VORRSH_ALWAYS_INLINE inline
#endif

/// The bytes of `iSlots` slots.
inline std::size_t Bytes(int iSlots) noexcept {
  return kSlotBytes * static_cast<std::size_t>(iSlots);
}

/// Throws std::bad_alloc unless a block of `iCount` slots can be asked for: at least one, and no
/// more bytes than a size_t holds.
inline void CheckBlockCount(int iCount) {
  if (iCount <= 0 || static_cast<std::size_t>(iCount) > SIZE_MAX / kSlotBytes)
    throw std::bad_alloc();
}

/// A block of `iCount` slots, not initialised; throws std::bad_alloc when none is available.
inline Slot* NewBlock(int iCount) {
  CheckBlockCount(iCount);
  void* block = AllocateListMemory(ListMemoryUse::Slots, Bytes(iCount));
  if (!block) throw std::bad_alloc();
  return static_cast<Slot*>(block);
}

/// Copies `iCount` slots into empty ones that do not overlap them, each non-empty one taking a
/// reference, in one pass. The slots up to kPrefetchDistance before the end ask for an object
/// further on; the last ones, which are all of a short list, have none left to ask for and skip
/// the test. One index, counting up to zero from the ends of the two arrays, walks both.
VORRSH_ALWAYS_INLINE void CopySlots(Slot* oTo, const Slot* iFrom, int iCount) noexcept {
  const Slot* const fromEnd = iFrom + iCount;
  Slot* const toEnd = oTo + iCount;
  std::ptrdiff_t i = -static_cast<std::ptrdiff_t>(iCount);
  if (iCount > kPrefetchDistance) {
    for (; i != -kPrefetchDistance; ++i) {
      PrefetchObject(fromEnd, i + kPrefetchDistance);
      Slot element = fromEnd[i];
      toEnd[i] = element;
      if (element) element->AddRef();
    }
  }
  for (; i != 0; ++i) {
    Slot element = fromEnd[i];
    toEnd[i] = element;
    if (element) element->AddRef();
  }
}

/// Gives back the references of a heap block's `iSize` elements, last to first, then the block.
/// The caller has already taken the block out of its list.
VORRSH_ALWAYS_INLINE void DestroyHeapBlock(Slot* iStorage, int iSize) noexcept {
  Slot* at = iStorage + iSize;
  if (iSize > kPrefetchDistance) {
    for (Slot* const stop = iStorage + kPrefetchDistance; at != stop;) {
      --at;
      PrefetchObject(at, -kPrefetchDistance);
      if (Slot element = *at) element->Release();
    }
  }
  while (at != iStorage) {
    --at;
    if (Slot element = *at) element->Release();
  }
  FreeListMemory(iStorage);
}

/// Appends one element (one reference): in place while there is room.
inline void Append(SlotList& ioList, Slot iElement) {
  if (ioList.Size == ioList.Capacity) return AppendGrowing(ioList, iElement);
  if (iElement) iElement->AddRef();
  ioList.Storage[ioList.Size++] = iElement;
}

/// The slot behind a handle; the handle is one pointer, its first and only member.
template <class Handle>
Slot* AsSlots(Handle* iHandles) noexcept {
  static_assert(sizeof(Handle) == kSlotBytes && std::is_standard_layout_v<Handle> &&
                    std::is_base_of_v<VORBaseUnknown_var, Handle>,
                "an element handle is one VORBaseUnknown pointer");
  return reinterpret_cast<Slot*>(iHandles);
}

/// The pointer an argument handle holds, read before any slot moves: the handle may be an
/// element of the list it is given to.
template <class Handle>
Slot HeldBy(const Handle& iHandle) noexcept {
  return iHandle.Get();
}

template <class List>
struct ListFields {
  using Handle = std::remove_reference_t<decltype(std::declval<List&>()[1])>;
  using Interface = std::remove_pointer_t<decltype(std::declval<const Handle&>().Get())>;

  /// The fields of a list that the operation only reads.
  static SlotList View(const List& iList, const char* iSourceUnit) noexcept {
    // One field set serves reading and changing operations; a reading one gets it as a const
    // SlotList& and never writes through the inline slot's address.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    auto* const inlineSlot = const_cast<Handle*>(&iList._Inline);
    return {iList._Size, iList._Capacity, AsSlots(iList._Storage), AsSlots(inlineSlot),
            iSourceUnit};
  }

  /// The fields of a list that the operation changes, written back when it ends.
  class Bound : public SlotList {
  public:
    Bound(List& ioList, const char* iSourceUnit) noexcept
        : SlotList(View(ioList, iSourceUnit)), _List(ioList) {}
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;
    ~Bound() {
      _List._Size = Size;
      _List._Capacity = Capacity;
      _List._Storage = reinterpret_cast<Handle*>(Storage);
    }

  private:
    List& _List;
  };

  // qsort passes pointers to slots; the caller's function takes pointers to handles. The
  // function in use is kept per thread, and a comparison may itself sort.
  static inline thread_local int (*tCompare)(Handle*, Handle*) = nullptr;
  static int CompareSlots(const void* iA, const void* iB) {
    // The list's comparison takes non-const handle pointers (its signature is exported); qsort
    // hands out const ones, and the elements are not changed through them.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-const-cast)
    return tCompare(static_cast<Handle*>(const_cast<void*>(iA)),
                    static_cast<Handle*>(const_cast<void*>(iB)));
    // NOLINTEND(cppcoreguidelines-pro-type-const-cast)
  }
  static void Sort(SlotList& ioList, int (*iCompare)(Handle*, Handle*)) {
    if (!iCompare) return;
    auto* const outer = tCompare;
    tCompare = iCompare;
    VORRshDetail::Sort(ioList, &CompareSlots);
    tCompare = outer;
  }

  /// The list's fields for an operation on several lists, once per distinct list.
  static void Intersect(const List& iFirst, const List& iSecond, List& ioResult,
                        const char* iSourceUnit) {
    Bound result(ioResult, iSourceUnit);
    const SlotList first = View(iFirst, iSourceUnit), second = View(iSecond, iSourceUnit);
    const SlotList* const resultFields = &result;
    Intersection(&iFirst == &ioResult ? *resultFields : first,
                 &iSecond == &ioResult ? *resultFields : second, result);
  }
};

}  // namespace VORRshDetail

/// Defines the operations of a handle list declared with VORRSH_DECLARE_HANDLE_LIST, forwarding
/// to the slot mechanics. `Unit` is the source unit that the failed checks name.
#define VORRSH_DEFINE_HANDLE_LIST(List, Handle, Unit)                                          \
  namespace {                                                                                  \
  constexpr const char* List##_SourceUnit = Unit;                                              \
  using List##_Fields = VORRshDetail::ListFields<List>;                                        \
  }                                                                                            \
  List::List(int iInitialCapacity) : List() {                                                  \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    VORRshDetail::Construct(self, iInitialCapacity);                                           \
  }                                                                                            \
  List::List(int iInitialCapacity, int) : List(iInitialCapacity) {}                            \
  void List::CopyIntoHeap(const List& iSource) {                                               \
    /* The new list, which nobody sees yet, takes the block and the size before the elements   \
       are copied: the copy's loop then needs nothing of it. */                                \
    const int size = iSource._Size;                                                            \
    const VORRshDetail::Slot* const from = VORRshDetail::AsSlots(iSource._Storage);            \
    VORRshDetail::Slot* const block = VORRshDetail::NewBlock(size);                            \
    _Storage = reinterpret_cast<Handle*>(block);                                               \
    _Capacity = _Size = size;                                                                  \
    VORRshDetail::CopySlots(block, from, size);                                                \
  }                                                                                            \
  void List::DestroyHeap() noexcept {                                                          \
    /* The list returns to its empty inline slot before any element is released, so that the   \
       block is freed last, as a tail call. The inline slot may still hold the bytes of an     \
       element moved out by growth. */                                                         \
    VORRshDetail::Slot* const storage = VORRshDetail::AsSlots(_Storage);                       \
    const int size = _Size;                                                                    \
    *VORRshDetail::AsSlots(&_Inline) = nullptr;                                                \
    _Storage = &_Inline;                                                                       \
    _Capacity = 1;                                                                             \
    _Size = 0;                                                                                 \
    VORRshDetail::DestroyHeapBlock(storage, size);                                             \
  }                                                                                            \
  List& List::operator=(const List& iSource) {                                                 \
    if (this != &iSource) {                                                                    \
      List##_Fields::Bound self(*this, List##_SourceUnit);                                     \
      VORRshDetail::Assign(self, List##_Fields::View(iSource, List##_SourceUnit));             \
    }                                                                                          \
    return *this;                                                                              \
  }                                                                                            \
  int List::operator!=(const List& iOther) const {                                             \
    if (this == &iOther) return 0;                                                             \
    return VORRshDetail::Differ(List##_Fields::View(*this, List##_SourceUnit),                 \
                                List##_Fields::View(iOther, List##_SourceUnit));               \
  }                                                                                            \
  int List::operator==(const List& iOther) const { return *this != iOther ? 0 : 1; }           \
  void List::AppendGrowing(const Handle& iHandle) {                                            \
    /* The handle may be a slot of this list: its object is read before the slots move. */     \
    VORRshDetail::Slot element = VORRshDetail::HeldBy(iHandle);                                \
    VORRshDetail::Slot* storage =                                                              \
        VORRshDetail::GrowFull(VORRshDetail::AsSlots(_Storage), _Size, _Capacity);             \
    _Storage = reinterpret_cast<Handle*>(storage);                                             \
    if (element) element->AddRef();                                                            \
    storage[_Size++] = element;                                                                \
  }                                                                                            \
  void List::Append(const List& iOther) {                                                      \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    if (&iOther == this) return VORRshDetail::Append(self, self);                              \
    VORRshDetail::Append(self, List##_Fields::View(iOther, List##_SourceUnit));                \
  }                                                                                            \
  void List::InsertAt(int iPos, const Handle& iHandle) {                                       \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    VORRshDetail::InsertAt(self, iPos, VORRshDetail::HeldBy(iHandle));                         \
  }                                                                                            \
  void List::InsertAfter(int iPos, const Handle& iHandle) {                                    \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    VORRshDetail::InsertAfter(self, iPos, VORRshDetail::HeldBy(iHandle));                      \
  }                                                                                            \
  void List::Replace(int iPos, const Handle& iHandle) {                                        \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    VORRshDetail::Replace(self, iPos, VORRshDetail::HeldBy(iHandle));                          \
  }                                                                                            \
  void List::Swap(int iPos1, int iPos2) {                                                      \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    VORRshDetail::Swap(self, iPos1, iPos2);                                                    \
  }                                                                                            \
  int List::Locate(const Handle& iHandle, int iStart) const {                                  \
    return VORRshDetail::Locate(List##_Fields::View(*this, List##_SourceUnit),                 \
                                VORRshDetail::HeldBy(iHandle), iStart);                        \
  }                                                                                            \
  int List::NbOccur(const Handle& iHandle) {                                                   \
    return VORRshDetail::NbOccur(List##_Fields::View(*this, List##_SourceUnit),                \
                                 VORRshDetail::HeldBy(iHandle));                               \
  }                                                                                            \
  void List::RemovePosition(int iPos) {                                                        \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    VORRshDetail::RemovePosition(self, iPos);                                                  \
  }                                                                                            \
  int List::RemoveValue(const Handle& iHandle) {                                               \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    return VORRshDetail::RemoveValue(self, VORRshDetail::HeldBy(iHandle));                     \
  }                                                                                            \
  int List::Remove(const List& iOther) {                                                       \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    if (&iOther == this) return VORRshDetail::Remove(self, self);                              \
    return VORRshDetail::Remove(self, List##_Fields::View(iOther, List##_SourceUnit));         \
  }                                                                                            \
  void List::RemoveAll(VORCollec::MemoryHandling iMemory) {                                    \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    VORRshDetail::RemoveAll(self, iMemory);                                                    \
  }                                                                                            \
  int List::RemoveNulls() {                                                                    \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    return VORRshDetail::RemoveNulls(self);                                                    \
  }                                                                                            \
  int List::RemoveDuplicates() {                                                               \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    return VORRshDetail::RemoveDuplicates(self, nullptr);                                      \
  }                                                                                            \
  void List::RemoveDuplicates(List& ioReceiver) {                                              \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    if (&ioReceiver == this) {                                                                 \
      VORRshDetail::RemoveDuplicates(self, &self);                                             \
      return;                                                                                  \
    }                                                                                          \
    List##_Fields::Bound receiver(ioReceiver, List##_SourceUnit);                              \
    VORRshDetail::RemoveDuplicates(self, &receiver);                                           \
  }                                                                                            \
  void List::Size(int iSize, const Handle* iFiller) {                                          \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    VORRshDetail::Resize(self, iSize, iFiller ? VORRshDetail::HeldBy(*iFiller) : nullptr);     \
  }                                                                                            \
  void List::Max(int iCapacity) {                                                              \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    VORRshDetail::Max(self, iCapacity);                                                        \
  }                                                                                            \
  void List::QuickSort(int (*iCompare)(Handle*, Handle*)) {                                    \
    List##_Fields::Bound self(*this, List##_SourceUnit);                                       \
    List##_Fields::Sort(self, iCompare);                                                       \
  }                                                                                            \
  void List::Intersection(const List& iFirst, const List& iSecond, List& ioResult) {           \
    List##_Fields::Intersect(iFirst, iSecond, ioResult, List##_SourceUnit);                    \
  }                                                                                            \
  void List::GetStorage(int iCount, Handle*& oBlock) {                                         \
    VORRshDetail::Slot* block = nullptr;                                                       \
    VORRshDetail::GetStorage(iCount, block);                                                   \
    oBlock = reinterpret_cast<Handle*>(block);                                                 \
  }                                                                                            \
  void List::FreeStorage(Handle*& ioBlock) {                                                   \
    VORRshDetail::Slot* block = VORRshDetail::AsSlots(ioBlock);                                \
    VORRshDetail::FreeStorage(block);                                                          \
    ioBlock = nullptr;                                                                         \
  }                                                                                            \
  void List::GetImplementationList(int iCount, IUnknown**& oIdentities) const {                \
    VORRshDetail::GetImplementationList(List##_Fields::View(*this, List##_SourceUnit), iCount, \
                                        oIdentities);                                          \
  }                                                                                            \
  void List::FailPosition() { VORRshDetail::FailPosition(List##_SourceUnit); }

#endif
