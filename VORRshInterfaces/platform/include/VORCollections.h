// Raw collections of the object model: pointers, integers, the collection root and a hash set.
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
  VORCollecRoot() noexcept = default;
  VORCollecRoot(const VORCollecRoot&) noexcept = default;
  VORCollecRoot& operator=(const VORCollecRoot&) noexcept = default;
  virtual ~VORCollecRoot();
};

/// A collection of untyped pointers, positions 1 to `Size()`. It stores the pointers only and
/// never takes or gives back a reference on what they designate.
class VOR_RUNTIME_API VORRawCollPV : public VORCollecRoot {
public:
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

  /// The number of pointers.
  int Size() const noexcept { return _Size; }
  /// The pointer at `iPos`, in place (1 ≤ iPos ≤ Size()).
  void*& operator[](int iPos) noexcept { return _Block[iPos - 1]; }
  /// The pointer at `iPos` (1 ≤ iPos ≤ Size()).
  void* operator[](int iPos) const noexcept { return _Block[iPos - 1]; }
  /// Adds a pointer at the end; returns the new size.
  int Append(void* iPointer);

protected:
  int _Size;
  int _Capacity;
  void** _Block;
};

/// A collection of ints, positions 1 to `Size()`.
class VOR_RUNTIME_API VORRawCollint : public VORCollecRoot {
public:
  /// An empty collection with room for `iInitialAllocation` ints.
  explicit VORRawCollint(int iInitialAllocation = 0);
  VORRawCollint(const VORRawCollint& iSource);
  /// Takes over the source's storage; the source is left empty.
  VORRawCollint(VORRawCollint&& iSource) noexcept;
  /// A collection holding the first `iCount` ints of `iArray`, in order.
  VORRawCollint(const int* iArray, int iCount);
  ~VORRawCollint() override;
  VORRawCollint& operator=(const VORRawCollint& iSource);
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
  using HashFunction = unsigned int (*)(const void*);
  using CompareFunction = int (*)(const void*, const void*);

  /// An empty set with room for about `iInitialSize` elements before it grows. `iCompare`
  /// gives 0 for equal elements.
  VORHashTable(HashFunction iHash, CompareFunction iCompare, int iInitialSize);
  VORHashTable(const VORHashTable&) = delete;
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
  void** _Buckets;
  unsigned int _Mask;
  int _Count;
  bool _HoldsNull;
};

#endif
