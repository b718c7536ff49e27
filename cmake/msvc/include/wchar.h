// Wine's <wchar.h> with what the UCRT's defines inline: the wide v*scanf family, mbsinit and fwide.
#pragma once
#include_next <wchar.h>
#ifdef __cplusplus
extern "C" {
#endif
static inline int __cdecl vfwscanf(FILE* _Stream, wchar_t const* _Format, va_list _Args) {
  // The NULL is the locale argument: no explicit locale is given, so the current one applies.
  return __stdio_common_vfwscanf(_CRT_INTERNAL_LOCAL_SCANF_OPTIONS, _Stream, _Format, NULL, _Args);
}
static inline int __cdecl vwscanf(wchar_t const* _Format, va_list _Args) {
  return vfwscanf(stdin, _Format, _Args);
}
static inline int __cdecl vswscanf(wchar_t const* _Buffer, wchar_t const* _Format, va_list _Args) {
  // (size_t)-1 sets no length limit, so the scan relies on _Buffer being null-terminated.
  return __stdio_common_vswscanf(_CRT_INTERNAL_LOCAL_SCANF_OPTIONS, _Buffer, (size_t)-1, _Format,
                                 NULL, _Args);
}
static inline int __cdecl fwide(FILE* _Stream, int _Mode) {
  (void)_Stream;
  // Echoes the requested mode and leaves the stream alone: a query with 0 returns 0 whatever was
  // asked before.
  return _Mode;
}
static inline int __cdecl mbsinit(mbstate_t const* _State) {
  // The null test must come first, as it guards the read of _Wchar.
  return _State == NULL || _State->_Wchar == 0;
}
_ACRTIMP long double __cdecl wcstold(wchar_t const* _String, wchar_t** _EndPtr);
#ifdef __cplusplus
}
#endif
