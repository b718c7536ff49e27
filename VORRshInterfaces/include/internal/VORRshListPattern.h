/// \file
/// The declarations shared by the framework's typed lists.
///
/// A pointer list is a typed face over the runtime's pointer collection: it holds bare interface
/// pointers, takes no reference, and hands every operation to VORRawCollPV. A handle value list
/// holds interface handles, one counted reference per non-empty element, compares elements by the
/// identity of the objects behind them, and manages its own storage:
///
///     VORRSH_DECLARE_POINTER_LIST(VORListPtrVORIRshLight, VORIRshLight)
///     VORRSH_DECLARE_HANDLE_LIST(VORListValVORIRshLight_var, VORIRshLight_var)
#ifndef VORRshListPattern_h
#define VORRshListPattern_h

#include "VORRshClassPattern.h"
#include "VORRshItfExport.h"
#include "VORRshRuntimeBinding.h"

#include <climits>
#include <cstddef>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace VORRshDetail {
/// The library's access to a handle list's fields (defined with the list operations).
template <class List>
struct ListFields;

/// Walks a pointer list by position (1 to Size()) through its own `operator[]`, so that
/// range-for serves any list over the runtime's collection.
template <class List, class Reference>
class PositionIterator {
public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = std::remove_reference_t<Reference>;
  using difference_type = std::ptrdiff_t;
  using pointer = value_type*;
  using reference = Reference;

  /// No position of any list.
  PositionIterator() noexcept = default;
  /// Position `iPos` of `iList`.
  PositionIterator(List* iList, int iPos) noexcept : _List(iList), _Pos(iPos) {}
  /// Chooses the constructor of the position after another.
  struct PastTheLast {};
  /// The position after `iLast` of `iList`, also when `iLast` is INT_MAX.
  PositionIterator(List* iList, int iLast, PastTheLast) noexcept
      : _List(iList), _Pos(After(iLast)) {}
  /// The element at the position.
  reference operator*() const { return (*_List)[_Pos]; }
  /// Moves to the next position.
  PositionIterator& operator++() noexcept {
    _Pos = After(_Pos);
    return *this;
  }
  /// Moves to the next position; gives the former one.
  PositionIterator operator++(int) noexcept {
    PositionIterator former = *this;
    _Pos = After(_Pos);
    return former;
  }
  /// True at the same position of the same list.
  friend bool operator==(const PositionIterator& iA, const PositionIterator& iB) noexcept {
    return iA._List == iB._List && iA._Pos == iB._Pos;
  }
  /// True at different positions or lists.
  friend bool operator!=(const PositionIterator& iA, const PositionIterator& iB) noexcept {
    return !(iA == iB);
  }

private:
  /// The position after `iPos`. After INT_MAX comes INT_MIN, which no position takes: the end
  /// of a list of INT_MAX elements is one past its last position without an overflow.
  static int After(int iPos) noexcept { return iPos == INT_MAX ? INT_MIN : iPos + 1; }

  List* _List = nullptr;
  int _Pos = 0;
};
}  // namespace VORRshDetail

/// A list of bare `Itf` pointers over VORRawCollPV, positions 1 to Size(). No operation takes
/// or gives back a reference on an element.
#define VORRSH_DECLARE_POINTER_LIST(List, Itf)                                                   \
  /** A list of bare Itf pointers over VORRawCollPV, positions 1 to Size(). No operation takes   \
      or gives back a reference on an element. */                                                \
  class VORRSHITF_API List : public VORRawCollPV {                                               \
  public:                                                                                        \
    /** An empty list with room for `iInitialAllocation` pointers. */                            \
    explicit List(int iInitialAllocation = 0);                                                   \
    /** A list of the same pointers, in order. */                                                \
    List(const List& iSource);                                                                   \
    /** A list of the first `iCount` pointers of `iArray`, in order. */                          \
    List(Itf** iArray, int iCount);                                                              \
    /** Frees the list's storage; the elements are untouched. */                                 \
    ~List() override;                                                                            \
                                                                                                 \
    /** Holds the same pointers as `iSource`; given the list itself, does nothing. */            \
    List& operator=(const List& iSource);                                                        \
    /** 1 when both lists hold the same pointers in the same order, 0 otherwise. */              \
    int operator==(const List& iOther) const;                                                    \
    /** 0 when both lists hold the same pointers in the same order, 1 otherwise. */              \
    int operator!=(const List& iOther) const;                                                    \
    /** The pointer at `iPos`, in place (1 to Size()). */                                        \
    Itf*& operator[](int iPos);                                                                  \
    /** The pointer at `iPos` (1 to Size()). */                                                  \
    Itf* operator[](int iPos) const;                                                             \
                                                                                                 \
    /** The number of pointers. */                                                               \
    int Size() const;                                                                            \
    /** Resizes to `iSize`; new positions hold null. */                                          \
    void Size(int iSize);                                                                        \
    /** Adds a pointer at the end; returns the new size. */                                      \
    int Append(Itf* iPointer);                                                                   \
    /** Adds the other list's pointers at the end (a list appended to itself doubles). */        \
    int Append(const List& iOther);                                                              \
    /** Inserts a pointer at `iPos` (1 to Size() + 1); returns the new size. */                  \
    int InsertAt(int iPos, Itf* iPointer);                                                       \
    /** The position of the first occurrence at or after `iStart`, or 0. */                      \
    int Locate(Itf* iPointer, int iStart = 1) const;                                             \
    /** The number of occurrences of the pointer. */                                             \
    int NbOccur(Itf* iPointer);                                                                  \
    /** Removes the first occurrence of each of the other list's pointers; returns the count. */ \
    int Remove(const List& iOther);                                                              \
    /** Empties the list; `ReleaseMemory` also gives the storage back. */                        \
    void RemoveAll(VORCollec::MemoryHandling iMemory);                                           \
    /** Removes the repeats of earlier pointers, optionally appending them to `ioReceiver`. */   \
    int RemoveDuplicates(List* ioReceiver = nullptr);                                            \
    /** Removes the null pointers; returns the count. */                                         \
    int RemoveNulls();                                                                           \
    /** Removes the pointer at `iPos`. */                                                        \
    void RemovePosition(int iPos);                                                               \
    /** Removes up to `iCount` pointers from `iPos` on; returns the count. */                    \
    int RemovePosition(int iPos, unsigned int iCount);                                           \
    /** Removes the first occurrence; returns its position, or 0. */                             \
    int RemoveValue(Itf* iPointer);                                                              \
    /** Exchanges the pointers at two positions. */                                              \
    void Swap(int iPos1, int iPos2);                                                             \
    /** Copies the first `iCount` pointers to `oArray`; entries past Size() receive null. */     \
    void FillArray(Itf** oArray, int iCount) const;                                              \
    /** Sorts with qsort; `iCompare` receives two elements. */                                   \
    void QuickSort(int (*iCompare)(Itf*, Itf*));                                                 \
    /** Orders two lists element by element with `iCompare`, then by size. */                    \
    static int Compare(const List& iFirst, const List& iSecond, int (*iCompare)(Itf*, Itf*));    \
    /** Appends to `ioResult` the pointers of `iFirst` also in `iSecond`, last to first. */      \
    static void Intersection(const List& iFirst, const List& iSecond, List& ioResult);           \
                                                                                                 \
    /** Walks the pointers by position, in place. */                                             \
    using iterator = VORRshDetail::PositionIterator<List, Itf*&>;                                \
    /** Walks the pointers by position. */                                                       \
    using const_iterator = VORRshDetail::PositionIterator<const List, Itf*>;                     \
    /** The first position (range-for); no element is read. */                                   \
    VORRSH_EXPORTED_INLINE iterator begin() noexcept { return {this, 1}; }                       \
    /** Past the last position. */                                                               \
    VORRSH_EXPORTED_INLINE iterator end() noexcept { return {this, Size(), {}}; }                \
    /** The first position (range-for); no element is read. */                                   \
    VORRSH_EXPORTED_INLINE const_iterator begin() const noexcept { return {this, 1}; }           \
    /** Past the last position. */                                                               \
    VORRSH_EXPORTED_INLINE const_iterator end() const noexcept { return {this, Size(), {}}; }    \
  };

/// A list of `Handle`s (each empty or holding one reference), positions 1 to Size().
///
/// Elements are compared by identity: the pointer that the held object gives for
/// CLSID_VORBaseUnknown, null for an empty handle or an object that gives none. A position
/// outside the list ends the process through VORFatalError. An operation that needs memory and
/// gets none throws std::bad_alloc and leaves every list it was given as it was.
///
/// Every operation taking a handle accepts one that is an element of the same list: the handle's
/// object and its reference are secured before any slot moves or is emptied.
#define VORRSH_DECLARE_HANDLE_LIST(List, Handle)                                                  \
  /** A list of Handle elements, positions 1 to Size(): each non-empty element holds one          \
      reference, given back when it leaves the list. Elements compare by object identity. */      \
  class VORRSHITF_API List : public VORCollecRoot {                                               \
  public:                                                                                         \
    /** An empty list in its inline slot; allocates nothing. */                                   \
    VORRSH_EXPORTED_INLINE List() noexcept                                                        \
        : VORCollecRoot(), _Size(0), _Capacity(1), _Inline(NoElement()), _Storage(&_Inline) {}    \
    /** An empty list with `iInitialCapacity` empty slots (the inline slot when at most 1). */    \
    explicit List(int iInitialCapacity);                                                          \
    /** As List(iInitialCapacity); the second value is ignored. */                                \
    List(int iInitialCapacity, int iIgnored);                                                     \
    /** A list of the same elements, one more reference each, with exactly as many slots. */      \
    VORRSH_EXPORTED_INLINE List(const List& iSource) : List() {                                   \
      if (iSource._Size > 1) {                                                                    \
        CopyIntoHeap(iSource);                                                                    \
      } else if (iSource._Size == 1) {                                                            \
        _Inline = *iSource._Storage; /* one reference */                                          \
        _Size = 1;                                                                                \
      }                                                                                           \
    }                                                                                             \
    /** Gives back every element's reference, last to first, and the storage. */                  \
    VORRSH_EXPORTED_INLINE ~List() override {                                                     \
      if (_Capacity > 1)                                                                          \
        DestroyHeap();                                                                            \
      else if (_Size)                                                                             \
        _Inline = NoElement(); /* gives back the inline element's reference */                    \
    }                                                                                             \
                                                                                                  \
    /** Gives back the current references, then holds the source's elements (one more             \
        reference each); given the list itself, does nothing. */                                  \
    List& operator=(const List& iSource);                                                         \
    /** 0 when both lists hold the same pointers in the same order, 1 otherwise. */               \
    int operator!=(const List& iOther) const;                                                     \
    /** 1 when both lists hold the same pointers in the same order, 0 otherwise. */               \
    int operator==(const List& iOther) const;                                                     \
    /** The handle at `iPos`, in place (1 to Size()). */                                          \
    VORRSH_EXPORTED_INLINE Handle& operator[](int iPos) {                                         \
      if (iPos < 1 || iPos > _Size) FailPosition();                                               \
      return _Storage[iPos - 1];                                                                  \
    }                                                                                             \
    /** The handle at `iPos`, in place (1 to Size()). */                                          \
    VORRSH_EXPORTED_INLINE const Handle& operator[](int iPos) const {                             \
      if (iPos < 1 || iPos > _Size) FailPosition();                                               \
      return _Storage[iPos - 1];                                                                  \
    }                                                                                             \
    /** The number of elements. */                                                                \
    VORRSH_EXPORTED_INLINE int Size() const { return _Size; }                                     \
                                                                                                  \
    /** Adds the handle at the end: the handle made in its empty slot takes one reference. A      \
        full list doubles its slots first. */                                                     \
    VORRSH_EXPORTED_INLINE void Append(const Handle& iHandle) {                                   \
      if (_Size == _Capacity) return AppendGrowing(iHandle);                                      \
      /* The slot is empty: a handle is made in it, taking one reference, with nothing to give    \
         back first. */                                                                           \
      ::new (static_cast<void*>(_Storage + _Size)) Handle(iHandle.Get());                         \
      ++_Size;                                                                                    \
    }                                                                                             \
    /** Adds the other list's elements at the end, one reference each, growing to exactly the     \
        sum of the sizes when needed; a list appended to itself doubles. */                       \
    void Append(const List& iOther);                                                              \
    /** Inserts the handle so that it stands at `iPos` (1 to Size() + 1), one reference. */       \
    void InsertAt(int iPos, const Handle& iHandle);                                               \
    /** Inserts the handle after `iPos` (0 to Size()), one reference. */                          \
    void InsertAfter(int iPos, const Handle& iHandle);                                            \
    /** Puts the handle at `iPos` (one reference), giving back the former element's. */           \
    void Replace(int iPos, const Handle& iHandle);                                                \
    /** Exchanges the elements at two positions; no reference changes. */                         \
    void Swap(int iPos1, int iPos2);                                                              \
    /** The position of the first element at or after `iStart` (below 1: from 1) with the         \
        handle's identity, or 0; asks nothing when `iStart` is past the end. */                   \
    int Locate(const Handle& iHandle, int iStart = 1) const;                                      \
    /** The number of elements with the handle's identity. */                                     \
    int NbOccur(const Handle& iHandle);                                                           \
    /** Removes the element at `iPos`, giving back its reference. */                              \
    void RemovePosition(int iPos);                                                                \
    /** Removes the first element with the handle's identity; returns its position, or 0. */      \
    int RemoveValue(const Handle& iHandle);                                                       \
    /** Removes, for each of the other list's elements in order, the first element with its       \
        identity; returns the count. Given the list itself, empties it as                         \
        RemoveAll(ReleaseMemory) and returns its former size. */                                  \
    int Remove(const List& iOther);                                                               \
    /** Gives back every reference; `ReleaseMemory` returns to the inline slot, any other         \
        value keeps the slots. */                                                                 \
    void RemoveAll(VORCollec::MemoryHandling iMemory);                                            \
    /** Removes the empty elements and those without identity; returns the count. */              \
    int RemoveNulls();                                                                            \
    /** Removes each element whose (non-null) identity an earlier element has, giving back        \
        its reference; returns the count. First occurrences, empty elements and elements          \
        without identity keep their order. */                                                     \
    int RemoveDuplicates();                                                                       \
    /** As RemoveDuplicates(), appending each removed element to `ioReceiver` first (one          \
        reference there). Given the list itself, no element leaves: the repeats move, in          \
        order, behind the first occurrences, and no reference changes. */                         \
    void RemoveDuplicates(List& ioReceiver);                                                      \
    /** Resizes to `iSize` (>= 0): dropped elements give back their references; new positions     \
        hold `iFiller` (one reference each) or stay empty; grows to exactly `iSize` slots. */     \
    void Size(int iSize, const Handle* iFiller = nullptr);                                        \
    /** Grows to exactly `iCapacity` slots when that is more than now; never shrinks. */          \
    void Max(int iCapacity);                                                                      \
    /** The slots in place, valid until the storage grows or returns to the inline slot. */       \
    VORRSH_EXPORTED_INLINE Handle* Storage() const { return _Storage; }                           \
    /** Sorts the elements with qsort; `iCompare` receives pointers to two slots. */              \
    void QuickSort(int (*iCompare)(Handle*, Handle*));                                            \
    /** Appends to `ioResult`, from the last element of `iFirst` to the first, each one whose     \
        identity `iSecond` also holds (one reference each); given the same first and second       \
        list, appends the whole of it. `ioResult` is not emptied first and may be either list. */ \
    static void Intersection(const List& iFirst, const List& iSecond, List& ioResult);            \
    /** The first slot (range-for), in place. */                                                  \
    VORRSH_EXPORTED_INLINE Handle* begin() noexcept { return _Storage; }                          \
    /** Past the last element's slot. */                                                          \
    VORRSH_EXPORTED_INLINE Handle* end() noexcept { return _Storage + _Size; }                    \
    /** The first slot (range-for). */                                                            \
    VORRSH_EXPORTED_INLINE const Handle* begin() const noexcept { return _Storage; }              \
    /** Past the last element's slot. */                                                          \
    VORRSH_EXPORTED_INLINE const Handle* end() const noexcept { return _Storage + _Size; }        \
                                                                                                  \
  protected:                                                                                      \
    /** Sets `oBlock` to `iCount` uninitialised slots from malloc. */                             \
    void GetStorage(int iCount, Handle*& oBlock);                                                 \
    /** Frees a block from GetStorage, when not null, and sets `ioBlock` to null. */              \
    void FreeStorage(Handle*& ioBlock);                                                           \
    /** Sets `oIdentities` to a new array (delete[] it) of `iCount` entries: the identities of    \
        the first positions, null past Size(). Queried references are given back at once. */      \
    void GetImplementationList(int iCount, IUnknown**& oIdentities) const;                        \
                                                                                                  \
  private:                                                                                        \
    template <class>                                                                              \
    friend struct VORRshDetail::ListFields;                                                       \
    [[noreturn]] static void FailPosition();                                                      \
    /** An empty element handle, made without a cast. */                                          \
    VORRSH_MODULE_LOCAL VORRSH_IMPORTED_INLINE static Handle NoElement() noexcept {               \
      return Handle(static_cast<decltype(std::declval<const Handle&>().Get())>(nullptr));         \
    }                                                                                             \
    /** The copy of a list of more than one element: a heap block of exactly its size. */         \
    void CopyIntoHeap(const List& iSource);                                                       \
    /** The destruction of a list whose storage is a heap block. */                               \
    void DestroyHeap() noexcept;                                                                  \
    /** Append to a full list: the handle's object is read before the slots move. */              \
    void AppendGrowing(const Handle& iHandle);                                                    \
                                                                                                  \
    int _Size;                                                                                    \
    int _Capacity;                                                                                \
    Handle _Inline;                                                                               \
    Handle* _Storage;                                                                             \
  };

#endif
