// The SDK's <versionhelpers.h>, which Wine lacks: whether the running Windows is at least a given
// version, asked of VerifyVersionInfoW (kernel32), inline as the SDK has them.
#pragma once
#include <windows.h>

static inline BOOL IsWindowsVersionOrGreater(WORD major, WORD minor, WORD servicePackMajor) {
  OSVERSIONINFOEXW wanted = {0};
  wanted.dwOSVersionInfoSize = sizeof(wanted);
  wanted.dwMajorVersion = major;
  wanted.dwMinorVersion = minor;
  wanted.wServicePackMajor = servicePackMajor;
  DWORDLONG const conditions = VerSetConditionMask(
      VerSetConditionMask(VerSetConditionMask(0, VER_MAJORVERSION, VER_GREATER_EQUAL),
                          VER_MINORVERSION, VER_GREATER_EQUAL),
      VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  return VerifyVersionInfoW(&wanted, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR,
                            conditions) != FALSE;
}

// <name>OrGreater() for each named version: its major and minor number, and service pack.
#define VORR_MSVC_VERSION_HELPER(name, version, servicePack)                         \
  static inline BOOL name##OrGreater(void) {                                         \
    return IsWindowsVersionOrGreater(HIBYTE(version), LOBYTE(version), servicePack); \
  }
VORR_MSVC_VERSION_HELPER(IsWindowsXP, _WIN32_WINNT_WINXP, 0)
VORR_MSVC_VERSION_HELPER(IsWindowsXPSP1, _WIN32_WINNT_WINXP, 1)
VORR_MSVC_VERSION_HELPER(IsWindowsXPSP2, _WIN32_WINNT_WINXP, 2)
VORR_MSVC_VERSION_HELPER(IsWindowsXPSP3, _WIN32_WINNT_WINXP, 3)
VORR_MSVC_VERSION_HELPER(IsWindowsVista, _WIN32_WINNT_VISTA, 0)
VORR_MSVC_VERSION_HELPER(IsWindowsVistaSP1, _WIN32_WINNT_VISTA, 1)
VORR_MSVC_VERSION_HELPER(IsWindowsVistaSP2, _WIN32_WINNT_VISTA, 2)
VORR_MSVC_VERSION_HELPER(IsWindows7, _WIN32_WINNT_WIN7, 0)
VORR_MSVC_VERSION_HELPER(IsWindows7SP1, _WIN32_WINNT_WIN7, 1)
VORR_MSVC_VERSION_HELPER(IsWindows8, _WIN32_WINNT_WIN8, 0)
VORR_MSVC_VERSION_HELPER(IsWindows8Point1, _WIN32_WINNT_WINBLUE, 0)
VORR_MSVC_VERSION_HELPER(IsWindows10, _WIN32_WINNT_WIN10, 0)
#undef VORR_MSVC_VERSION_HELPER

// Whether this is a server edition: anything but a workstation.
static inline BOOL IsWindowsServer(void) {
  OSVERSIONINFOEXW workstation = {0};
  workstation.dwOSVersionInfoSize = sizeof(workstation);
  workstation.wProductType = VER_NT_WORKSTATION;
  return VerifyVersionInfoW(&workstation, VER_PRODUCT_TYPE,
                            VerSetConditionMask(0, VER_PRODUCT_TYPE, VER_EQUAL)) == FALSE;
}
