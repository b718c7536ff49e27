/// \file
/// Report of a broken contract.
#ifndef VOROMFatal_h
#define VOROMFatal_h

#include "VOROMExport.h"

/// Reports and ends the process (the declaration does not say [[noreturn]]).
VOROM_API void VORFatalError(const char* iMessage, const char* iText1, const char* iText2,
                             const char* iText3, const char* iSource, int iLine);

#endif
