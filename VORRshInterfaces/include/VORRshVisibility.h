/// \file
/// The framework's visibility marks: an inline member that the library exports as well, and the
/// inline code that stays local to each module compiling the framework's headers (the bindings'
/// too, which include this header alone).
#ifndef VORRshVisibility_h
#define VORRshVisibility_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

// Outside the library, on ELF, every copy of the framework's inline code is local to the module
// that compiled it, whatever that module's visibility settings (-fvisibility, or inline members
// not hidden, at any optimisation): no module exports a copy, so no module loaded later binds to
// another's, which would keep that one from being unloaded. The marks go on functions, members
// and variables, not on the classes a module's own types hold (handles, lists, notifications):
// a module's class that holds a handle keeps its visibility and draws no warning. (A class whose
// implicit members would be exported, as the kit binding's record of a subscription, is marked
// whole.)
//
// Inside the library, an inline member that the library exports too (for modules built from other
// copies of the declarations) has its copy emitted by the one unit that defines
// VORRSHITF_EMITS_EXPORTED_INLINES, with default visibility on ELF and in the DLL's export table
// on Windows (GCC exports an inline member only when the member itself says so; Microsoft's
// compiler exports those of an exported class anyway); the library's other units give their
// copies default visibility on ELF, so that the linker keeps the export.
// Outside the DLL, clang-cl inlines a member of an imported class only when all it calls is
// imported as well, and the framework's inline members call the handles' inline code, which no DLL
// exports: unforced, each would be a call through the import table, where Visual C++ inlines it.
// (An inlining mark, not a visibility one: the exported inline members carry it there.)
#  if defined(_MSC_VER) && defined(__clang__) && !defined(VORRSHITF_BUILDING)
#    define VORRSH_IMPORTED_INLINE __forceinline
#  else
/// The mark of an inline member of an imported class that callers outside the DLL inline.
#    define VORRSH_IMPORTED_INLINE
#  endif

#  if defined(VORRSHITF_BUILDING) && defined(__GNUC__)
#    define VORRSH_MODULE_LOCAL
#    if !defined(_WIN32) && defined(VORRSHITF_EMITS_EXPORTED_INLINES)
#      define VORRSH_EXPORTED_INLINE __attribute__((used, visibility("default")))
#    elif !defined(_WIN32)
#      define VORRSH_EXPORTED_INLINE __attribute__((visibility("default")))
#    elif defined(VORRSHITF_EMITS_EXPORTED_INLINES)
#      define VORRSH_EXPORTED_INLINE __attribute__((used, dllexport))
#    else
#      define VORRSH_EXPORTED_INLINE
#    endif
#  elif defined(__GNUC__) && !defined(_WIN32)
#    define VORRSH_MODULE_LOCAL __attribute__((visibility("hidden")))
#    define VORRSH_EXPORTED_INLINE VORRSH_MODULE_LOCAL
#  else
/// Marks an inline function, member or variable of the framework's that each module keeps to
/// itself: hidden outside the library on ELF; nothing elsewhere.
#    define VORRSH_MODULE_LOCAL
/// Marks an inline member that the library exports as well, for modules built from other copies
/// of the declarations; a module's own copy is local to it, as VORRSH_MODULE_LOCAL (and inlined
/// under clang-cl, VORRSH_IMPORTED_INLINE).
#    define VORRSH_EXPORTED_INLINE VORRSH_IMPORTED_INLINE
#  endif

// The names the marks of exported inline members had in 2.0, kept for the sources that wrote
// them.
/// \deprecated The 2.0 name of VORRSH_EXPORTED_INLINE.
#  define VORRSH_INLINE_EXPORT VORRSH_EXPORTED_INLINE
/// \deprecated The 2.0 name of VORRSH_EXPORTED_INLINE in the units that emitted the copies.
#  define VORRSH_INLINE_EXPORT_EMITTED VORRSH_EXPORTED_INLINE
/// \deprecated The 2.0 name of VORRSH_EXPORTED_INLINE in the library's other units.
#  define VORRSH_INLINE_EXPORT_VISIBLE VORRSH_EXPORTED_INLINE
/// \deprecated The 2.0 name of VORRSH_EXPORTED_INLINE on the lists' members.
#  define VORRSH_LIST_INLINE_EXPORT VORRSH_EXPORTED_INLINE
/// \deprecated The 2.0 name of VORRSH_EXPORTED_INLINE on the notifications' members.
#  define VORRSH_NOTIFICATION_INLINE_EXPORT VORRSH_EXPORTED_INLINE

#endif  // VORRSH_CXX17
#endif
