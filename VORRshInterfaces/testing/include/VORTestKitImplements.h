/// \file
/// The kit's names for implementing interfaces (the framework's VORRshImplements), and objects
/// whose references a test counts.
#ifndef VORTestKitImplements_h
#define VORTestKitImplements_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshInterfaces.h"

#  include <cstddef>
#  include <string>
#  include <typeinfo>
#  include <utility>

namespace vortest {

/// IUnknown's identifier, {00000000-0000-0000-C000-000000000046}.
inline constexpr GUID kIIDUnknown = VORRshIIDUnknown;

/// The framework's discovery of an object implementing interfaces, VORRshImplements, by the
/// kit's name: `class Watcher : public vortest::Implements<VORIRshParameterSubscriber> {...};`.
template <class First, class... Others>
using Implements = VORRshImplements<First, Others...>;

/// Tells the kit that the object over `iSize` bytes at `iBegin`, of class `iClass`, is gone: every
/// object the kit counts (FakeObject, CountedObject, the mocks) says so when destroyed, through
/// their shared base, KitCounted. A callback such an object left on a fake event publisher is
/// removed then, and raising its event there fails the test, naming the object's class and the
/// event, instead of calling the object that is gone. Thread-safe: the handlers are called under
/// the lock that WatchGone and UnwatchGone take, so a watcher is never told after UnwatchGone
/// returns; a handler must not call either.
void NoteGone(const void* iBegin, std::size_t iSize, const char* iClass);
/// What is told of an object that goes: the watcher given to WatchGone, the object's bytes and
/// its class.
using GoneHandler = void (*)(void* iWatcher, const char* iBegin, std::size_t iSize,
                             const char* iClass);
/// Has `iHandler` called with `iWatcher` for every object NoteGone is told of, until UnwatchGone.
void WatchGone(void* iWatcher, GoneHandler iHandler);
/// Stops telling `iWatcher` of the objects that go.
void UnwatchGone(void* iWatcher);
/// The readable name of a type ("VORUnicodeString").
std::string TypeName(const std::type_info& iType);

/// The references a test object counts instead of its root, which the kit's counted objects and
/// mocks share: it never deletes anything.
class ReferenceCount {
public:
  /// Takes one reference; returns the references held, counting the creator's.
  ULONG Take() noexcept {
    ++_AddRefs;
    return static_cast<ULONG>(++_Refs + 1);
  }
  /// Gives one reference back; returns the references held, counting the creator's.
  ULONG GiveBack() noexcept { return static_cast<ULONG>(--_Refs + 1); }
  /// References taken and not given back; 0 when everything taken was returned.
  long Refs() const noexcept { return _Refs; }
  /// Number of references taken (AddRef calls, including those made by successful queries).
  long AddRefCount() const noexcept { return _AddRefs; }

private:
  long _Refs = 0;
  long _AddRefs = 0;
};

/// What every object the kit counts shares (FakeObject, CountedObject, the mocks, each part of a
/// mock of several interfaces): the references taken on it and given back, the queries it
/// answered, and the notice that it is gone (NoteGone), given by this base when the object goes
/// for the extent and class its own class gave (Extent). A mock of several interfaces holds it
/// once, as a virtual base, so that every part reports the one count. Never deletes anything.
class KitCounted {
public:
  KitCounted(const KitCounted&) = delete;
  KitCounted& operator=(const KitCounted&) = delete;
  /// References taken and not given back; 0 when everything taken was returned.
  long Refs() const noexcept { return _Count.Refs(); }
  /// Number of references taken (AddRef calls, including those made by successful queries).
  long AddRefCount() const noexcept { return _Count.AddRefCount(); }
  /// Number of QueryInterface calls (by identifier) answered.
  long QueryCount() const noexcept { return _Queries; }

protected:
  KitCounted() = default;
  /// Tells the kit the object is gone (NoteGone), with the extent and class last given.
  ~KitCounted();
  /// Takes one reference; returns the references held, counting the creator's.
  ULONG TakeReference() noexcept { return _Count.Take(); }
  /// Gives one reference back; returns the references held, counting the creator's.
  ULONG GiveReferenceBack() noexcept { return _Count.GiveBack(); }
  /// Counts one QueryInterface call.
  void CountQuery() noexcept { ++_Queries; }
  /// The object the kit is told of when this one goes: `iSize` bytes at `iBegin`, which hold
  /// every interface pointer of the object, of class `iClass` (a text that outlives the object).
  /// The most derived class gives it last, in its constructor.
  void Extent(const void* iBegin, std::size_t iSize, const char* iClass) noexcept {
    _Begin = iBegin;
    _Size = iSize;
    _Class = iClass;
  }

private:
  ReferenceCount _Count;
  long _Queries = 0;
  const void* _Begin = nullptr;
  std::size_t _Size = 0;
  const char* _Class = nullptr;
};

/// The readable name of `T`, made once: a text that lives as long as the program.
template <class T>
const char* TypeNameOf() {
  static const std::string name = TypeName(typeid(T));
  return name.c_str();
}

/// An object of `T`, a class over the runtime's root (built on VORRshImplements or written by
/// hand), whose references the test counts: AddRef and Release count here (KitCounted) instead of
/// in the root, and the object never deletes itself (the test owns it, usually on its stack). A
/// test hands it to the code under test and checks at the end that every reference taken was
/// given back, `EXPECT_EQ(watcher.Refs(), 0)`.
template <class T>
class CountedObject final : public T, public KitCounted {
public:
  /// A `T` made from `iArguments`.
  template <class... Arguments>
  explicit CountedObject(Arguments&&... iArguments) : T(std::forward<Arguments>(iArguments)...) {
    Extent(this, sizeof(*this), TypeNameOf<T>());
  }
  CountedObject(const CountedObject&) = delete;
  CountedObject& operator=(const CountedObject&) = delete;
  /// Tells the kit the object is gone (KitCounted), with its class.
  ~CountedObject() override = default;
  using T::QueryInterface;
  /// `T`'s answer, counted.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    CountQuery();
    return T::QueryInterface(iid, ppv);
  }
  /// Takes one reference; returns the references held, counting the creator's.
  ULONG STDMETHODCALLTYPE AddRef() override { return TakeReference(); }
  /// Gives one reference back; never deletes the object.
  ULONG STDMETHODCALLTYPE Release() override { return GiveReferenceBack(); }
  using KitCounted::AddRefCount;
  using KitCounted::QueryCount;
  using KitCounted::Refs;
};

}  // namespace vortest

#endif  // VORRSH_CXX17
#endif
