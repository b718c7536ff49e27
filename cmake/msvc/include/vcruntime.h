// The Visual C++ runtime's base declarations, as the Microsoft STL and the UCRT headers expect
// them: calling conventions, import markers, the packing the headers use and the basic types.
#pragma once
#define _VCRUNTIME_H

#if defined(_MT) && !defined(_DLL)
#  error The static run-time library (/MT, /MTd) is not in this toolchain's sysroot: build with /MD or /MDd (CMAKE_MSVC_RUNTIME_LIBRARY MultiThreadedDLL or MultiThreadedDebugDLL)
#endif

#include <corecrt.h>
#include <vadefs.h>

#ifndef _CRT_PACKING
#  define _CRT_PACKING 8
#endif
#pragma pack(push, _CRT_PACKING)

#define _VCRTIMP __declspec(dllimport)
#define _VCRT_NOALIAS __declspec(noalias)
#define _VCRT_RESTRICT __declspec(restrict)
#define _VCRT_ALLOCATOR __declspec(allocator)
#define _VCRT_JIT_INTRINSIC
#define _VCRUNTIME_DISABLED_WARNINGS 4514 4820
#define _VCRUNTIME_DISABLE_WARNINGS __pragma(warning(push)) __pragma(warning(disable : 4514 4820))
#define _VCRUNTIME_RESTORE_WARNINGS __pragma(warning(pop))

#ifndef _CRT_BEGIN_C_HEADER
#  ifdef __cplusplus
#    define _CRT_BEGIN_C_HEADER extern "C" {
#    define _CRT_END_C_HEADER }
#  else
#    define _CRT_BEGIN_C_HEADER
#    define _CRT_END_C_HEADER
#  endif
#endif

#define _CRT_STRINGIZE_(x) #x
#define _CRT_STRINGIZE(x) _CRT_STRINGIZE_(x)
#define _CRT_WIDE_(s) L##s
#define _CRT_WIDE(s) _CRT_WIDE_(s)
// Visual C++ predefines it; the Debug STL reports with it.
#ifndef __FILEW__
#  define __FILEW__ _CRT_WIDE(__FILE__)
#endif
#define _CRT_CONCATENATE_(a, b) a##b
#define _CRT_CONCATENATE(a, b) _CRT_CONCATENATE_(a, b)
#define _CRT_APPEND(a, b) a##b
#define _CRT_UNPARENTHESIZE_(...) __VA_ARGS__
#define _CRT_UNPARENTHESIZE(...) _CRT_UNPARENTHESIZE_ __VA_ARGS__

// The C++ library's import markers: msvcp140 is a DLL under /MD.
#ifndef _CRTIMP2
#  if defined(_DLL) && !defined(_STATIC_CPPLIB)
#    define _CRTIMP2 __declspec(dllimport)
#  else
#    define _CRTIMP2
#  endif
#endif
#ifndef _MRTIMP2
#  define _MRTIMP2
#endif

#ifndef _CRTRESTRICT
#  define _CRTRESTRICT __declspec(restrict)
#endif
#ifndef _CRTALLOCATOR
#  define _CRTALLOCATOR __declspec(allocator)
#endif
#ifndef _CRT_GUARDOVERFLOW
#  define _CRT_GUARDOVERFLOW
#endif
#ifndef _CRT_HYBRIDPATCHABLE
#  define _CRT_HYBRIDPATCHABLE
#endif
#ifndef _CRT_DEPRECATE_TEXT
#  define _CRT_DEPRECATE_TEXT(text) __declspec(deprecated(text))
#endif
#ifndef _CRT_INSECURE_DEPRECATE
#  define _CRT_INSECURE_DEPRECATE(replacement)
#endif
#ifndef _CRT_INSECURE_DEPRECATE_MEMORY
#  define _CRT_INSECURE_DEPRECATE_MEMORY(replacement)
#endif

#define __CRTDECL __CLRCALL_PURE_OR_CDECL
#define __CLRCALL_OR_CDECL __cdecl
#define __CLRCALL_PURE_OR_CDECL __cdecl
#define __CLR_OR_THIS_CALL
#define __CLRCALL_PURE_OR_STDCALL __stdcall

// The language level the STL reads; clang-cl sets _MSVC_LANG from /std.
#ifndef _STL_LANG
#  ifdef _MSVC_LANG
#    define _STL_LANG _MSVC_LANG
#  elif defined(__cplusplus)
#    define _STL_LANG __cplusplus
#  else
#    define _STL_LANG 0L
#  endif
#endif
#ifndef _HAS_CXX17
#  define _HAS_CXX17 (_STL_LANG > 201402L)
#endif
#ifndef _HAS_CXX20
#  define _HAS_CXX20 (_STL_LANG > 201703L)
#endif
#ifndef _HAS_CXX23
#  define _HAS_CXX23 (_STL_LANG > 202002L)
#endif

// Process-wide globals (a distinction only /clr makes) and the STL's satellite DLLs' markers: the
// special maths of msvcp140_2 and the codecvt identifiers, which this runtime keeps in msvcp140's
// importers themselves.
#ifndef _MSVC_CONSTEXPR
#  define _MSVC_CONSTEXPR
#endif
#define _PGLOBAL
#define _AGLOBAL
#ifndef _CRT_SATELLITE_1
#  define _CRT_SATELLITE_1 _CRTIMP2
#endif
#ifndef _CRT_SATELLITE_2
#  define _CRT_SATELLITE_2 _CRTIMP2
#endif
#ifndef _CRT_SATELLITE_CODECVT_IDS
#  define _CRT_SATELLITE_CODECVT_IDS
#endif
#ifndef _CRT_SATELLITE_CODECVT_IDS_NOIMPORT
#  define _CRT_SATELLITE_CODECVT_IDS_NOIMPORT
#endif

#ifndef _HAS_EXCEPTIONS
#  define _HAS_EXCEPTIONS 1
#endif
#ifndef _HAS_NODISCARD
#  define _HAS_NODISCARD 1
#endif
#define _NODISCARD [[nodiscard]]

#ifndef _CRT_ALIGN
#  define _CRT_ALIGN(x) __declspec(align(x))
#endif

#ifndef _UNALIGNED
#  define _UNALIGNED __unaligned
#endif

#if defined(__cplusplus) && !defined(_CRT_HAS_CXX17)
#  define _CRT_HAS_CXX17 (_MSVC_LANG >= 201703L)
#endif

#ifndef _CRT_SECURE_CPP_NOTHROW
#  define _CRT_SECURE_CPP_NOTHROW throw()
#endif

#ifdef __cplusplus
extern "C++" {
template <typename _CountofType, size_t _SizeOfArray>
char (*__countof_helper(_CountofType (&_Array)[_SizeOfArray]))[_SizeOfArray];
}
#  ifndef _countof
#    define _countof(_Array) (sizeof(*__countof_helper(_Array)) + 0)
#  endif
#else
#  ifndef _countof
#    define _countof(_Array) (sizeof(_Array) / sizeof(_Array[0]))
#  endif
#endif

_CRT_BEGIN_C_HEADER
// The STL reports an invalid argument by ending the process through the UCRT.
__declspec(dllimport) __declspec(noreturn) void __cdecl _invalid_parameter_noinfo_noreturn(void);
#ifndef _CRT_SECURE_INVALID_PARAMETER
#  define _CRT_SECURE_INVALID_PARAMETER(expr) ::_invalid_parameter_noinfo_noreturn()
#endif
extern uintptr_t __security_cookie;
void __cdecl __security_init_cookie(void);
void __cdecl __security_check_cookie(uintptr_t _StackCookie);
__declspec(noreturn) void __cdecl __report_gsfailure(uintptr_t _StackCookie);
_CRT_END_C_HEADER

#pragma pack(pop)
