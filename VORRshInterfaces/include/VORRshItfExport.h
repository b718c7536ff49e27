/// \file
/// Export macro of the VORRshItf library, with the framework's visibility marks
/// (VORRshVisibility.h).
#ifndef VORRshItfExport_h
#define VORRshItfExport_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17
#  include "VORRshVisibility.h"
#  include "internal/VORRshVariant.h"

#  if defined(_WIN32)
#    if defined(VORRSHITF_BUILDING)
#      define VORRSHITF_API __declspec(dllexport)
#    else
#      define VORRSHITF_API __declspec(dllimport)
#    endif
#  else
/// Marks what the library exports: default visibility on ELF; on Windows, dllexport while the
/// library is built and dllimport for its users.
#    define VORRSHITF_API __attribute__((visibility("default")))
#  endif

#endif  // VORRSH_CXX17
#endif
