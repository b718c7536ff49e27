#include "VORCollections.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

// A block of `iCount` elements from malloc; throws when none is available.
template <class T>
T* AllocateBlock(int iCount) {
  if (iCount <= 0) return nullptr;
  void* block = std::malloc(sizeof(T) * static_cast<std::size_t>(iCount));
  if (!block) throw std::bad_alloc();
  return static_cast<T*>(block);
}

// Grows `ioBlock` to hold at least `iNeeded` elements, doubling; keeps the first `iSize`.
template <class T>
void Reserve(T*& ioBlock, int& ioCapacity, int iSize, int iNeeded) {
  if (iNeeded <= ioCapacity) return;
  int capacity = ioCapacity > 0 ? ioCapacity : 4;
  while (capacity < iNeeded) capacity *= 2;
  T* grown = AllocateBlock<T>(capacity);
  if (iSize > 0) std::memcpy(grown, ioBlock, sizeof(T) * static_cast<std::size_t>(iSize));
  std::free(ioBlock);
  ioBlock = grown;
  ioCapacity = capacity;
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
    : _Size(0), _Capacity(iInitialAllocation > 0 ? iInitialAllocation : 0),
      _Block(AllocateBlock<void*>(iInitialAllocation)) {}

VORRawCollPV::VORRawCollPV(const VORRawCollPV& iSource)
    : VORRawCollPV(iSource._Block, iSource._Size) {}

VORRawCollPV::VORRawCollPV(void** iArray, int iCount)
    : VORCollecRoot(), _Size(iCount > 0 ? iCount : 0), _Capacity(_Size),
      _Block(AllocateBlock<void*>(_Size)) {
  if (_Size > 0) std::memcpy(_Block, iArray, sizeof(void*) * static_cast<std::size_t>(_Size));
}

VORRawCollPV::~VORRawCollPV() { std::free(_Block); }

VORRawCollPV& VORRawCollPV::operator=(const VORRawCollPV& iSource) {
  if (this == &iSource) return *this;
  if (iSource._Size > _Capacity) {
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
  Reserve(_Block, _Capacity, _Size, _Size + 1);
  _Block[_Size++] = iPointer;
  return _Size;
}

VORRawCollint::VORRawCollint(int iInitialAllocation)
    : _Size(0), _Capacity(iInitialAllocation > 0 ? iInitialAllocation : 0),
      _Block(AllocateBlock<int>(iInitialAllocation)) {}

VORRawCollint::VORRawCollint(const VORRawCollint& iSource)
    : VORRawCollint(iSource._Block, iSource._Size) {}

VORRawCollint::VORRawCollint(VORRawCollint&& iSource) noexcept
    : VORCollecRoot(), _Size(iSource._Size), _Capacity(iSource._Capacity), _Block(iSource._Block) {
  iSource._Size = 0;
  iSource._Capacity = 0;
  iSource._Block = nullptr;
}

VORRawCollint::VORRawCollint(const int* iArray, int iCount)
    : VORCollecRoot(), _Size(iCount > 0 ? iCount : 0), _Capacity(_Size),
      _Block(AllocateBlock<int>(_Size)) {
  if (_Size > 0) std::memcpy(_Block, iArray, sizeof(int) * static_cast<std::size_t>(_Size));
}

VORRawCollint::~VORRawCollint() { std::free(_Block); }

VORRawCollint& VORRawCollint::operator=(const VORRawCollint& iSource) {
  if (this != &iSource) *this = VORRawCollint(iSource);
  return *this;
}

VORRawCollint& VORRawCollint::operator=(VORRawCollint&& iSource) noexcept {
  std::swap(_Size, iSource._Size);
  std::swap(_Capacity, iSource._Capacity);
  std::swap(_Block, iSource._Block);
  return *this;
}

int VORRawCollint::Append(int iValue) {
  Reserve(_Block, _Capacity, _Size, _Size + 1);
  _Block[_Size++] = iValue;
  return _Size;
}

int VORRawCollint::Locate(int iValue, int iStart) const noexcept {
  for (int p = iStart < 1 ? 1 : iStart; p <= _Size; ++p)
    if (_Block[p - 1] == iValue) return p;
  return 0;
}

// Open addressing with linear probing over a power-of-two table kept at most half full; the
// empty bucket is null, and a null element is remembered apart.
VORHashTable::VORHashTable(HashFunction iHash, CompareFunction iCompare, int iInitialSize)
    : _Hash(iHash), _Compare(iCompare), _Buckets(nullptr), _Mask(0), _Count(0), _HoldsNull(false) {
  unsigned int buckets = 8;
  const unsigned int wanted = iInitialSize > 0 ? 2u * static_cast<unsigned int>(iInitialSize) : 0;
  while (buckets < wanted && buckets < (1u << 31)) buckets <<= 1;
  _Buckets = static_cast<void**>(std::calloc(buckets, sizeof(void*)));
  if (!_Buckets) throw std::bad_alloc();
  _Mask = buckets - 1;
}

VORHashTable::~VORHashTable() { std::free(_Buckets); }

int VORHashTable::Insert(void* iElement) {
  if (!iElement) {
    if (_HoldsNull) return 0;
    _HoldsNull = true;
    ++_Count;
    return 1;
  }
  const unsigned int hash = Spread(_Hash(iElement));
  for (unsigned int i = hash & _Mask;; i = (i + 1) & _Mask) {
    void* held = _Buckets[i];
    if (!held) break;
    if (_Compare(held, iElement) == 0) return 0;
  }
  if (2u * static_cast<unsigned int>(_Count + 1) > _Mask + 1) Grow();
  unsigned int i = hash & _Mask;
  while (_Buckets[i]) i = (i + 1) & _Mask;
  _Buckets[i] = iElement;
  ++_Count;
  return 1;
}

void VORHashTable::Grow() {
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
