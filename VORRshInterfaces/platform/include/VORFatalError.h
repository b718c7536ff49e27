/// \file
/// The object model's report of a broken contract.
#ifndef VORFatalError_h
#define VORFatalError_h

#include "VORRuntimeExport.h"

/// Writes the message, the source file and the line to the standard error stream and ends the
/// process. The three texts add detail to the message and may be null.
[[noreturn]] VOR_RUNTIME_API void VORFatalError(const char* iMessage, const char* iText1,
                                                const char* iText2, const char* iText3,
                                                const char* iSourceFile, int iLine);

#endif
