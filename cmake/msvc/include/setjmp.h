// Wine's <setjmp.h>, with setjmp an object-like name for _setjmp, as the UCRT has it, so that the
// STL's <csetjmp> can name it.
#pragma once
#include_next <setjmp.h>
#ifdef __cplusplus
#  undef setjmp
#  define setjmp _setjmp
#endif
