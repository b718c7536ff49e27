#include "VORFatalError.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

// One line on the standard error stream: the message, any detail texts, the source and the line.
void VORFatalError(const char* iMessage, const char* iText1, const char* iText2, const char* iText3,
                   const char* iSourceFile, int iLine) {
  std::fprintf(stderr, "VORFatalError: %s", iMessage ? iMessage : "");
  for (const char* text : {iText1, iText2, iText3})
    if (text) std::fprintf(stderr, "; %s", text);
  std::fprintf(stderr, " at %s, line %d\n", iSourceFile ? iSourceFile : "?", iLine);
  std::fflush(stderr);
  std::abort();
}
