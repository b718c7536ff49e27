/// \file
/// The marks of the framework's inline members that the library also exports.
#ifndef VORRshInlineExport_h
#define VORRshInlineExport_h

/// The marks of an inline member that the library also exports, for modules built from other
/// copies of these declarations; callers built from these declarations keep the inline body.
/// A family of members (the interfaces', the lists', the notifications') has its copies emitted
/// by the units that define it, with default visibility on ELF and in the DLL's export table on
/// Windows (GCC exports an inline member only when the member itself says so; Microsoft's
/// compiler exports those of an exported class anyway): VORRSH_INLINE_EXPORT_EMITTED there. The
/// library's other units mark any copy of theirs VORRSH_INLINE_EXPORT_VISIBLE, default visibility
/// on ELF, so that the linker keeps the export.
#if defined(_MSC_VER) && defined(__clang__) && !defined(VORRSHITF_BUILDING)
// Outside the DLL, clang-cl inlines a member of an imported class only when all it calls is
// imported as well, and the framework's inline members call the handles' inline code, which no DLL
// exports: unforced, each would be a call through the import table, where Visual C++ inlines it.
#  define VORRSH_IMPORTED_INLINE __forceinline
#else
/// The mark of an inline member of an imported class that callers outside the DLL inline.
#  define VORRSH_IMPORTED_INLINE
#endif

#if defined(VORRSHITF_BUILDING) && defined(__GNUC__) && !defined(_WIN32)
#  define VORRSH_INLINE_EXPORT_EMITTED __attribute__((used, visibility("default")))
#  define VORRSH_INLINE_EXPORT_VISIBLE __attribute__((visibility("default")))
#elif defined(VORRSHITF_BUILDING) && defined(__GNUC__)
#  define VORRSH_INLINE_EXPORT_EMITTED __attribute__((used, dllexport))
#  define VORRSH_INLINE_EXPORT_VISIBLE
#elif defined(__GNUC__) && !defined(_WIN32)
#  define VORRSH_INLINE_EXPORT_EMITTED __attribute__((visibility("hidden")))
#  define VORRSH_INLINE_EXPORT_VISIBLE __attribute__((visibility("hidden")))
#else
/// The mark of an exported inline member in the units that emit its copy (outside the library
/// on ELF: hidden, see VORRSH_LOCAL).
#  define VORRSH_INLINE_EXPORT_EMITTED VORRSH_IMPORTED_INLINE
/// The mark of an exported inline member in the library's other units (outside the library on
/// ELF: hidden).
#  define VORRSH_INLINE_EXPORT_VISIBLE VORRSH_IMPORTED_INLINE
#endif

// Outside the library, on ELF, every copy of the framework's inline code is local to the module
// that compiled it, whatever that module's visibility settings (-fvisibility, or inline members
// not hidden, at any optimisation): no module exports a copy, so no module loaded later binds to
// another's, which would keep that one from being unloaded.
#if !defined(VORRSHITF_BUILDING) && defined(__GNUC__) && !defined(_WIN32)
#  define VORRSH_LOCAL __attribute__((visibility("hidden")))
#  define VORRSH_BEGIN_LOCAL _Pragma("GCC visibility push(hidden)")
#  define VORRSH_END_LOCAL _Pragma("GCC visibility pop")
#else
/// The mark of a class of the framework's whose code is all inline (the handles): hidden outside
/// the library on ELF, with whatever is instantiated over it.
#  define VORRSH_LOCAL
/// Opens a run of inline functions of the framework's, hidden outside the library on ELF.
#  define VORRSH_BEGIN_LOCAL
/// Closes a run opened by VORRSH_BEGIN_LOCAL.
#  define VORRSH_END_LOCAL
#endif

/// The mark of the interfaces' exported inline members: emitted by the unit that defines the
/// interfaces (VORRSH_DEFINING_INTERFACES).
#if defined(VORRSH_DEFINING_INTERFACES)
#  define VORRSH_INLINE_EXPORT VORRSH_INLINE_EXPORT_EMITTED
#else
#  define VORRSH_INLINE_EXPORT VORRSH_INLINE_EXPORT_VISIBLE
#endif

#endif
