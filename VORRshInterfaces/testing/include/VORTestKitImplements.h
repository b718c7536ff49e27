/// \file
/// The kit's names for implementing interfaces (the framework's VORRshImplements), and objects
/// whose references a test counts. Needs the framework's headers only.
#ifndef VORTestKitImplements_h
#define VORTestKitImplements_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshInterfaces.h"

namespace vortest {

/// IUnknown's identifier, {00000000-0000-0000-C000-000000000046}.
inline constexpr GUID kIIDUnknown = VORRshIIDUnknown;

/// The framework's discovery of an object implementing interfaces, VORRshImplements, by the
/// kit's name: `class Watcher : public vortest::Implements<VORIRshParameterSubscriber> {...};`.
template <class First, class... Others>
using Implements = VORRshImplements<First, Others...>;

/// An object of `T`, a class over the runtime's root (built on VORRshImplements or written by
/// hand), whose references the test counts: AddRef and Release count here instead of in the
/// root, and the object never deletes itself (the test owns it, usually on its stack). A test
/// hands it to the code under test and checks at the end that every reference taken was given
/// back, `EXPECT_EQ(watcher.Refs(), 0)`.
template <class T>
class CountedObject final : public T {
public:
  using T::T;
  /// Takes one reference; returns the references held, counting the creator's.
  ULONG STDMETHODCALLTYPE AddRef() override {
    ++_AddRefs;
    return static_cast<ULONG>(++_Refs + 1);
  }
  /// Gives one reference back; never deletes the object.
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--_Refs + 1); }
  /// References taken and not given back; 0 when everything taken was returned.
  long Refs() const { return _Refs; }
  /// Number of AddRef calls, including those made by successful queries.
  long AddRefCount() const { return _AddRefs; }

private:
  long _Refs = 0;
  long _AddRefs = 0;
};

}  // namespace vortest

#endif  // VORRSH_CXX17
#endif
