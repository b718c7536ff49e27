// Wine's <time.h> with what the UCRT's declares beside it: timespec, the secure local and UTC
// conversions, inline over the 64-bit forms as the UCRT defines them, and the time zone's globals.
#pragma once
#include_next <time.h>
#ifdef __cplusplus
extern "C" {
#endif
#ifndef _CRT_NO_TIME_T
struct _timespec64 {
  __time64_t tv_sec;
  long tv_nsec;
};
struct timespec {
  time_t tv_sec;
  long tv_nsec;
};
#endif
_ACRTIMP int __cdecl _timespec64_get(struct _timespec64* _Ts, int _Base);
#ifndef TIME_UTC
#  define TIME_UTC 1
#endif
static inline int __cdecl timespec_get(struct timespec* const _Ts, int const _Base) {
  return _timespec64_get((struct _timespec64*)_Ts, _Base);
}
_ACRTIMP errno_t __cdecl _gmtime64_s(struct tm* _Tm, __time64_t const* _Time);
static inline errno_t __cdecl localtime_s(struct tm* const _Tm, time_t const* const _Time) {
  return _localtime64_s(_Tm, _Time);
}
static inline errno_t __cdecl gmtime_s(struct tm* const _Tm, time_t const* const _Time) {
  return _gmtime64_s(_Tm, _Time);
}
// The time zone's globals are the UCRT's functions on every architecture (Wine declares them as
// data on x86-64, which ucrtbase does not export).
_ACRTIMP int* __cdecl __daylight(void);
_ACRTIMP long* __cdecl __dstbias(void);
_ACRTIMP long* __cdecl __timezone(void);
_ACRTIMP char** __cdecl __tzname(void);
#undef _daylight
#undef _dstbias
#undef _timezone
#undef _tzname
#define _daylight (*__daylight())
#define _dstbias (*__dstbias())
#define _timezone (*__timezone())
#define _tzname (__tzname())
#ifdef __cplusplus
}
#endif
