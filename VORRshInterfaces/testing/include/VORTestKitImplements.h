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

/// Tells the kit that the object over `iSize` bytes at `iBegin`, of class `iClass`, is gone: the
/// objects the kit counts (FakeObject, CountedObject) say so when destroyed. A callback such an
/// object left on a fake event publisher is removed then, and raising its event there fails the
/// test, naming the object's class and the event, instead of calling the object that is gone.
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

/// An object of `T`, a class over the runtime's root (built on VORRshImplements or written by
/// hand), whose references the test counts: AddRef and Release count here instead of in the
/// root, and the object never deletes itself (the test owns it, usually on its stack). A test
/// hands it to the code under test and checks at the end that every reference taken was given
/// back, `EXPECT_EQ(watcher.Refs(), 0)`.
template <class T>
class CountedObject final : public T {
public:
  /// A `T` made from `iArguments`.
  template <class... Arguments>
  explicit CountedObject(Arguments&&... iArguments) : T(std::forward<Arguments>(iArguments)...) {}
  CountedObject(const CountedObject&) = delete;
  CountedObject& operator=(const CountedObject&) = delete;
  /// Tells the kit the object is gone (NoteGone), with its class.
  ~CountedObject() override { NoteGone(this, sizeof(*this), ClassName().c_str()); }
  /// Takes one reference; returns the references held, counting the creator's.
  ULONG STDMETHODCALLTYPE AddRef() override { return _Count.Take(); }
  /// Gives one reference back; never deletes the object.
  ULONG STDMETHODCALLTYPE Release() override { return _Count.GiveBack(); }
  /// References taken and not given back; 0 when everything taken was returned.
  long Refs() const { return _Count.Refs(); }
  /// Number of AddRef calls, including those made by successful queries.
  long AddRefCount() const { return _Count.AddRefCount(); }

private:
  static const std::string& ClassName() {
    static const std::string name = TypeName(typeid(T));
    return name;
  }

  ReferenceCount _Count;
};

}  // namespace vortest

#endif  // VORRSH_CXX17
#endif
