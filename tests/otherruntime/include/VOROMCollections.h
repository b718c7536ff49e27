/// \file
/// Raw collections: pointers, ints, the root and a hash set.
#ifndef VOROMCollections_h
#define VOROMCollections_h

#include "VOROMExport.h"

#include <cstddef>

/// Collection options.
namespace VORCollec {
/// What RemoveAll does with the storage.
enum MemoryHandling : int {
  KeepMemory = 2,     ///< keep it
  ReleaseMemory = 1,  ///< give it back
};
}  // namespace VORCollec

/// Root of the collections.
class VOROM_API VORCollecRoot {
public:
  VORCollecRoot() noexcept = default;
  VORCollecRoot(const VORCollecRoot&) noexcept = default;
  VORCollecRoot& operator=(const VORCollecRoot&) noexcept = default;
  /// Deletion through the root.
  virtual ~VORCollecRoot();
};

/// Untyped pointers at positions 1 to Size(), held between two bounds of one block.
class VOROM_API VORRawCollPV : public VORCollecRoot {
public:
  /// How two elements order.
  using OrderFn = int (*)(const void*, const void*);

  /// Empty, with room for `iRoom`.
  explicit VORRawCollPV(int iRoom = 0);
  /// A copy.
  VORRawCollPV(const VORRawCollPV& iSource);
  /// The first `iCount` of `iArray`.
  VORRawCollPV(void** iArray, int iCount);
  /// Frees the block.
  ~VORRawCollPV() override;
  /// Same pointers as the source.
  VORRawCollPV& operator=(const VORRawCollPV& iSource);
  /// 0 when equal element by element.
  int operator!=(const VORRawCollPV& iOther) const noexcept;
  /// Element count.
  int Size() const noexcept { return static_cast<int>(last_ - first_); }
  /// Resizes, filling new positions.
  int Size(int iSize, void* iFiller);
  /// The pointer at a position.
  void*& operator[](int iPos);
  /// The pointer at a position.
  void* operator[](int iPos) const;
  /// Appends one.
  int Append(void* iElement);
  /// Appends another's.
  int Append(const VORRawCollPV& iOther);
  /// Inserts so that it stands at `iPos`.
  int InsertAt(int iPos, void* iElement);
  /// First position at or after `iStart`, or 0.
  int Locate(void* iElement, int iStart = 1) const noexcept;
  /// Occurrences.
  int NbOccur(void* iElement) const noexcept;
  /// Removes the first occurrence of each of the other's.
  int Remove(const VORRawCollPV& iOther);
  /// Empties.
  void RemoveAll(VORCollec::MemoryHandling iMemory);
  /// Removes repeats of earlier non-null pointers.
  int RemoveDuplicates(VORRawCollPV* ioReceiver = nullptr);
  /// Removes the nulls.
  int RemoveNulls();
  /// Removes one position.
  void RemovePosition(int iPos);
  /// Removes up to `iCount` from `iPos`.
  int RemovePosition(int iPos, unsigned int iCount);
  /// Removes the first occurrence; its former position or 0.
  int RemoveValue(void* iElement);
  /// Exchanges two positions.
  void Swap(int iPos1, int iPos2);
  /// Copies out, null past the end.
  void FillArray(void** oArray, int iCount) const noexcept;
  /// Sorts.
  void QuickSort(OrderFn iOrder);
  /// Orders two collections.
  static int Compare(const VORRawCollPV& iFirst, const VORRawCollPV& iSecond, OrderFn iOrder);
  /// Common elements, from the last of the first.
  static void Intersection(const VORRawCollPV& iFirst, const VORRawCollPV& iSecond,
                           VORRawCollPV& ioResult);

private:
  void Grow(std::size_t iNeeded);
  void Check(bool iHolds, const char* iWhat) const;
  void** first_ = nullptr;
  void** last_ = nullptr;
  void** end_ = nullptr;
};

/// Ints at positions 1 to Size().
class VOROM_API VORRawCollint : public VORCollecRoot {
public:
  /// Empty.
  VORRawCollint() noexcept = default;
  /// The first `iCount` ints of `iValues`.
  VORRawCollint(const int* iValues, int iCount);
  /// A copy.
  VORRawCollint(const VORRawCollint& iSource);
  /// Takes the source's ints.
  VORRawCollint(VORRawCollint&& iSource) noexcept;
  /// Frees them.
  ~VORRawCollint() override;
  /// Same ints as the source.
  VORRawCollint& operator=(const VORRawCollint& iSource);
  /// Exchanges contents.
  VORRawCollint& operator=(VORRawCollint&& iSource) noexcept;
  /// Element count.
  int Size() const noexcept { return count_; }
  /// The int at a position.
  int operator[](int iPos) const;
  /// Appends.
  int Append(int iValue);
  /// First position of `iValue` at or after `iStart`, or 0.
  int Locate(int iValue, int iStart = 1) const noexcept;

private:
  struct Block;
  Block* block_ = nullptr;
  int count_ = 0;
};

/// A set of bare pointers.
class VOROM_API VORHashTable {
public:
  /// Hash of an element.
  using Hasher = unsigned int (*)(const void*);
  /// 0 for equal elements.
  using Equality = int (*)(const void*, const void*);
  /// Empty.
  VORHashTable(Hasher iHash, Equality iSame, int iSize);
  VORHashTable(const VORHashTable&) = delete;
  VORHashTable& operator=(const VORHashTable&) = delete;
  /// Frees the table.
  ~VORHashTable();
  /// Non-zero when added.
  int Insert(void* iElement);

private:
  struct Table;
  Table* table_;
};

#endif
