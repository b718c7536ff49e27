/// \file
/// The library's marker export.
#ifndef VORRshItfModule_h
#define VORRshItfModule_h

#include "VORRshItfExport.h"

/// The library's marker, exported under this plain name: returns 1 and does nothing else.
extern "C" VORRSHITF_API int ORVANTE_KIPA2_INTERNAL_VORRshItf();

#endif
