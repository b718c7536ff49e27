// The handle lists against standard containers of a counting smart pointer holding the same
// counted objects: appending, indexed reads, copying, removing duplicates and intersecting.
#include "VORListValVORIRshParameter_var.h"
#include "VORTestKit.h"

#include <absl/container/inlined_vector.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using List = VORListValVORIRshParameter_var;
using H = VORIRshParameter_var;

// A parameter that only counts references; QueryInterface for CLSID_VORBaseUnknown gives
// itself. Its storage belongs to the pool, so the count never deletes it.
class CountedParameter : public vortest::UnimplementedParameter<> {
public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (!VORIsEqualGUID(iid, CLSID_VORBaseUnknown)) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = static_cast<VORBaseUnknown*>(this);
    ++_Refs;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++_Refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --_Refs; }

private:
  ULONG _Refs = 0;
};

// The baseline's smart pointer: a copy AddRef's, destruction releases, a move does not count.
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

// The objects, made once for the whole run.
const std::vector<CountedParameter*>& Pool() {
  static const std::vector<CountedParameter*> pool = [] {
    std::vector<CountedParameter*> objects;
    objects.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i) objects.push_back(new CountedParameter);
    return objects;
  }();
  return pool;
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

std::vector<H> Handles(int iCount) {
  std::vector<H> handles;
  handles.reserve(static_cast<std::size_t>(iCount));
  for (int i = 0; i < iCount; ++i) handles.emplace_back(Pool()[static_cast<std::size_t>(i)]);
  return handles;
}
std::vector<Counted> Pointers(int iCount) {
  std::vector<Counted> pointers;
  pointers.reserve(static_cast<std::size_t>(iCount));
  for (int i = 0; i < iCount; ++i) pointers.emplace_back(Pool()[static_cast<std::size_t>(i)]);
  return pointers;
}
List ListOf(const std::vector<H>& iHandles) {
  List list;
  for (const H& handle : iHandles) list.Append(handle);
  return list;
}

// Appending one handle at a time --------------------------------------------------------------

void OursAppend(benchmark::State& state) {
  const auto handles = Handles(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    List list;
    for (const H& handle : handles) list.Append(handle);
    benchmark::DoNotOptimize(list.Storage());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BaseAppend(benchmark::State& state) {
  const auto pointers = Pointers(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<Counted> vector;
    // NOLINTNEXTLINE(performance-inefficient-vector-operation): grows as our list does
    for (const Counted& pointer : pointers) vector.push_back(pointer);
    benchmark::DoNotOptimize(vector.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BaseAppendInlinedVector(benchmark::State& state) {
  const auto pointers = Pointers(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    absl::InlinedVector<Counted, 1> vector;
    for (const Counted& pointer : pointers) vector.push_back(pointer);
    benchmark::DoNotOptimize(vector.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Indexed reads ---------------------------------------------------------------------------------

void OursIndexedRead(benchmark::State& state) {
  const List list = ListOf(Handles(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::uintptr_t sum = 0;
    for (int p = 1; p <= list.Size(); ++p) sum += reinterpret_cast<std::uintptr_t>(list[p].Get());
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
template <class Vector>
void BaseIndexedReadOf(benchmark::State& state) {
  const auto pointers = Pointers(static_cast<int>(state.range(0)));
  const Vector vector(pointers.begin(), pointers.end());
  for (auto _ : state) {
    std::uintptr_t sum = 0;
    for (std::size_t i = 0; i < vector.size(); ++i)
      sum += reinterpret_cast<std::uintptr_t>(vector[i].Get());
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Copying the whole list ----------------------------------------------------------------------

void OursCopy(benchmark::State& state) {
  const List list = ListOf(Handles(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is measured
    const List copy(list);
    benchmark::DoNotOptimize(copy.Storage());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
template <class Vector>
void BaseCopyOf(benchmark::State& state) {
  const auto pointers = Pointers(static_cast<int>(state.range(0)));
  const Vector vector(pointers.begin(), pointers.end());
  for (auto _ : state) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is measured
    const Vector copy(vector);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Removing duplicates: half the elements repeat an earlier one ---------------------------------

std::vector<int> HalfRepeats(int iCount) {
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(iCount));
  for (int i = 0; i < iCount; ++i) order.push_back(i % (iCount / 2));
  std::mt19937 random(7);
  std::shuffle(order.begin(), order.end(), random);
  return order;
}

void OursRemoveDuplicates(benchmark::State& state) {
  List source;
  for (int i : HalfRepeats(static_cast<int>(state.range(0))))
    source.Append(H(Pool()[static_cast<std::size_t>(i)]));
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
void BaseRemoveDuplicates(benchmark::State& state) {
  std::vector<Counted> source;
  for (int i : HalfRepeats(static_cast<int>(state.range(0))))
    source.emplace_back(Pool()[static_cast<std::size_t>(i)]);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Counted> vector(source);
    state.ResumeTiming();
    // Order-keeping: the first occurrence of each identity stays; empty and anonymous stay.
    std::unordered_set<IUnknown*> seen;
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

// Intersecting two lists that share half their elements ---------------------------------------

class IdentityLists : public List {
public:
  using List::GetImplementationList;
};

std::pair<IdentityLists, IdentityLists> Overlapping(int iCount) {
  std::pair<IdentityLists, IdentityLists> lists;
  const auto half = static_cast<std::size_t>(iCount / 2);
  for (int i = 0; i < iCount; ++i) {
    lists.first.Append(H(Pool()[static_cast<std::size_t>(i)]));
    lists.second.Append(H(Pool()[static_cast<std::size_t>(i) + half]));
  }
  return lists;
}

void OursIntersection(benchmark::State& state) {
  const auto lists = Overlapping(static_cast<int>(state.range(0)));
  List result;
  for (auto _ : state) {
    List::Intersection(lists.first, lists.second, result);
    state.PauseTiming();
    result.RemoveAll(VORCollec::KeepMemory);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The walk that compares every identity of the first list with every one of the second.
void BaseIntersection(benchmark::State& state) {
  const auto lists = Overlapping(static_cast<int>(state.range(0)));
  List result;
  for (auto _ : state) {
    const int firstSize = lists.first.Size(), secondSize = lists.second.Size();
    IUnknown** first = nullptr;
    IUnknown** second = nullptr;
    lists.first.GetImplementationList(firstSize, first);
    lists.second.GetImplementationList(secondSize, second);
    for (int i = firstSize - 1; i >= 0; --i) {
      for (int j = 0; j < secondSize; ++j) {
        if (first[i] == second[j]) {
          result.Append(lists.first[i + 1]);
          break;
        }
      }
    }
    delete[] first;
    delete[] second;
    state.PauseTiming();
    result.RemoveAll(VORCollec::KeepMemory);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr int kMillion = 1'000'000;

BENCHMARK(OursAppend)->Name("Ours/Append")->Arg(kMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BaseAppend)->Name("Base/Append")->Arg(kMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(OursAppend)
    ->Name("Ours/AppendInlinedVector")
    ->Arg(kMillion)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BaseAppendInlinedVector)
    ->Name("Base/AppendInlinedVector")
    ->Arg(kMillion)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(OursIndexedRead)->Name("Ours/IndexedRead")->Arg(kMillion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BaseIndexedReadOf<std::vector<Counted>>)
    ->Name("Base/IndexedRead")
    ->Arg(kMillion)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(OursIndexedRead)
    ->Name("Ours/IndexedReadInlinedVector")
    ->Arg(kMillion)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BaseIndexedReadOf<absl::InlinedVector<Counted, 1>>)
    ->Name("Base/IndexedReadInlinedVector")
    ->Arg(kMillion)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(OursCopy)->Name("Ours/Copy")->Arg(kMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BaseCopyOf<std::vector<Counted>>)
    ->Name("Base/Copy")
    ->Arg(kMillion)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OursCopy)->Name("Ours/CopyInlinedVector")->Arg(kMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BaseCopyOf<absl::InlinedVector<Counted, 1>>)
    ->Name("Base/CopyInlinedVector")
    ->Arg(kMillion)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(OursRemoveDuplicates)
    ->Name("Ours/RemoveDuplicates")
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BaseRemoveDuplicates)
    ->Name("Base/RemoveDuplicates")
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(OursIntersection)->Name("Ours/Intersection")->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BaseIntersection)->Name("Base/Intersection")->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
