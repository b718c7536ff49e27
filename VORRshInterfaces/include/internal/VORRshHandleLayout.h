/// \file
/// The layout of the runtime's handle, through which the framework's handles read and write the
/// pointer they hold.
#ifndef VORRshHandleLayout_h
#define VORRshHandleLayout_h

#include "VORRshRuntimeBinding.h"
#include "VORRshVisibility.h"

#include <cstring>
#include <type_traits>

namespace VORRshDetail {
// A handle of the runtime is one pointer, the object it holds (or null); the framework's handles
// read and write it by that layout, never by a member name of the runtime's. So it is exactly one
// pointer of size and alignment, of standard layout (the pointer at its start), and has no table
// of virtual operations, whose pointer would be read in its place. The pointer is a
// VORBaseUnknown*: the handle lists read and write their elements as VORBaseUnknown* slots, so a
// member of another pointer type (IUnknown*, void*) would be accessed through a type it does not
// have, which compilers that tell pointer types apart for aliasing may miscompile.
static_assert(sizeof(VORBaseUnknown_var) == sizeof(void*),
              "the runtime's VORBaseUnknown_var must be exactly one pointer");
static_assert(alignof(VORBaseUnknown_var) == alignof(VORBaseUnknown*),
              "the runtime's VORBaseUnknown_var must have a pointer's alignment");
static_assert(std::is_standard_layout_v<VORBaseUnknown_var>,
              "the runtime's VORBaseUnknown_var must be of standard layout, its pointer first");
static_assert(!std::is_polymorphic_v<VORBaseUnknown_var>,
              "the runtime's VORBaseUnknown_var must have no virtual operations");

/// The pointer `iHandle` holds, read by its layout; no reference is taken.
VORRSH_MODULE_LOCAL inline VORBaseUnknown* HeldPointer(const VORBaseUnknown_var& iHandle) noexcept {
  VORBaseUnknown* held = nullptr;
  std::memcpy(static_cast<void*>(&held), static_cast<const void*>(&iHandle), sizeof(void*));
  return held;
}

/// Overwrites the pointer `ioHandle` holds, by its layout: no reference is taken on `iHeld` and
/// none is given back on the former pointer (the caller accounts for both).
VORRSH_MODULE_LOCAL inline void SetHeldPointer(VORBaseUnknown_var& ioHandle,
                                               VORBaseUnknown* iHeld) noexcept {
  std::memcpy(static_cast<void*>(&ioHandle), static_cast<const void*>(&iHeld), sizeof(void*));
}

/// An empty runtime handle: built from a null root pointer, which takes no reference.
VORRSH_MODULE_LOCAL inline constexpr VORBaseUnknown* kEmpty = nullptr;

/// The cast into the empty handle `ioHandle` that a runtime promising it is the object's query
/// alone (VORRshRuntime::kCastIntoEmptyHandleIsQuery) makes: the handle holds what `iObject`'s
/// QueryInterface for `iIID` answered, with the reference the query gave, or nothing when
/// `iObject` is null or the query fails, whatever a failing query wrote.
VORRSH_MODULE_LOCAL inline void QueryIntoEmptyHandle(VORBaseUnknown_var& ioHandle,
                                                     IUnknown* iObject, const GUID& iIID) noexcept {
  void* answer = nullptr;
  if (iObject && iObject->QueryInterface(iIID, &answer) >= 0)
    SetHeldPointer(ioHandle, static_cast<VORBaseUnknown*>(answer));
}
}  // namespace VORRshDetail

namespace VORRshRuntime {
/// What the framework assumes of a runtime whose binding says nothing of a promise the binding
/// may make. The framework reads these names qualified (VORRshRuntime::kName), which finds the
/// binding's own definition in VORRshRuntime first, and these only where there is none.
namespace BindingDefaults {
/// The runtime's cast into an empty handle may do more than the object's query: the handles
/// cast through the runtime's CastTo.
VORRSH_MODULE_LOCAL inline constexpr bool kCastIntoEmptyHandleIsQuery = false;
}  // namespace BindingDefaults
using namespace BindingDefaults;
}  // namespace VORRshRuntime

#endif
