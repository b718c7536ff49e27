/// \file
/// Export macro of the object-model runtime library.
#ifndef VORRuntimeExport_h
#define VORRuntimeExport_h

#if defined(_WIN32)
#  if defined(VOR_RUNTIME_BUILDING)
#    define VOR_RUNTIME_API __declspec(dllexport)
#  else
#    define VOR_RUNTIME_API __declspec(dllimport)
#  endif
#else
/// Marks what the runtime exports: default visibility on ELF; on Windows, dllexport while the
/// runtime is built and dllimport for its users.
#  define VOR_RUNTIME_API __attribute__((visibility("default")))
#endif

#endif
