// Wine's <stdlib.h> with what the UCRT's declares beside it: errno's values, quick_exit
// and at_quick_exit (the module's own, as atexit is).
#pragma once
#include_next <stdlib.h>
#include <errno.h>
#ifdef __cplusplus
extern "C" {
#endif
_ACRTIMP __declspec(noreturn) void __cdecl quick_exit(int _Code);
int __cdecl at_quick_exit(void(__cdecl* _Function)(void));
_ACRTIMP long double __cdecl wcstold(wchar_t const* _String, wchar_t** _EndPtr);
#ifdef __cplusplus
}
#endif
