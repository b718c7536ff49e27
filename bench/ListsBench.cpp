// The handle lists against the containers a module author would otherwise use, holding the same
// counted objects (in a module of their own, scattered in memory): std::vector and
// absl::InlinedVector<…, 1> of a counting smart pointer for appending, copying and indexed
// reads; order-keeping dedupes over absl::flat_hash_set and std::unordered_set; and, for
// intersections, the walk that compares every pair and hash sets of the second list.
//
// Ours/<case>/<n> stands beside Base/<case>_<peer>/<n>.
#include "VORBenchObjects.h"
#include "VORListValVORIRshParameter_var.h"

#include <absl/container/flat_hash_set.h>
#include <absl/container/inlined_vector.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// The run records how the objects count (VORBENCH_COUNTING) among its context.
const bool kCountingRecorded =
    (benchmark::AddCustomContext("objects_counting", vorbench::Counting()), true);

using List = VORListValVORIRshParameter_var;
using H = VORIRshParameter_var;

// The peers' smart pointer: a copy AddRef's, destruction releases, a move does not count.
// Assignment takes its argument by value, so one operator serves copies and moves.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions)
class Counted {
public:
  Counted() noexcept = default;
  explicit Counted(VORIRshParameter* iObject) noexcept : _Object(iObject) {
    if (_Object) _Object->AddRef();
  }
  Counted(const Counted& iOther) noexcept : Counted(iOther._Object) {}
  Counted(Counted&& iOther) noexcept : _Object(std::exchange(iOther._Object, nullptr)) {}
  Counted& operator=(Counted iOther) noexcept {
    std::swap(_Object, iOther._Object);
    return *this;
  }
  ~Counted() {
    if (_Object) _Object->Release();
  }
  VORIRshParameter* Get() const noexcept { return _Object; }

private:
  VORIRshParameter* _Object = nullptr;
};

using Vector = std::vector<Counted>;
using InlinedVector = absl::InlinedVector<Counted, 1>;

constexpr int kPoolSize = 1'000'000;

// The objects, made once for the whole run.
VORIRshParameter* Object(std::int64_t iIndex) {
  return vorbench::ScatteredParameters(kPoolSize)[static_cast<std::size_t>(iIndex)];
}

// The identity that the lists compare: QueryInterface for CLSID_VORBaseUnknown, reference given
// back at once.
IUnknown* IdentityOf(VORIRshParameter* iObject) {
  if (!iObject) return nullptr;
  void* identity = nullptr;
  iObject->QueryInterface(CLSID_VORBaseUnknown, &identity);
  if (!identity) return nullptr;
  auto* result = static_cast<IUnknown*>(identity);
  result->Release();
  return result;
}

std::vector<H> Handles(std::int64_t iCount, std::int64_t iFrom = 0) {
  std::vector<H> handles;
  handles.reserve(static_cast<std::size_t>(iCount));
  for (std::int64_t i = 0; i < iCount; ++i) handles.emplace_back(Object(iFrom + i));
  return handles;
}
template <class Container>
Container PeerOf(std::int64_t iCount) {
  Container pointers;
  for (std::int64_t i = 0; i < iCount; ++i) pointers.emplace_back(Object(i));
  return pointers;
}
List ListOf(const std::vector<H>& iHandles) {
  List list;
  for (const H& handle : iHandles) list.Append(handle);
  return list;
}

// Appending one element at a time to a new container, then destroying it ----------------------

void OursAppend(benchmark::State& state) {
  const auto handles = Handles(state.range(0));
  for (auto _ : state) {
    List list;
    for (const H& handle : handles) list.Append(handle);
    benchmark::DoNotOptimize(list.Storage());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
template <class Container>
void BaseAppend(benchmark::State& state) {
  const auto pointers = PeerOf<Vector>(state.range(0));
  for (auto _ : state) {
    Container container;
    // NOLINTNEXTLINE(performance-inefficient-vector-operation): grows as our list does
    for (const Counted& pointer : pointers) container.push_back(pointer);
    benchmark::DoNotOptimize(container.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Copying a container, then destroying the copy --------------------------------------------------

void OursCopy(benchmark::State& state) {
  const List source = ListOf(Handles(state.range(0)));
  for (auto _ : state) {
    List copy(source);  // NOLINT(performance-unnecessary-copy-initialization): the copy measured
    benchmark::DoNotOptimize(copy.Storage());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
template <class Container>
void BaseCopy(benchmark::State& state) {
  const auto source = PeerOf<Container>(state.range(0));
  for (auto _ : state) {
    Container copy(source);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Reading every position ------------------------------------------------------------------------

void OursIndexedRead(benchmark::State& state) {
  const List list = ListOf(Handles(state.range(0)));
  for (auto _ : state) {
    // The bound is read where callers read it, in the loop, on both sides.
    std::uintptr_t sum = 0;
    for (int i = 1; i <= list.Size(); ++i) sum += reinterpret_cast<std::uintptr_t>(list[i].Get());
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
template <class Container>
void BaseIndexedRead(benchmark::State& state) {
  const auto container = PeerOf<Container>(state.range(0));
  for (auto _ : state) {
    std::uintptr_t sum = 0;
    for (std::size_t i = 0; i < container.size(); ++i)
      sum += reinterpret_cast<std::uintptr_t>(container[i].Get());
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Removing duplicates: half the elements repeat an earlier one ---------------------------------

std::vector<std::int64_t> HalfRepeats(std::int64_t iCount) {
  std::vector<std::int64_t> order;
  order.reserve(static_cast<std::size_t>(iCount));
  for (std::int64_t i = 0; i < iCount; ++i) order.push_back(i % (iCount / 2));
  std::mt19937 random(7);
  std::shuffle(order.begin(), order.end(), random);
  return order;
}

void OursRemoveDuplicates(benchmark::State& state) {
  List source;
  for (std::int64_t i : HalfRepeats(state.range(0))) source.Append(H(Object(i)));
  for (auto _ : state) {
    state.PauseTiming();
    List list(source);
    state.ResumeTiming();
    benchmark::DoNotOptimize(list.RemoveDuplicates());
    state.PauseTiming();
    list.RemoveAll(VORCollec::ReleaseMemory);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Order-keeping: the first occurrence of each identity stays; empty and anonymous ones stay.
template <class Set>
void BaseRemoveDuplicates(benchmark::State& state) {
  Vector source;
  for (std::int64_t i : HalfRepeats(state.range(0))) source.emplace_back(Object(i));
  for (auto _ : state) {
    state.PauseTiming();
    Vector vector(source);
    state.ResumeTiming();
    Set seen;
    seen.reserve(vector.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < vector.size(); ++i) {
      IUnknown* identity = IdentityOf(vector[i].Get());
      if (identity && !seen.insert(identity).second) continue;
      if (kept != i) vector[kept] = std::move(vector[i]);
      ++kept;
    }
    vector.erase(vector.begin() + static_cast<std::ptrdiff_t>(kept), vector.end());
    benchmark::DoNotOptimize(vector.data());
    state.PauseTiming();
    vector.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Intersecting a first list of range(0) elements with a second of range(1): half the shorter
// list's elements are in both -----------------------------------------------------------------

class IdentityLists : public List {
public:
  using List::GetImplementationList;
};

std::pair<IdentityLists, IdentityLists> Overlapping(std::int64_t iFirst, std::int64_t iSecond) {
  std::pair<IdentityLists, IdentityLists> lists;
  const std::int64_t shared = (std::min)(iFirst, iSecond) / 2;
  for (const H& handle : Handles(iFirst)) lists.first.Append(handle);
  for (const H& handle : Handles(iSecond, iFirst - shared)) lists.second.Append(handle);
  return lists;
}

template <class Intersect>
void RunIntersection(benchmark::State& state, Intersect iIntersect) {
  const auto lists = Overlapping(state.range(0), state.range(1));
  List result;
  for (auto _ : state) {
    iIntersect(lists.first, lists.second, result);
    state.PauseTiming();
    result.RemoveAll(VORCollec::ReleaseMemory);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}

void OursIntersection(benchmark::State& state) {
  RunIntersection(state, [](const List& iFirst, const List& iSecond, List& ioResult) {
    List::Intersection(iFirst, iSecond, ioResult);
  });
}
// The walk that compares every identity of the first list with the second's until one matches.
void BaseIntersectionWalk(benchmark::State& state) {
  RunIntersection(state,
                  [](const IdentityLists& iFirst, const IdentityLists& iSecond, List& ioResult) {
                    const int firstSize = iFirst.Size(), secondSize = iSecond.Size();
                    IUnknown** first = nullptr;
                    IUnknown** second = nullptr;
                    iFirst.GetImplementationList(firstSize, first);
                    iSecond.GetImplementationList(secondSize, second);
                    for (int i = firstSize - 1; i >= 0; --i) {
                      if (std::find(second, second + secondSize, first[i]) != second + secondSize)
                        ioResult.Append(iFirst[i + 1]);
                    }
                    delete[] first;
                    delete[] second;
                  });
}
// A hash set of the second list's identities, then the first list from its last element.
template <class Set>
void BaseIntersectionSet(benchmark::State& state) {
  RunIntersection(state, [](const List& iFirst, const List& iSecond, List& ioResult) {
    Set second;
    second.reserve(static_cast<std::size_t>(iSecond.Size()));
    for (const H& handle : iSecond) second.insert(IdentityOf(handle.Get()));
    for (int i = iFirst.Size(); i >= 1; --i)
      if (second.count(IdentityOf(iFirst[i].Get())) != 0) ioResult.Append(iFirst[i]);
  });
}

constexpr int kSizes[] = {1, 8, 1'000, 1'000'000};

void Sizes(benchmark::internal::Benchmark* iBenchmark) {
  for (int size : kSizes) iBenchmark->Arg(size);
}
void Shapes(benchmark::internal::Benchmark* iBenchmark) {
  iBenchmark->Args({10, 100'000})->Args({100'000, 10})->Args({10'000, 10'000});
}

BENCHMARK(OursAppend)->Name("Ours/Append")->Apply(Sizes);
BENCHMARK(BaseAppend<Vector>)->Name("Base/Append_vector")->Apply(Sizes);
BENCHMARK(BaseAppend<InlinedVector>)->Name("Base/Append_InlinedVector")->Apply(Sizes);
BENCHMARK(OursCopy)->Name("Ours/Copy")->Apply(Sizes);
BENCHMARK(BaseCopy<Vector>)->Name("Base/Copy_vector")->Apply(Sizes);
BENCHMARK(BaseCopy<InlinedVector>)->Name("Base/Copy_InlinedVector")->Apply(Sizes);
BENCHMARK(OursIndexedRead)->Name("Ours/IndexedRead")->Apply(Sizes);
BENCHMARK(BaseIndexedRead<Vector>)->Name("Base/IndexedRead_vector")->Apply(Sizes);
BENCHMARK(BaseIndexedRead<InlinedVector>)->Name("Base/IndexedRead_InlinedVector")->Apply(Sizes);
BENCHMARK(OursRemoveDuplicates)->Name("Ours/RemoveDuplicates")->Arg(100'000);
BENCHMARK(BaseRemoveDuplicates<absl::flat_hash_set<IUnknown*>>)
    ->Name("Base/RemoveDuplicates_flat_hash_set")
    ->Arg(100'000);
BENCHMARK(BaseRemoveDuplicates<std::unordered_set<IUnknown*>>)
    ->Name("Base/RemoveDuplicates_unordered_set")
    ->Arg(100'000);
BENCHMARK(OursIntersection)->Name("Ours/Intersection")->Apply(Shapes);
BENCHMARK(BaseIntersectionWalk)->Name("Base/Intersection_walk")->Apply(Shapes);
BENCHMARK(BaseIntersectionSet<absl::flat_hash_set<IUnknown*>>)
    ->Name("Base/Intersection_flat_hash_set")
    ->Apply(Shapes);
BENCHMARK(BaseIntersectionSet<std::unordered_set<IUnknown*>>)
    ->Name("Base/Intersection_unordered_set")
    ->Apply(Shapes);

}  // namespace
