/// \file
/// Export macro of the object-model library.
#ifndef VOROMExport_h
#define VOROMExport_h

#if defined(_WIN32)
#  if defined(VOROM_BUILDING)
#    define VOROM_API __declspec(dllexport)
#  else
#    define VOROM_API __declspec(dllimport)
#  endif
#else
/// What the object-model library exports.
#  define VOROM_API __attribute__((visibility("default")))
#endif

#endif
