// Handles, class descriptors and notifications against what a module author would otherwise
// write: a ComPtr-style smart pointer (inline counting, a cast by QueryInterface) over the same
// counted object (in a module of its own), a function-local static for a descriptor, the
// descriptor plus one call of the runtime's accessor for the class identity, and a counted
// struct with the same fields for a notification.
//
// Ours/<case> stands beside Base/<case>_<peer>.
#include "VORBenchObjects.h"
#include "VORIRshParameter.h"
#include "VORIRshParameterPrivate.h"
#include "VORRshModelNotificationParameterScalar3Changed.h"
#include "VORRshModelNotificationParameterScalar4Changed.h"
#include "VORRshModelNotificationParameterTextChanged.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace {

// The run records how the objects count (VORBENCH_COUNTING) among its context.
const bool kCountingRecorded =
    (benchmark::AddCustomContext("objects_counting", vorbench::Counting()), true);

using H = VORIRshParameter_var;
using PrivateH = VORIRshParameterPrivate_var;

// The peer: a 30-line ComPtr-style smart pointer. A copy AddRef's, destruction releases, a move
// does not count; As<Other>() casts by QueryInterface.
template <class Itf>
class ComPtr {
public:
  ComPtr() noexcept = default;
  ComPtr(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): as the handle's
  explicit ComPtr(Itf* iObject) noexcept : _Object(iObject) {
    if (_Object) _Object->AddRef();
  }
  ComPtr(const ComPtr& iOther) noexcept : ComPtr(iOther._Object) {}
  ComPtr(ComPtr&& iOther) noexcept : _Object(std::exchange(iOther._Object, nullptr)) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): AddRef comes before Release.
  ComPtr& operator=(const ComPtr& iOther) noexcept {
    if (iOther._Object) iOther._Object->AddRef();
    Itf* former = std::exchange(_Object, iOther._Object);
    if (former) former->Release();
    return *this;
  }
  ComPtr& operator=(ComPtr&& iOther) noexcept {
    std::swap(_Object, iOther._Object);
    return *this;
  }
  ~ComPtr() {
    if (_Object) _Object->Release();
  }
  Itf* Get() const noexcept { return _Object; }
  // The object's implementation of `Other`, found by QueryInterface (one reference), or empty.
  template <class Other>
  ComPtr<Other> As(const GUID& iIID) const noexcept {
    ComPtr<Other> result;
    void* out = nullptr;
    if (_Object && _Object->QueryInterface(iIID, &out) >= 0)
      result._Object = static_cast<Other*>(out);
    return result;
  }
  friend bool operator==(const ComPtr& iLeft, const ComPtr& iRight) noexcept {
    return iLeft._Object == iRight._Object;
  }

private:
  template <class>
  friend class ComPtr;
  Itf* _Object = nullptr;
};

VORIRshParameter* Object() { return vorbench::TwoInterfaceParameter(); }
// A second object, for assignments between two different ones.
VORIRshParameter* OtherObject() { return vorbench::ScatteredParameters(1)[0]; }

// Empty handles: the default constructor and the one from nullptr -------------------------------

void OursEmptyDefault(benchmark::State& state) {
  for (auto _ : state) {
    H handle;
    benchmark::DoNotOptimize(handle);
  }
}
void BaseEmptyDefault(benchmark::State& state) {
  for (auto _ : state) {
    ComPtr<VORIRshParameter> pointer;
    benchmark::DoNotOptimize(pointer);
  }
}
void OursEmptyNull(benchmark::State& state) {
  for (auto _ : state) {
    H handle(nullptr);
    benchmark::DoNotOptimize(handle);
  }
}
void BaseEmptyNull(benchmark::State& state) {
  for (auto _ : state) {
    ComPtr<VORIRshParameter> pointer(nullptr);
    benchmark::DoNotOptimize(pointer);
  }
}

// A handle on a pointer of its own interface, and a cast from another interface's handle --------

void OursOwnType(benchmark::State& state) {
  VORIRshParameter* object = Object();
  for (auto _ : state) {
    benchmark::DoNotOptimize(object);
    H handle(object);
    benchmark::DoNotOptimize(handle);
  }
}
void BaseOwnType(benchmark::State& state) {
  VORIRshParameter* object = Object();
  for (auto _ : state) {
    benchmark::DoNotOptimize(object);
    ComPtr<VORIRshParameter> pointer(object);
    benchmark::DoNotOptimize(pointer);
  }
}
void OursCast(benchmark::State& state) {
  const H source(Object());
  for (auto _ : state) {
    PrivateH handle(source);
    benchmark::DoNotOptimize(handle);
  }
}
void BaseCast(benchmark::State& state) {
  const ComPtr<VORIRshParameter> source(Object());
  for (auto _ : state) {
    auto pointer = source.As<VORIRshParameterPrivate>(IID_VORIRshParameterPrivate);
    benchmark::DoNotOptimize(pointer);
  }
}
// The runtime's own handle cast: a bare runtime handle that casts with the runtime's CastTo, the
// call every handle of this object model makes for a cast. What the framework's cast costs above
// it is the framework's; what this costs above the ComPtr is the runtime's.
class RuntimeCastHandle : public VORBaseUnknown_var {
public:
  explicit RuntimeCastHandle(IUnknown* iObject) : VORBaseUnknown_var(VORRshDetail::kEmpty) {
    CastTo(iObject, IID_VORIRshParameterPrivate);
  }
};
void BaseCastRuntime(benchmark::State& state) {
  const H source(Object());
  for (auto _ : state) {
    RuntimeCastHandle handle(source.Get());
    benchmark::DoNotOptimize(handle);
  }
}

// Copying, assigning, comparing and hashing handles ----------------------------------------------

void OursCopy(benchmark::State& state) {
  const H source(Object());
  for (auto _ : state) {
    H copy(source);  // NOLINT(performance-unnecessary-copy-initialization): the copy measured
    benchmark::DoNotOptimize(copy);
  }
}
void BaseCopy(benchmark::State& state) {
  const ComPtr<VORIRshParameter> source(Object());
  for (auto _ : state) {
    ComPtr<VORIRshParameter> copy(source);  // NOLINT(performance-unnecessary-copy-initialization)
    benchmark::DoNotOptimize(copy);
  }
}
// Two assignments a round, so that the target holds what it held before.
void OursAssignment(benchmark::State& state) {
  const H first(Object()), second(OtherObject());
  H target(first);
  for (auto _ : state) {
    target = second;
    benchmark::DoNotOptimize(target);
    target = first;
    benchmark::DoNotOptimize(target);
  }
}
void BaseAssignment(benchmark::State& state) {
  const ComPtr<VORIRshParameter> first(Object()), second(OtherObject());
  ComPtr<VORIRshParameter> target(first);
  for (auto _ : state) {
    target = second;
    benchmark::DoNotOptimize(target);
    target = first;
    benchmark::DoNotOptimize(target);
  }
}
void OursEqual(benchmark::State& state) {
  H left(Object()), right(OtherObject());
  for (auto _ : state) {
    benchmark::DoNotOptimize(left);
    benchmark::DoNotOptimize(right);
    benchmark::DoNotOptimize(left == right);
  }
}
void BaseEqual(benchmark::State& state) {
  ComPtr<VORIRshParameter> left(Object()), right(OtherObject());
  for (auto _ : state) {
    benchmark::DoNotOptimize(left);
    benchmark::DoNotOptimize(right);
    benchmark::DoNotOptimize(left == right);
  }
}
void OursHash(benchmark::State& state) {
  H handle(Object());
  for (auto _ : state) {
    benchmark::DoNotOptimize(handle);
    benchmark::DoNotOptimize(std::hash<H>()(handle));
  }
}
void BaseHash(benchmark::State& state) {
  ComPtr<VORIRshParameter> pointer(Object());
  for (auto _ : state) {
    benchmark::DoNotOptimize(pointer);
    benchmark::DoNotOptimize(std::hash<const void*>()(pointer.Get()));
  }
}

// Destroying handles that hold a reference: a batch made outside the timing --------------------

// The batch is large and timed by hand around its destruction alone, so that neither a pause and
// resume of the benchmark's timer (some 0.6 us on Linux, 40 us of CPU time under Wine) nor a read
// of the clock (some 20 ns) weighs on the figure.
constexpr std::size_t kBatch = 4096;

template <class Pointer>
void RunDestroy(benchmark::State& state) {
  struct alignas(Pointer) Slot {
    std::array<unsigned char, sizeof(Pointer)> bytes;
  };
  std::unique_ptr<Slot[]> slots(new Slot[kBatch]);
  auto* pointers = reinterpret_cast<Pointer*>(slots.get());
  VORIRshParameter* object = Object();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kBatch; ++i) new (&pointers[i]) Pointer(object);
    benchmark::ClobberMemory();
    const auto start = std::chrono::steady_clock::now();
    std::destroy_n(pointers, kBatch);
    benchmark::ClobberMemory();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBatch));
}
void OursDestroy(benchmark::State& state) { RunDestroy<H>(state); }
void BaseDestroy(benchmark::State& state) { RunDestroy<ComPtr<VORIRshParameter>>(state); }

// The class descriptor and the class identity ----------------------------------------------------

// The peer's descriptor: a function-local static, made on the first call.
VORMetaClass* StaticDescriptor() {
  static VORMetaClass* const descriptor = VORIRshParameter::MetaObject();
  return descriptor;
}

void OursMetaObject(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(VORIRshParameter::MetaObject());
}
void BaseMetaObject(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StaticDescriptor());
}
void OursClassId(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(&VORIRshParameter::ClassId());
}
// The descriptor, then the one call of the runtime's accessor.
void BaseClassId(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(&VORIRshParameter::MetaObject()->GetClassId());
}
void OursClassName(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(VORIRshParameter::ClassName());
}
void BaseClassName(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(VORIRshParameter::MetaObject()->GetName());
}

// A value-change notification: made, every field read, released --------------------------------

// The peer: a counted object with the same eight fields, deleted by its last Release. It counts
// as the object model does (atomically: objects are shared between threads).
class CountedScalar4 {
public:
  CountedScalar4(const float& iPreviousX, const float& iPreviousY, const float& iPreviousZ,
                 const float& iPreviousW, const float& iNextX, const float& iNextY,
                 const float& iNextZ, const float& iNextW)
      : _Values{iPreviousX, iPreviousY, iPreviousZ, iPreviousW, iNextX, iNextY, iNextZ, iNextW} {}
  CountedScalar4(const CountedScalar4&) = delete;
  CountedScalar4& operator=(const CountedScalar4&) = delete;
  virtual ~CountedScalar4() = default;
  void AddRef() noexcept { _Refs.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept {
    if (_Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  float GetPreviousX() const noexcept { return _Values[0]; }
  float GetPreviousY() const noexcept { return _Values[1]; }
  float GetPreviousZ() const noexcept { return _Values[2]; }
  float GetPreviousW() const noexcept { return _Values[3]; }
  float GetNextX() const noexcept { return _Values[4]; }
  float GetNextY() const noexcept { return _Values[5]; }
  float GetNextZ() const noexcept { return _Values[6]; }
  float GetNextW() const noexcept { return _Values[7]; }

private:
  std::atomic<unsigned long> _Refs{1};
  std::array<float, 8> _Values;
};

template <class Notification>
void RunNotification(benchmark::State& state) {
  std::array<float, 8> values{1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F, 7.0F, 8.0F};
  for (auto _ : state) {
    benchmark::DoNotOptimize(values);
    auto* notification = new Notification(values[0], values[1], values[2], values[3], values[4],
                                          values[5], values[6], values[7]);
    float sum = notification->GetPreviousX() + notification->GetPreviousY() +
                notification->GetPreviousZ() + notification->GetPreviousW() +
                notification->GetNextX() + notification->GetNextY() + notification->GetNextZ() +
                notification->GetNextW();
    benchmark::DoNotOptimize(sum);
    notification->Release();
  }
}
void OursNotification(benchmark::State& state) {
  RunNotification<VORRshModelNotificationParameterScalar4Changed>(state);
}
void BaseNotification(benchmark::State& state) { RunNotification<CountedScalar4>(state); }

// The three-component value: made, its six fields read, released. The peer is the counted
// struct's pattern with six fields.
class CountedScalar3 {
public:
  CountedScalar3(const float& iPreviousX, const float& iPreviousY, const float& iPreviousZ,
                 const float& iNextX, const float& iNextY, const float& iNextZ)
      : _Values{iPreviousX, iPreviousY, iPreviousZ, iNextX, iNextY, iNextZ} {}
  CountedScalar3(const CountedScalar3&) = delete;
  CountedScalar3& operator=(const CountedScalar3&) = delete;
  virtual ~CountedScalar3() = default;
  void AddRef() noexcept { _Refs.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept {
    if (_Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  float GetPreviousX() const noexcept { return _Values[0]; }
  float GetPreviousY() const noexcept { return _Values[1]; }
  float GetPreviousZ() const noexcept { return _Values[2]; }
  float GetNextX() const noexcept { return _Values[3]; }
  float GetNextY() const noexcept { return _Values[4]; }
  float GetNextZ() const noexcept { return _Values[5]; }

private:
  std::atomic<unsigned long> _Refs{1};
  std::array<float, 6> _Values;
};

template <class Notification>
void RunNotification3(benchmark::State& state) {
  std::array<float, 6> values{1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F};
  for (auto _ : state) {
    benchmark::DoNotOptimize(values);
    auto* notification =
        new Notification(values[0], values[1], values[2], values[3], values[4], values[5]);
    float sum = notification->GetPreviousX() + notification->GetPreviousY() +
                notification->GetPreviousZ() + notification->GetNextX() + notification->GetNextY() +
                notification->GetNextZ();
    benchmark::DoNotOptimize(sum);
    notification->Release();
  }
}
void OursNotificationScalar3(benchmark::State& state) {
  RunNotification3<VORRshModelNotificationParameterScalar3Changed>(state);
}
void BaseNotificationScalar3(benchmark::State& state) { RunNotification3<CountedScalar3>(state); }

// The text value: made from two texts (each copied in), both read back (each a copy), released.
// The texts are a material's names, longer than a short-string buffer. The peer holds
// std::u16string fields and hands back copies, as the notification's getters do.
class CountedText {
public:
  CountedText(const std::u16string& iPrevious, const std::u16string& iNext)
      : _Previous(iPrevious), _Next(iNext) {}
  CountedText(const CountedText&) = delete;
  CountedText& operator=(const CountedText&) = delete;
  virtual ~CountedText() = default;
  void AddRef() noexcept { _Refs.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept {
    if (_Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  std::u16string GetPrevious() const { return _Previous; }
  std::u16string GetNext() const { return _Next; }

private:
  std::atomic<unsigned long> _Refs{1};
  std::u16string _Previous, _Next;
};

constexpr const char16_t* kPreviousText = u"Brushed aluminium, satin finish";
constexpr const char16_t* kNextText = u"Brushed aluminium, mirror finish";

void OursNotificationText(benchmark::State& state) {
  const VORUnicodeString previous(kPreviousText), next(kNextText);
  for (auto _ : state) {
    benchmark::DoNotOptimize(&previous);
    auto* notification = new VORRshModelNotificationParameterTextChanged(previous, next);
    const VORUnicodeString readPrevious = notification->GetPrevious();
    const VORUnicodeString readNext = notification->GetNext();
    benchmark::DoNotOptimize(readPrevious.ConvertToChar16());
    benchmark::DoNotOptimize(readNext.ConvertToChar16());
    notification->Release();
  }
}
void BaseNotificationText(benchmark::State& state) {
  const std::u16string previous(kPreviousText), next(kNextText);
  for (auto _ : state) {
    benchmark::DoNotOptimize(&previous);
    auto* notification = new CountedText(previous, next);
    const std::u16string readPrevious = notification->GetPrevious();
    const std::u16string readNext = notification->GetNext();
    benchmark::DoNotOptimize(readPrevious.data());
    benchmark::DoNotOptimize(readNext.data());
    notification->Release();
  }
}

BENCHMARK(OursEmptyDefault)->Name("Ours/EmptyDefault");
BENCHMARK(BaseEmptyDefault)->Name("Base/EmptyDefault_ComPtr");
BENCHMARK(OursEmptyNull)->Name("Ours/EmptyNull");
BENCHMARK(BaseEmptyNull)->Name("Base/EmptyNull_ComPtr");
BENCHMARK(OursOwnType)->Name("Ours/OwnType");
BENCHMARK(BaseOwnType)->Name("Base/OwnType_ComPtr");
BENCHMARK(OursCast)->Name("Ours/Cast");
BENCHMARK(BaseCast)->Name("Base/Cast_ComPtr");
BENCHMARK(BaseCastRuntime)->Name("Base/Cast_RuntimeHandle");
BENCHMARK(OursCopy)->Name("Ours/Copy");
BENCHMARK(BaseCopy)->Name("Base/Copy_ComPtr");
BENCHMARK(OursAssignment)->Name("Ours/Assignment");
BENCHMARK(BaseAssignment)->Name("Base/Assignment_ComPtr");
BENCHMARK(OursEqual)->Name("Ours/Equal");
BENCHMARK(BaseEqual)->Name("Base/Equal_ComPtr");
BENCHMARK(OursHash)->Name("Ours/Hash");
BENCHMARK(BaseHash)->Name("Base/Hash_ComPtr");
BENCHMARK(OursDestroy)->Name("Ours/Destroy")->UseManualTime();
BENCHMARK(BaseDestroy)->Name("Base/Destroy_ComPtr")->UseManualTime();
BENCHMARK(OursMetaObject)->Name("Ours/MetaObject");
BENCHMARK(BaseMetaObject)->Name("Base/MetaObject_static");
BENCHMARK(OursClassId)->Name("Ours/ClassId");
BENCHMARK(BaseClassId)->Name("Base/ClassId_MetaObjectAccessor");
BENCHMARK(OursClassName)->Name("Ours/ClassName");
BENCHMARK(BaseClassName)->Name("Base/ClassName_MetaObjectAccessor");
BENCHMARK(OursNotification)->Name("Ours/Notification");
BENCHMARK(BaseNotification)->Name("Base/Notification_CountedStruct");
BENCHMARK(OursNotificationScalar3)->Name("Ours/NotificationScalar3");
BENCHMARK(BaseNotificationScalar3)->Name("Base/NotificationScalar3_CountedStruct");
BENCHMARK(OursNotificationText)->Name("Ours/NotificationText");
BENCHMARK(BaseNotificationText)->Name("Base/NotificationText_CountedStruct");

}  // namespace
