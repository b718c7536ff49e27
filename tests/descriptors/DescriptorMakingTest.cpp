// How the library makes an interface's descriptor from the descriptor class's own operator new,
// of either kind the runtime may declare: one that throws, and one that is noexcept and yields
// null. Fake descriptor classes of each kind count what is asked of them.
#include "VORRshClassPatternImpl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <ostream>
#include <string>

namespace {

// What the throwing operator new throws, distinct from the std::bad_alloc the library gives.
struct StorageRefused : std::bad_alloc {};
// What a failing constructor throws.
struct ConstructionFailed {};

struct Counts {
  int Allocations = 0;
  int Constructions = 0;
  int Deletions = 0;
  void* Allocated = nullptr;
  void* Deleted = nullptr;
};

// A descriptor class whose operator new is noexcept (`kNoexcept`) or throws.
template <bool kNoexcept>
struct FakeDescriptor {
  static inline Counts counts;
  static inline bool refuseStorage = false;
  static inline bool constructorThrows = false;

  static void* operator new(std::size_t iSize) noexcept(kNoexcept) {
    ++counts.Allocations;
    void* storage = refuseStorage ? nullptr : std::malloc(iSize);
    if constexpr (!kNoexcept) {
      if (!storage) throw StorageRefused();  // the throwing kind never yields null
    }
    counts.Allocated = storage;
    return storage;
  }
  static void operator delete(void* iStorage) noexcept {
    ++counts.Deletions;
    counts.Deleted = iStorage;
    std::free(iStorage);
  }
  FakeDescriptor(const GUID* iId, const char* iName) : Id(iId), Name(iName) {
    if (constructorThrows) throw ConstructionFailed();
    ++counts.Constructions;
  }

  const GUID* Id;
  const char* Name;
};

enum class Outcome { Made, StorageRefusedThrough, BadAlloc, ConstructionFailedThrough };

struct Case {
  const char* Name;
  bool Noexcept;
  bool RefuseStorage;
  bool ConstructorThrows;
  Outcome Expected;
  int Constructions;  ///< constructors that completed
  int Deletions;      ///< storage given back through the class's operator delete
};

void PrintTo(const Case& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

const GUID kId = {0x5A5A0002, 0x1111, 0x2222, {1, 1, 2, 3, 5, 8, 13, 21}};

template <bool kNoexcept>
Outcome Make(const Case& iCase, Counts& oCounts) {
  using Descriptor = FakeDescriptor<kNoexcept>;
  Descriptor::counts = Counts{};
  Descriptor::refuseStorage = iCase.RefuseStorage;
  Descriptor::constructorThrows = iCase.ConstructorThrows;
  Outcome outcome = Outcome::Made;
  try {
    auto* made = VORRshDetail::NewDescriptor<Descriptor>(&kId, "VORIRshProbe");
    EXPECT_EQ(static_cast<void*>(made), Descriptor::counts.Allocated);
    EXPECT_EQ(made->Id, &kId);
    EXPECT_STREQ(made->Name, "VORIRshProbe");
    made->~Descriptor();
    std::free(static_cast<void*>(made));
  } catch (const StorageRefused&) {
    outcome = Outcome::StorageRefusedThrough;
  } catch (const std::bad_alloc&) {
    outcome = Outcome::BadAlloc;
  } catch (const ConstructionFailed&) {
    outcome = Outcome::ConstructionFailedThrough;
  }
  oCounts = Descriptor::counts;
  return outcome;
}

class DescriptorMaking : public testing::TestWithParam<Case> {};

TEST_P(DescriptorMaking, TakesTheClassesOwnStorageOfEitherKind) {
  const Case& c = GetParam();
  Counts counts;
  const Outcome outcome = c.Noexcept ? Make<true>(c, counts) : Make<false>(c, counts);
  EXPECT_EQ(outcome, c.Expected);
  EXPECT_EQ(counts.Allocations, 1) << "one request to the class's operator new";
  EXPECT_EQ(counts.Constructions, c.Constructions);
  EXPECT_EQ(counts.Deletions, c.Deletions);
  if (c.Deletions > 0) {
    EXPECT_EQ(counts.Deleted, counts.Allocated) << "the storage obtained is the one given back";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DescriptorMaking,
    testing::Values(
        Case{"ThrowingNewMakes", false, false, false, Outcome::Made, 1, 0},
        Case{"NoexceptNewMakes", true, false, false, Outcome::Made, 1, 0},
        Case{"ThrowingNewThrowsThrough", false, true, false, Outcome::StorageRefusedThrough, 0, 0},
        Case{"NoexceptNewYieldingNullGivesBadAlloc", true, true, false, Outcome::BadAlloc, 0, 0},
        Case{"ThrowingNewConstructorFails", false, false, true, Outcome::ConstructionFailedThrough,
             0, 1},
        Case{"NoexceptNewConstructorFails", true, false, true, Outcome::ConstructionFailedThrough,
             0, 1}),
    [](const testing::TestParamInfo<Case>& tested) { return std::string(tested.param.Name); });

}  // namespace
