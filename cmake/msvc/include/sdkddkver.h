// Wine's <sdkddkver.h> with the SDK's _WIN32_WINNT_* version constants beside its NTDDI_* ones,
// and the SDK's default target version (Windows 10) when a module names none.
#pragma once
#ifndef _WIN32_WINNT
#  define _WIN32_WINNT 0x0A00
#endif
#include_next <sdkddkver.h>
#ifndef _WIN32_WINNT_WINXP
#  define _WIN32_WINNT_NT4 0x0400
#  define _WIN32_WINNT_WIN2K 0x0500
#  define _WIN32_WINNT_WINXP 0x0501
#  define _WIN32_WINNT_WS03 0x0502
#  define _WIN32_WINNT_WIN6 0x0600
#  define _WIN32_WINNT_VISTA 0x0600
#  define _WIN32_WINNT_WS08 0x0600
#  define _WIN32_WINNT_LONGHORN 0x0600
#  define _WIN32_WINNT_WIN7 0x0601
#  define _WIN32_WINNT_WIN8 0x0602
#  define _WIN32_WINNT_WINBLUE 0x0603
#  define _WIN32_WINNT_WINTHRESHOLD 0x0A00
#  define _WIN32_WINNT_WIN10 0x0A00
#endif
