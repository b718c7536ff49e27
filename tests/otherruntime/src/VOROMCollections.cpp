// Raw collections: a pointer block between two bounds, ints in a block of their own, and a hash
// set over the standard library's.
#include "VOROMCollections.h"
#include "VOROMFatal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <unordered_set>
#include <vector>

// Implements a growable array of untyped pointers, an array of ints and a hash set driven by
// caller-supplied functions. The pointer array lives between three bounds: elements run from
// first_ to last_, spare room from last_ to end_, and additions go through Grow, which alone
// allocates the block. Positions start at 1 in the normal build, which leaves 0 free to mean "not
// found" in Locate and RemoveValue. The containers do not own what their pointers designate, so
// removal and destruction release only the containers' own storage. A position out of range ends
// in VORFatalError.
VORCollecRoot::~VORCollecRoot() = default;

// --- pointers ---------------------------------------------------------------------------------

void VORRawCollPV::Check(bool iHolds, const char* iWhat) const {
  // The report's last argument carries the current size instead of a source line: a bad position
  // in a collection of three prints "VORRawCollPV(3)".
  if (!iHolds) VORFatalError(iWhat, nullptr, nullptr, nullptr, "VORRawCollPV", Size());
}

// Ensures room for iNeeded elements in total, not iNeeded more. The bounds change only after the
// new block is filled, so a failed allocation leaves the collection as it was. Any pointer into
// the old block is invalid afterwards.
void VORRawCollPV::Grow(std::size_t iNeeded) {
  const std::size_t room = static_cast<std::size_t>(end_ - first_);
  if (iNeeded <= room) return;
  const std::size_t size = static_cast<std::size_t>(last_ - first_);
  // Growing by half keeps repeated appends cheap, and the extra 4 gets an empty collection
  // started: room goes 0, 4, 10, 19 when elements are added one at a time.
  const std::size_t want = std::max(iNeeded, room + room / 2 + 4);
  void** block = static_cast<void**>(std::malloc(want * sizeof(void*)));
  if (block == nullptr) throw std::bad_alloc();
  if (size) std::memcpy(block, first_, size * sizeof(void*));
  std::free(first_);
  first_ = block;
  last_ = block + size;
  end_ = block + want;
}

VORRawCollPV::VORRawCollPV(int iRoom) {
  if (iRoom > 0) Grow(static_cast<std::size_t>(iRoom));
}
VORRawCollPV::VORRawCollPV(const VORRawCollPV& iSource) : VORCollecRoot(iSource) {
  Append(iSource);
}
VORRawCollPV::VORRawCollPV(void** iArray, int iCount) {
  for (int i = 0; i < iCount; ++i) Append(iArray[i]);
}
VORRawCollPV::~VORRawCollPV() { std::free(first_); }

// Reuses the present block when it is large enough. last_ is set after Grow, because Grow may move
// the block and computes the new last_ from the old size.
VORRawCollPV& VORRawCollPV::operator=(const VORRawCollPV& iSource) {
  if (this == &iSource) return *this;
  Grow(static_cast<std::size_t>(iSource.Size()));
  std::copy(iSource.first_, iSource.last_, first_);
  last_ = first_ + iSource.Size();
  return *this;
}

int VORRawCollPV::operator!=(const VORRawCollPV& iOther) const noexcept {
  return std::equal(first_, last_, iOther.first_, iOther.last_) ? 0 : 1;
}

// Shrinking only moves last_ back and keeps the block; growing fills the new places with iFiller.
// A negative size counts as 0.
int VORRawCollPV::Size(int iSize, void* iFiller) {
  if (iSize < 0) iSize = 0;
  const int size = Size();
  if (iSize < size) {
    last_ = first_ + iSize;
  } else {
    Grow(static_cast<std::size_t>(iSize));
    std::fill(last_, first_ + iSize, iFiller);
    last_ = first_ + iSize;
  }
  return Size();
}

#if defined(VOROM_BROKEN_POSITIONS)
// Broken on purpose: positions from 0 to Size() - 1.
void*& VORRawCollPV::operator[](int iPos) {
  Check(iPos >= 0 && iPos < Size(), "position outside the collection");
  return first_[iPos];
}
void* VORRawCollPV::operator[](int iPos) const {
  Check(iPos >= 0 && iPos < Size(), "position outside the collection");
  return first_[iPos];
}
#else
void*& VORRawCollPV::operator[](int iPos) {
  Check(iPos >= 1 && iPos <= Size(), "position outside the collection");
  return first_[iPos - 1];
}
void* VORRawCollPV::operator[](int iPos) const {
  Check(iPos >= 1 && iPos <= Size(), "position outside the collection");
  return first_[iPos - 1];
}
#endif

int VORRawCollPV::Append(void* iElement) {
  Grow(static_cast<std::size_t>(Size()) + 1);
  *last_++ = iElement;
#if defined(VOROM_BROKEN_APPEND)
  return Size() - 1;  // broken on purpose: the former size
#endif
  return Size();
}

// Accepts the collection itself: the count is read before anything changes, and iOther.first_ is
// read only after Grow, so it already points to the new block. Appending [a, b] to itself gives
// [a, b, a, b].
int VORRawCollPV::Append(const VORRawCollPV& iOther) {
  const int count = iOther.Size();
  Grow(static_cast<std::size_t>(Size() + count));  // may move iOther's block when it is this one
  std::memmove(last_, iOther.first_, static_cast<std::size_t>(count) * sizeof(void*));
  last_ += count;
  return Size();
}

// Position Size() + 1 is allowed and appends, since no element then has to move. The address of
// the gap is computed after Grow, which may have replaced the block.
int VORRawCollPV::InsertAt(int iPos, void* iElement) {
  Check(iPos >= 1 && iPos <= Size() + 1, "insertion outside the collection");
  Grow(static_cast<std::size_t>(Size()) + 1);
  void** at = first_ + (iPos - 1);
  std::memmove(at + 1, at, static_cast<std::size_t>(last_ - at) * sizeof(void*));
  *at = iElement;
  ++last_;
  return Size();
}

// Starts below 1 are raised to 1; a start past the end finds nothing and gives 0.
int VORRawCollPV::Locate(void* iElement, int iStart) const noexcept {
  for (int pos = std::max(iStart, 1); pos <= Size(); ++pos)
    if (first_[pos - 1] == iElement) return pos;
  return 0;
}

int VORRawCollPV::NbOccur(void* iElement) const noexcept {
  return static_cast<int>(std::count(first_, last_, iElement));
}

// Each element of iOther removes at most one occurrence here, the first. Removing [a] from [a, b,
// a] leaves [b, a] and returns 1; removing [a, a] leaves [b] and returns 2.
int VORRawCollPV::Remove(const VORRawCollPV& iOther) {
  // The loop below would walk a block that its own removals are shifting, so a collection removed
  // from itself is emptied at once.
  if (this == &iOther) {
    const int size = Size();
    RemoveAll(VORCollec::ReleaseMemory);
    return size;
  }
  int removed = 0;
  for (void** it = iOther.first_; it != iOther.last_; ++it)
    if (RemoveValue(*it) != 0) ++removed;
  return removed;
}

// ReleaseMemory frees the block and nulls all three bounds, as in a new collection; any other
// value keeps the room for later additions.
void VORRawCollPV::RemoveAll(VORCollec::MemoryHandling iMemory) {
  if (iMemory == VORCollec::ReleaseMemory) {
    std::free(first_);
    first_ = last_ = end_ = nullptr;
  } else {
    last_ = first_;
  }
}

// Keeps the first occurrence of each element, in order; nulls are never repeats. With [a, b, a,
// null, null] the collection becomes [a, b, null, null], the receiver gets a, and the result is 1.
int VORRawCollPV::RemoveDuplicates(VORRawCollPV* ioReceiver) {
  std::vector<void*> kept, repeats;
  for (void** it = first_; it != last_; ++it) {
    const bool repeat = *it != nullptr && std::find(kept.begin(), kept.end(), *it) != kept.end();
    (repeat ? repeats : kept).push_back(*it);
  }
  if (repeats.empty()) return 0;
  // When the collection receives its own repeats, they move behind the kept elements and the size
  // stays the same: [a, a, b] becomes [a, b, a].
  if (ioReceiver == this) kept.insert(kept.end(), repeats.begin(), repeats.end());
  std::copy(kept.begin(), kept.end(), first_);
  last_ = first_ + kept.size();
  if (ioReceiver != nullptr && ioReceiver != this)
    for (void* repeat : repeats) ioReceiver->Append(repeat);
  return static_cast<int>(repeats.size());
}

int VORRawCollPV::RemoveNulls() {
  void** kept = std::remove(first_, last_, nullptr);
  const int removed = static_cast<int>(last_ - kept);
  last_ = kept;
  return removed;
}

void VORRawCollPV::RemovePosition(int iPos) {
  Check(iPos >= 1 && iPos <= Size(), "removal outside the collection");
  void** at = first_ + (iPos - 1);
  std::memmove(at, at + 1, static_cast<std::size_t>(last_ - at - 1) * sizeof(void*));
  --last_;
}

// Removes up to iCount elements from iPos on and returns how many went. With five elements, iPos 4
// and iCount 10, the count is cut to 5 - 4 + 1 = 2. The position is checked even when iCount is 0.
int VORRawCollPV::RemovePosition(int iPos, unsigned int iCount) {
  Check(iPos >= 1 && iPos <= Size(), "removal outside the collection");
  const int count = static_cast<int>(
      std::min<unsigned int>(iCount, static_cast<unsigned int>(Size() - iPos + 1)));
  void** at = first_ + (iPos - 1);
  std::memmove(at, at + count, static_cast<std::size_t>(last_ - at - count) * sizeof(void*));
  last_ -= count;
  return count;
}

// Returns the position the element had before removal, or 0 when it was absent; later equal
// elements stay.
int VORRawCollPV::RemoveValue(void* iElement) {
  const int pos = Locate(iElement, 1);
  if (pos != 0) RemovePosition(pos);
  return pos;
}

void VORRawCollPV::Swap(int iPos1, int iPos2) {
  Check(iPos1 >= 1 && iPos1 <= Size() && iPos2 >= 1 && iPos2 <= Size(),
        "exchange outside the collection");
  std::swap(first_[iPos1 - 1], first_[iPos2 - 1]);
}

// Writes exactly iCount entries: places beyond the size become null, and elements beyond iCount
// are left out.
void VORRawCollPV::FillArray(void** oArray, int iCount) const noexcept {
  for (int i = 0; i < iCount; ++i) oArray[i] = i < Size() ? first_[i] : nullptr;
}

void VORRawCollPV::QuickSort(OrderFn iOrder) {
  // The order function receives the elements themselves.
  std::stable_sort(first_, last_,
                   [iOrder](void* iLeft, void* iRight) { return iOrder(iLeft, iRight) < 0; });
}

// Compares element by element and lets the first difference decide; if the common part is equal,
// the shorter collection comes first.
int VORRawCollPV::Compare(const VORRawCollPV& iFirst, const VORRawCollPV& iSecond, OrderFn iOrder) {
  const int common = std::min(iFirst.Size(), iSecond.Size());
  for (int i = 0; i < common; ++i) {
    void* left = iFirst.first_[i];
    void* right = iSecond.first_[i];
    int order;
    if (iOrder != nullptr) {
      order = iOrder(left, right);
    } else {
      // std::less gives a total order over pointers, which the built-in < does not promise for
      // unrelated objects.
      order = left == right ? 0 : (std::less<void*>()(left, right) ? -1 : 1);
    }
    if (order != 0) return order;
  }
  return iFirst.Size() - iSecond.Size();
}

void VORRawCollPV::Intersection(const VORRawCollPV& iFirst, const VORRawCollPV& iSecond,
                                VORRawCollPV& ioResult) {
  // Matches are gathered apart before ioResult is touched, so ioResult may be one of the two
  // inputs. It is appended to, not cleared.
  std::vector<void*> common;
  if (&iFirst == &iSecond) {
    common.assign(iFirst.first_, iFirst.last_);  // a collection meets itself whole, in order
  } else {
    // Walks iFirst backwards, so matches come out in reverse order: [a, b, c] with [c, a] gives c,
    // then a. An element repeated in iFirst is reported each time.
    for (void** it = iFirst.last_; it != iFirst.first_;) {
      --it;
      if (iSecond.Locate(*it, 1) != 0) common.push_back(*it);
    }
  }
  for (void* element : common) ioResult.Append(element);
}

// --- ints -------------------------------------------------------------------------------------

struct VORRawCollint::Block {
  // Has as many values as count_ says; block_ stays null until the first Append, so a count above
  // 0 implies a block.
  std::vector<int> values;
};

VORRawCollint::VORRawCollint(const int* iValues, int iCount) {
  for (int i = 0; i < iCount; ++i) Append(iValues[i]);
}
VORRawCollint::VORRawCollint(const VORRawCollint& iSource)
    : VORCollecRoot(iSource),
      block_(iSource.block_ ? new Block(*iSource.block_) : nullptr),
      count_(iSource.count_) {}
VORRawCollint::VORRawCollint(VORRawCollint&& iSource) noexcept
    : block_(iSource.block_), count_(iSource.count_) {
  iSource.block_ = nullptr;
  iSource.count_ = 0;
}
VORRawCollint::~VORRawCollint() { delete block_; }
VORRawCollint& VORRawCollint::operator=(const VORRawCollint& iSource) {
  if (this != &iSource) {
    // The copy is made before this object changes, so a failed allocation leaves it intact. The
    // move then swaps contents, and the old block is deleted with the local copy.
    VORRawCollint copy(iSource);
    *this = std::move(copy);
  }
  return *this;
}
VORRawCollint& VORRawCollint::operator=(VORRawCollint&& iSource) noexcept {
  std::swap(block_, iSource.block_);
  std::swap(count_, iSource.count_);
  return *this;
}
int VORRawCollint::operator[](int iPos) const {
  if (iPos < 1 || iPos > count_)
    VORFatalError("position outside the collection", nullptr, nullptr, nullptr, "VORRawCollint",
                  count_);
  return block_->values[static_cast<std::size_t>(iPos - 1)];
}
int VORRawCollint::Append(int iValue) {
  if (block_ == nullptr) block_ = new Block;
  // The count rises only after push_back succeeds, which keeps it in step with the block if
  // storage runs out.
  block_->values.push_back(iValue);
  return ++count_;
}
int VORRawCollint::Locate(int iValue, int iStart) const noexcept {
  for (int pos = std::max(iStart, 1); pos <= count_; ++pos)
    if (block_->values[static_cast<std::size_t>(pos - 1)] == iValue) return pos;
  return 0;
}

// --- the hash set -----------------------------------------------------------------------------

namespace {
struct HashBy {
  VORHashTable::Hasher hash;
  std::size_t operator()(void* iElement) const { return hash(iElement); }
};
// The caller's function returns 0 for equal elements, as a comparison does, while the set expects
// true. Elements it finds equal must also get the same hash, or duplicates go unnoticed.
struct SameBy {
  VORHashTable::Equality same;
  bool operator()(void* iLeft, void* iRight) const { return same(iLeft, iRight) == 0; }
};
}  // namespace

struct VORHashTable::Table {
  std::unordered_set<void*, HashBy, SameBy> elements;
};

// The requested size is raised to at least 1 before the cast, since a negative value would turn
// into an enormous bucket count.
VORHashTable::VORHashTable(Hasher iHash, Equality iSame, int iSize)
    : table_(new Table{std::unordered_set<void*, HashBy, SameBy>(
          static_cast<std::size_t>(std::max(iSize, 1)), HashBy{iHash}, SameBy{iSame})}) {}
VORHashTable::~VORHashTable() { delete table_; }
// Returns 1 when the element was added and 0 when an equal one was present, in which case the
// earlier pointer stays.
int VORHashTable::Insert(void* iElement) {
#if defined(VOROM_BROKEN_HASH)
  // Broken on purpose: a new element whose bucket holds another is dropped, yet said added.
  auto& elements = table_->elements;
  if (elements.find(iElement) == elements.end() && elements.bucket_count() > 0 &&
      elements.bucket_size(elements.bucket(iElement)) > 0)
    return 1;
#endif
  return table_->elements.insert(iElement).second ? 1 : 0;
}
