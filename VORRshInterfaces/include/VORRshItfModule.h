/// \file
/// The library's marker export and its version.
#ifndef VORRshItfModule_h
#define VORRshItfModule_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshItfExport.h"

/// The library's marker, exported under this plain name: returns 1 and does nothing else.
extern "C" VORRSHITF_API int ORVANTE_KIPA2_INTERNAL_VORRshItf();

/// The version of the loaded library, exported under this plain name: "major.minor.patch", the
/// VORRSHITF_VERSION_STRING it was built with (compare it with the headers' to catch a mismatch).
extern "C" VORRSHITF_API const char* VORRshItfVersion();

#endif  // VORRSH_CXX17
#endif
