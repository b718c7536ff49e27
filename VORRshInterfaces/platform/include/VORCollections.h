/// \file
/// Raw collections of the object model: pointers, integers, the collection root and a hash set.
#ifndef VORCollections_h
#define VORCollections_h

#include "VORRuntimeExport.h"

/// Options of the collections' operations.
namespace VORCollec {
/// What `RemoveAll` does with the storage.
enum MemoryHandling : int {
  ReleaseMemory = 1,  ///< give the storage back
  KeepMemory = 0,     ///< keep the storage (any value other than ReleaseMemory)
};
}  // namespace VORCollec

/// Empty root class of the collections.
class VOR_RUNTIME_API VORCollecRoot {
public:
  /// The root part of a collection; it holds nothing.
  VORCollecRoot() noexcept = default;
  /// Copies nothing: the root holds nothing.
  VORCollecRoot(const VORCollecRoot&) noexcept = default;
  /// Assigns nothing: the root holds nothing. Returns this object.
  VORCollecRoot& operator=(const VORCollecRoot&) noexcept = default;
  /// Lets a collection be deleted through a pointer to the root.
  virtual ~VORCollecRoot();
};

/// A collection of untyped pointers, positions 1 to `Size()`. It stores the pointers only and
/// never takes or gives back a reference on what they designate. Elements are compared by pointer
/// equality; a null pointer is an element like any other.
///
/// An operation given a position outside the collection reports it through `VORFatalError`,
/// which does not return. An operation that needs memory and gets none throws std::bad_alloc and
/// leaves the collection as it was; so does one whose count or capacity an int cannot hold (the
/// storage grows by doubling).
class VOR_RUNTIME_API VORRawCollPV : public VORCollecRoot {
public:
  /// Orders or compares two elements (the pointers themselves): negative, 0 or positive. A typed
  /// list may pass a function of its own element pointer type, which is called through this one.
  using ElementCompare = int (*)(const void*, const void*);

  /// An empty collection with room for `iInitialAllocation` pointers.
  explicit VORRawCollPV(int iInitialAllocation = 0);
  /// A copy holding the same pointers in the same order.
  VORRawCollPV(const VORRawCollPV& iSource);
  /// A collection holding the first `iCount` pointers of `iArray`, in order.
  VORRawCollPV(void** iArray, int iCount);
  /// Frees the collection's storage; the designated objects are untouched.
  ~VORRawCollPV() override;

  /// Holds the same pointers as `iSource`, in order.
  VORRawCollPV& operator=(const VORRawCollPV& iSource);
  /// 0 when both hold the same pointers in the same order (always for the collection itself),
  /// 1 otherwise.
  int operator!=(const VORRawCollPV& iOther) const noexcept;

  /// The number of pointers.
  int Size() const noexcept { return _Size; }
  /// Resizes to `iSize` (>= 0): dropped positions go, new positions hold `iFiller`. Returns the
  /// new size.
  int Size(int iSize, void* iFiller);
  /// The pointer at `iPos`, in place (1 ≤ iPos ≤ Size()).
  void*& operator[](int iPos) noexcept {
    if (iPos < 1 || iPos > _Size) FailPosition();
    return _Block[iPos - 1];
  }
  /// The pointer at `iPos` (1 ≤ iPos ≤ Size()).
  void* operator[](int iPos) const noexcept {
    if (iPos < 1 || iPos > _Size) FailPosition();
    return _Block[iPos - 1];
  }
  /// Adds a pointer at the end; returns the new size.
  int Append(void* iPointer);
  /// Adds the other collection's pointers at the end, in order (a collection appended to itself
  /// doubles); returns the new size.
  int Append(const VORRawCollPV& iOther);
  /// Inserts a pointer so that it stands at `iPos` (1 ≤ iPos ≤ Size() + 1); returns the new size.
  int InsertAt(int iPos, void* iPointer);
  /// The position of the first occurrence of `iPointer` at or after `iStart` (below 1: from 1),
  /// or 0.
  int Locate(void* iPointer, int iStart = 1) const noexcept;
  /// The number of occurrences of `iPointer`.
  int NbOccur(void* iPointer) const noexcept;
  /// Removes the first occurrence of each of the other collection's pointers, in its order;
  /// returns the number removed. Given the collection itself, empties it, gives its storage back
  /// and returns its former size.
  int Remove(const VORRawCollPV& iOther);
  /// Empties the collection; `ReleaseMemory` also gives the storage back.
  void RemoveAll(VORCollec::MemoryHandling iMemory);
  /// Removes every repeat of an earlier non-null pointer, keeping the first occurrences and every
  /// null in order; returns the number removed. The repeats are appended, in order, to `ioReceiver`
  /// when it is given; given the collection itself, they move behind the first occurrences instead,
  /// in order.
  int RemoveDuplicates(VORRawCollPV* ioReceiver = nullptr);
  /// Removes every null pointer; returns the number removed.
  int RemoveNulls();
  /// Removes the pointer at `iPos` (1 ≤ iPos ≤ Size()).
  void RemovePosition(int iPos);
  /// Removes up to `iCount` pointers from `iPos` on (1 ≤ iPos ≤ Size()); returns the number
  /// removed.
  int RemovePosition(int iPos, unsigned int iCount);
  /// Removes the first occurrence of `iPointer`; returns the position it had, or 0 when absent.
  int RemoveValue(void* iPointer);
  /// Exchanges the pointers at two positions (each 1 to Size()).
  void Swap(int iPos1, int iPos2);
  /// Copies the first `iCount` pointers to `oArray`; entries past Size() receive null.
  void FillArray(void** oArray, int iCount) const noexcept;
  /// Sorts with the standard qsort routine; `iCompare` receives two elements. Equal elements
  /// keep no particular order.
  void QuickSort(ElementCompare iCompare);
  /// Orders two collections element by element with `iCompare` (by address when null), then by
  /// size: negative, 0 or positive.
  static int Compare(const VORRawCollPV& iFirst, const VORRawCollPV& iSecond,
                     ElementCompare iCompare);
  /// Appends to `ioResult` every pointer of `iFirst` that `iSecond` also holds, from the last
  /// position of `iFirst` to the first, once for each occurrence there; given the same
  /// collection twice, appends the whole of it. `ioResult` is not emptied first and may be
  /// either of the others.
  static void Intersection(const VORRawCollPV& iFirst, const VORRawCollPV& iSecond,
                           VORRawCollPV& ioResult);

protected:
  int _Size;      ///< the number of pointers held
  int _Capacity;  ///< the number of slots in `_Block`
  void** _Block;  ///< the slots, from malloc; null when there are none

private:
  /// Makes room for `iNeeded` pointers, keeping the current ones; throws before changing anything.
  void Reserve(int iNeeded);
  [[noreturn]] static void FailPosition() noexcept;
  [[noreturn]] static void FailCheck(const char* iMessage) noexcept;
};

/// A collection of ints, positions 1 to `Size()`. Its storage grows by doubling; an `Append` that
/// gets no memory, or whose capacity an int cannot hold, throws std::bad_alloc and changes nothing.
class VOR_RUNTIME_API VORRawCollint : public VORCollecRoot {
public:
  /// An empty collection with room for `iInitialAllocation` ints.
  explicit VORRawCollint(int iInitialAllocation = 0);
  /// A copy holding the same ints in the same order.
  VORRawCollint(const VORRawCollint& iSource);
  /// Takes over the source's storage; the source is left empty.
  VORRawCollint(VORRawCollint&& iSource) noexcept;
  /// A collection holding the first `iCount` ints of `iArray`, in order.
  VORRawCollint(const int* iArray, int iCount);
  /// Frees the collection's storage.
  ~VORRawCollint() override;
  /// Holds the same ints as `iSource`, in order; returns this collection.
  VORRawCollint& operator=(const VORRawCollint& iSource);
  /// Exchanges the two collections' contents; returns this collection.
  VORRawCollint& operator=(VORRawCollint&& iSource) noexcept;

  /// The number of ints.
  int Size() const noexcept { return _Size; }
  /// The int at `iPos` (1 ≤ iPos ≤ Size()).
  int operator[](int iPos) const noexcept { return _Block[iPos - 1]; }
  /// Adds an int at the end; returns the new size.
  int Append(int iValue);
  /// The position of the first element equal to `iValue` at or after `iStart` (from 1), or 0.
  int Locate(int iValue, int iStart = 1) const noexcept;

private:
  int _Size;
  int _Capacity;
  int* _Block;
};

/// A set of bare pointers, compared and hashed by the functions given at construction. The
/// table never owns its elements.
class VOR_RUNTIME_API VORHashTable {
public:
  /// Hashes an element; equal elements must hash alike.
  using HashFunction = unsigned int (*)(const void*);
  /// Compares two elements: 0 when they are equal.
  using CompareFunction = int (*)(const void*, const void*);

  /// An empty set with room for about `iInitialSize` elements before it grows. `iCompare`
  /// gives 0 for equal elements.
  VORHashTable(HashFunction iHash, CompareFunction iCompare, int iInitialSize);
  /// Not copyable.
  VORHashTable(const VORHashTable&) = delete;
  /// Not assignable.
  VORHashTable& operator=(const VORHashTable&) = delete;
  /// Frees the table, not the elements.
  ~VORHashTable();

  /// Adds `iElement`: non-zero when it was added, 0 when an equal element is already held (then
  /// nothing is added).
  int Insert(void* iElement);
  /// The number of elements held.
  int Size() const noexcept { return _Count; }

private:
  void Grow();

  HashFunction _Hash;
  CompareFunction _Compare;
  void** _Buckets = nullptr;
  unsigned int _Mask = 0;
  int _Count = 0;
  bool _HoldsNull = false;
};

#endif
