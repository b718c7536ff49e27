// Wine's <crtdbg.h> with the UCRT's report settings. In release builds (no _DEBUG) they do
// nothing, as the UCRT's; with _DEBUG (/MDd) the reports and the debug heap's functions are
// ucrtbased.dll's, as the UCRT declares them.
#pragma once
#include_next <crtdbg.h>
#ifndef _HFILE_DEFINED
#  define _HFILE_DEFINED
// A pointer-wide handle, so it can hold a real file handle as well as the small negative marker
// values below.
typedef void* _HFILE;
#endif
#ifndef _CRTDBG_MODE_FILE
// The three modes are separate bits, so one report kind can go to several places: file and
// debugger together are 0x1 | 0x2 = 0x3. The -1 is no mode but a request for the current one.
#  define _CRTDBG_MODE_FILE 0x1
#  define _CRTDBG_MODE_DEBUG 0x2
#  define _CRTDBG_MODE_WNDW 0x4
#  define _CRTDBG_REPORT_MODE -1
#endif
#ifndef _CRTDBG_FILE_STDERR
// The cast through intptr_t widens the negative number to pointer size with its sign, so -4
// becomes 0xFFFFFFFFFFFFFFFC on a 64-bit target.
#  define _CRTDBG_INVALID_HFILE ((_HFILE)(intptr_t)-1)
#  define _CRTDBG_HFILE_ERROR ((_HFILE)(intptr_t)-2)
#  define _CRTDBG_FILE_STDOUT ((_HFILE)(intptr_t)-4)
#  define _CRTDBG_FILE_STDERR ((_HFILE)(intptr_t)-5)
#  define _CRTDBG_REPORT_FILE ((_HFILE)(intptr_t)-6)
#endif
#ifndef _CRTDBG_ALLOC_MEM_DF
#  define _CRTDBG_ALLOC_MEM_DF 0x01
#  define _CRTDBG_DELAY_FREE_MEM_DF 0x02
#  define _CRTDBG_CHECK_ALWAYS_DF 0x04
#  define _CRTDBG_RESERVED_DF 0x08
#  define _CRTDBG_CHECK_CRT_DF 0x10
#  define _CRTDBG_LEAK_CHECK_DF 0x20
#  define _CRTDBG_REPORT_FLAG -1
#endif

#ifndef _DEBUG
#  ifndef _CrtSetReportFile
// The arguments are dropped unevaluated, so side effects in them don't happen. A caller that saves
// the previous file gets a null handle.
#    define _CrtSetReportFile(type, file) ((_HFILE)0)
#  endif
#else
#  undef _malloc_dbg
#  undef _calloc_dbg
#  undef _realloc_dbg
#  undef _free_dbg
#  undef _RPT0
#  undef _RPT1
#  undef _RPT2
#  undef _RPT3
#  undef _RPT4
#  undef _RPTF0
#  undef _RPTF1
#  undef _RPTF2
#  undef _RPTF3
#  undef _RPTF4
#  ifdef __cplusplus
extern "C" {
#  endif
// These declarations need the #undefs above: a function-like macro of the same name would be
// expanded inside them.
_ACRTIMP int __cdecl _CrtDbgReportW(int, const wchar_t*, int, const wchar_t*, const wchar_t*, ...);
_ACRTIMP _HFILE __cdecl _CrtSetReportFile(int, _HFILE);
_ACRTIMP void* __cdecl _malloc_dbg(size_t, int, const char*, int);
_ACRTIMP void* __cdecl _calloc_dbg(size_t, size_t, int, const char*, int);
_ACRTIMP void* __cdecl _realloc_dbg(void*, size_t, int, const char*, int);
_ACRTIMP void __cdecl _free_dbg(void*, int);
_ACRTIMP size_t __cdecl _msize_dbg(void*, int);
#  ifdef __cplusplus
}
#  endif
// A report of the given kind; 1 back from _CrtDbgReport asks for the debugger.
#  define _RPT_BASE(kind, file, line, ...) \
    (void)((1 != _CrtDbgReport(kind, file, line, NULL, __VA_ARGS__)) || (_CrtDbgBreak(), 0))
// The message goes through "%s", so a percent sign in it is printed as it stands. In the forms
// with parameters m is itself the format and must match them.
#  define _RPT0(t, m) _RPT_BASE(t, NULL, 0, "%s", m)
#  define _RPT1(t, m, p1) _RPT_BASE(t, NULL, 0, m, p1)
#  define _RPT2(t, m, p1, p2) _RPT_BASE(t, NULL, 0, m, p1, p2)
#  define _RPT3(t, m, p1, p2, p3) _RPT_BASE(t, NULL, 0, m, p1, p2, p3)
#  define _RPT4(t, m, p1, p2, p3, p4) _RPT_BASE(t, NULL, 0, m, p1, p2, p3, p4)
// __FILE__ and __LINE__ expand where the macro is used, so the report names the caller's line.
#  define _RPTF0(t, m) _RPT_BASE(t, __FILE__, __LINE__, "%s", m)
#  define _RPTF1(t, m, p1) _RPT_BASE(t, __FILE__, __LINE__, m, p1)
#  define _RPTF2(t, m, p1, p2) _RPT_BASE(t, __FILE__, __LINE__, m, p1, p2)
#  define _RPTF3(t, m, p1, p2, p3) _RPT_BASE(t, __FILE__, __LINE__, m, p1, p2, p3)
#  define _RPTF4(t, m, p1, p2, p3, p4) _RPT_BASE(t, __FILE__, __LINE__, m, p1, p2, p3, p4)
#endif
