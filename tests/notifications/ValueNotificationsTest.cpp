// The value-change notifications with numeric values: every component comes back exactly as
// given, in field order, through construction, copying, moving, assignment and the getters.
#include "NotificationTables.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace vortest;

// The declared result type of a const member function without arguments, qualifiers included.
template <class>
struct ResultOf;
template <class R, class C>
struct ResultOf<R (C::*)() const> {
  using type = R;
};

// One class: its value type and its getters in field order.
template <class Cls, class T, auto... Getters>
struct ValueClass {
  using Class = Cls;
  using Value = T;
  static constexpr std::size_t kFields = sizeof...(Getters);
  /// Every getter is a const member returning `const T`.
  static constexpr bool kConstResults =
      (std::is_same_v<typename ResultOf<decltype(Getters)>::type, const T> && ...);
  using Values = std::array<T, kFields>;

  // What the exported signatures promise: no default constructor, const-qualified results,
  // and every copy and move operation.
  static_assert(!std::is_default_constructible_v<Cls>);
  static_assert(std::is_copy_constructible_v<Cls> && std::is_move_constructible_v<Cls>);
  static_assert(std::is_copy_assignable_v<Cls> && std::is_move_assignable_v<Cls>);
  static_assert(std::has_virtual_destructor_v<Cls> && std::is_base_of_v<VORNotification, Cls>);
  static_assert(kConstResults);

  static Values Read(const Cls& iNotification) { return {(iNotification.*Getters)()...}; }
  static Cls Make(const Values& iValues) {
    return Make(iValues, std::make_index_sequence<kFields>());
  }

private:
  template <std::size_t... I>
  static Cls Make(const Values& iValues, std::index_sequence<I...>) {
    return Cls(iValues[I]...);
  }
};

#define VORTEST_GETTERS_1(Cls) &Cls::GetPrevious, &Cls::GetNext
#define VORTEST_GETTERS_2(Cls) \
  &Cls::GetPreviousX, &Cls::GetPreviousY, &Cls::GetNextX, &Cls::GetNextY
#define VORTEST_GETTERS_3(Cls)                                                                \
  &Cls::GetPreviousX, &Cls::GetPreviousY, &Cls::GetPreviousZ, &Cls::GetNextX, &Cls::GetNextY, \
      &Cls::GetNextZ
#define VORTEST_GETTERS_4(Cls)                                                                    \
  &Cls::GetPreviousX, &Cls::GetPreviousY, &Cls::GetPreviousZ, &Cls::GetPreviousW, &Cls::GetNextX, \
      &Cls::GetNextY, &Cls::GetNextZ, &Cls::GetNextW
#define VORTEST_VALUE_CLASS(What, T, Arity)                      \
  ValueClass<VORRshModelNotificationParameter##What##Changed, T, \
             VORTEST_GETTERS_##Arity(VORRshModelNotificationParameter##What##Changed)>

}  // namespace

// One case per class, named after what changes, so that ctest shows the case by that short name
// (the type parameter's name, e.g. NumericNotification.HoldsCopiesOfTheConstructorArguments<
// numeric::Integral4>).
namespace numeric {
#define VORTEST_VALUE_CASE(What, T, Arity) \
  struct What : VORTEST_VALUE_CLASS(What, T, Arity) {};
VORTEST_VALUE_CASE(Boolean1, bool, 1)
VORTEST_VALUE_CASE(Integral1, int, 1)
VORTEST_VALUE_CASE(Integral2, int, 2)
VORTEST_VALUE_CASE(Integral3, int, 3)
VORTEST_VALUE_CASE(Integral4, int, 4)
VORTEST_VALUE_CASE(Scalar1, float, 1)
VORTEST_VALUE_CASE(Scalar2, float, 2)
VORTEST_VALUE_CASE(Scalar3, float, 3)
VORTEST_VALUE_CASE(Scalar4, float, 4)
#undef VORTEST_VALUE_CASE
}  // namespace numeric

namespace {

using NumericClasses = testing::Types<numeric::Boolean1, numeric::Integral1, numeric::Integral2,
                                      numeric::Integral3, numeric::Integral4, numeric::Scalar1,
                                      numeric::Scalar2, numeric::Scalar3, numeric::Scalar4>;

float FloatOfBits(std::uint32_t iBits) { return std::bit_cast<float>(iBits); }

// Values whose every bit must survive: for floats, negative zero, NaNs with payloads (quiet and
// signalling, both signs), infinities, the smallest subnormal and ordinary numbers.
template <class T>
std::vector<T> Pool() {
  if constexpr (std::is_same_v<T, float>)
    return {FloatOfBits(0x80000000u),
            FloatOfBits(0x7FC12345u),
            FloatOfBits(0x7F800001u),
            FloatOfBits(0xFFC00ABCu),
            FloatOfBits(0xFF800000u),
            FloatOfBits(0x00000001u),
            1.5f,
            -3.25e7f,
            (std::numeric_limits<float>::max)()};
  else if constexpr (std::is_same_v<T, int>)
    return {(std::numeric_limits<int>::min)(), -1, 0, 1, 7, 4096, -123456789,
            (std::numeric_limits<int>::max)(), 42};
  else
    return {false, true};
}

// The bits of a value, for exact comparison.
std::uint32_t Bits(float iValue) { return std::bit_cast<std::uint32_t>(iValue); }
std::uint32_t Bits(int iValue) { return static_cast<std::uint32_t>(iValue); }
std::uint32_t Bits(bool iValue) { return iValue ? 1u : 0u; }

template <class Values>
std::vector<std::uint32_t> BitsOf(const Values& iValues) {
  std::vector<std::uint32_t> bits;
  bits.reserve(std::size(iValues));
  for (const auto& value : iValues) bits.push_back(Bits(value));
  return bits;
}

// Sample `iSeed` of the values of a class: numbers differ from one field to the next and each
// pool value visits every field over the seeds; booleans go through every combination.
template <class Case>
typename Case::Values Sample(std::size_t iSeed) {
  const auto pool = Pool<typename Case::Value>();
  typename Case::Values values{};
  for (std::size_t i = 0; i < Case::kFields; ++i) {
    if constexpr (std::is_same_v<typename Case::Value, bool>)
      values[i] = (iSeed >> i & 1) != 0;
    else
      values[i] = pool[(iSeed + i) % pool.size()];
  }
  return values;
}

template <class Case>
std::size_t SampleCount() {
  return std::is_same_v<typename Case::Value, bool> ? std::size_t{1} << Case::kFields
                                                    : Pool<typename Case::Value>().size();
}

template <class Case>
class NumericNotification : public testing::Test {};
TYPED_TEST_SUITE(NumericNotification, NumericClasses);

TYPED_TEST(NumericNotification, HoldsCopiesOfTheConstructorArguments) {
  using Case = TypeParam;
  for (std::size_t seed = 0; seed < SampleCount<Case>(); ++seed) {
    auto given = Sample<Case>(seed);
    const auto expected = BitsOf(given);
    const typename Case::Class notification = Case::Make(given);
    given = Sample<Case>(seed + 1);  // the caller's variables change afterwards
    EXPECT_EQ(BitsOf(Case::Read(notification)), expected) << "sample " << seed;
  }
}

TYPED_TEST(NumericNotification, CopyAndMoveConstructionCopyEveryField) {
  using Case = TypeParam;
  for (std::size_t seed = 0; seed < SampleCount<Case>(); ++seed) {
    const auto expected = BitsOf(Sample<Case>(seed));
    typename Case::Class source = Case::Make(Sample<Case>(seed));
    const typename Case::Class copy(source);
    EXPECT_EQ(BitsOf(Case::Read(copy)), expected) << "copy, sample " << seed;
    const typename Case::Class moved(std::move(source));
    EXPECT_EQ(BitsOf(Case::Read(moved)), expected) << "move, sample " << seed;
    // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is defined and under test
    EXPECT_EQ(BitsOf(Case::Read(source)), expected) << "moved-from source, sample " << seed;
  }
}

TYPED_TEST(NumericNotification, AssignmentsCopyEveryFieldAndReturnTheObject) {
  using Case = TypeParam;
  for (std::size_t seed = 0; seed < SampleCount<Case>(); ++seed) {
    const auto expected = BitsOf(Sample<Case>(seed));
    typename Case::Class source = Case::Make(Sample<Case>(seed));
    typename Case::Class target = Case::Make(Sample<Case>(seed + 1));
    EXPECT_EQ(&(target = source), &target);
    EXPECT_EQ(BitsOf(Case::Read(target)), expected) << "copy assignment, sample " << seed;

    typename Case::Class moveTarget = Case::Make(Sample<Case>(seed + 1));
    EXPECT_EQ(&(moveTarget = std::move(source)), &moveTarget);
    EXPECT_EQ(BitsOf(Case::Read(moveTarget)), expected) << "move assignment, sample " << seed;
    // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is defined and under test
    EXPECT_EQ(BitsOf(Case::Read(source)), expected) << "moved-from source, sample " << seed;
  }
}

}  // namespace
