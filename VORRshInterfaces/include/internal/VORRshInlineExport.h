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
#if defined(VORRSHITF_BUILDING) && defined(__GNUC__) && !defined(_WIN32)
#  define VORRSH_INLINE_EXPORT_EMITTED __attribute__((used, visibility("default")))
#  define VORRSH_INLINE_EXPORT_VISIBLE __attribute__((visibility("default")))
#elif defined(VORRSHITF_BUILDING) && defined(__GNUC__)
#  define VORRSH_INLINE_EXPORT_EMITTED __attribute__((used, dllexport))
#  define VORRSH_INLINE_EXPORT_VISIBLE
#else
/// The mark of an exported inline member in the units that emit its copy (none outside the
/// library).
#  define VORRSH_INLINE_EXPORT_EMITTED
/// The mark of an exported inline member in the library's other units (none outside it).
#  define VORRSH_INLINE_EXPORT_VISIBLE
#endif

/// The mark of the interfaces' exported inline members: emitted by the unit that defines the
/// interfaces (VORRSH_DEFINING_INTERFACES).
#if defined(VORRSH_DEFINING_INTERFACES)
#  define VORRSH_INLINE_EXPORT VORRSH_INLINE_EXPORT_EMITTED
#else
#  define VORRSH_INLINE_EXPORT VORRSH_INLINE_EXPORT_VISIBLE
#endif

#endif
