// Wine's <stdlib.h> with what the UCRT's declares beside it: errno's values,
// _set_abort_behavior, quick_exit and at_quick_exit (the module's own, as atexit is), and the
// environment's copying readers _dupenv_s and _wdupenv_s.
#pragma once
#include <errno.h>
#include_next <stdlib.h>
#ifdef __cplusplus
extern "C" {
#endif
_ACRTIMP __declspec(noreturn) void __cdecl quick_exit(int _Code);
int __cdecl at_quick_exit(void(__cdecl* _Function)(void));
_ACRTIMP unsigned int __cdecl _set_abort_behavior(unsigned int _Flags, unsigned int _Mask);
#ifndef _WRITE_ABORT_MSG
#  define _WRITE_ABORT_MSG 0x1
#  define _CALL_REPORTFAULT 0x2
#endif
_ACRTIMP long double __cdecl wcstold(wchar_t const* _String, wchar_t** _EndPtr);
_ACRTIMP errno_t __cdecl _dupenv_s(char** _Buffer, size_t* _BufferCount, char const* _VarName);
_ACRTIMP errno_t __cdecl _wdupenv_s(wchar_t** _Buffer, size_t* _BufferCount,
                                    wchar_t const* _VarName);
#ifdef __cplusplus
}
#endif
