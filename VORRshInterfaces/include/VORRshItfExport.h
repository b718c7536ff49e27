/// \file
/// Export macro of the VORRshItf library.
#ifndef VORRshItfExport_h
#define VORRshItfExport_h

#if defined(_WIN32)
#  if defined(VORRSHITF_BUILDING)
#    define VORRSHITF_API __declspec(dllexport)
#  else
#    define VORRSHITF_API __declspec(dllimport)
#  endif
#else
/// Marks what the library exports: default visibility on ELF; on Windows, dllexport while the
/// library is built and dllimport for its users.
#  define VORRSHITF_API __attribute__((visibility("default")))
#endif

/// Marks an inline member that the library also exports, for modules built from other copies of
/// its declarations: the library emits its out-of-line copy, with default visibility on ELF and
/// in the DLL's export table on Windows (where GCC exports an inline member only when the member
/// itself says so; Microsoft's compiler exports those of an exported class anyway). Callers built
/// from these declarations keep the inline body.
#if defined(VORRSHITF_BUILDING) && defined(__GNUC__) && !defined(_WIN32)
#  define VORRSHITF_INLINE_EXPORT __attribute__((used, visibility("default")))
#elif defined(VORRSHITF_BUILDING) && defined(__GNUC__)
#  define VORRSHITF_INLINE_EXPORT __attribute__((used, dllexport))
#else
#  define VORRSHITF_INLINE_EXPORT
#endif

#endif
