# Cross-compile for 64-bit Windows and Microsoft's C++ ABI (the ABI of modules built with Visual
# C++: its name mangling, vftables, RTTI and exceptions, and the Microsoft STL) on Linux, with
# clang-cl and lld-link, and run target executables (try_run, ctest, gtest discovery) under Wine.
# This DLL is the one a host built with Microsoft's compiler loads; toolchain-mingw-w64-x86_64.cmake
# gives the Itanium-ABI DLL for hosts built with MinGW-w64's GCC.
#
# Debian packages: clang-14 lld-14 llvm-14 (clang-cl, lld-link, llvm-lib, llvm-rc, llvm-dlltool),
# libwine-dev (the UCRT and Windows headers), wine64 wine (the run-time DLLs and running the tests).
#
# The toolchain compiles and links against a sysroot (VORR_MSVC_SYSROOT, a cache entry or the
# environment) that holds what Visual C++ would bring and no Visual Studio or Windows SDK file:
#   include/vcruntime/  the Visual C++ runtime headers the STL includes, and a few wrappers adding
#                       what the UCRT's headers declare beyond Wine's (from cmake/msvc/include);
#   include/wine/       Wine's headers that must be edited, edited (cmake/msvc/PatchWineHeaders.cmake);
#   lib/                the Visual C++ runtime's static part for /MD and for /MDd (vorr_vcruntime,
#                       vorr_vcruntimed: entry points, the module's atexit table, TLS, guarded
#                       statics, the /GS cookie, __chkstk, type_info's vftable, operator new and
#                       delete, the STL's separately compiled sources that Visual C++ links
#                       statically), and the import libraries of the run-time DLLs, made from the
#                       export tables of Wine's PE DLLs (ucrtbase, vcruntime140, msvcp140,
#                       kernel32, ..., and their Debug names ucrtbased, vcruntime140d, msvcp140d);
#   bin/                stand-ins for the Debug run-time DLLs, which Wine lacks, for running Debug
#                       programs under Wine (never shipped);
#   VORRMsvcSysroot.cmake  the Microsoft STL and Wine folders the sysroot was made with.
# The sysroot is made by the project in cmake/msvc, a build of its own:
#   cmake -S cmake/msvc -B build/msvc-sysroot -G Ninja -DVORR_MSVC_STL_DIR=<STL checkout> &&
#   cmake --build build/msvc-sysroot           (the sysroot: build/msvc-sysroot/sysroot)
# This project's own build trees make theirs and keep it up to date as part of their build (see
# cmake/msvc/Sysroot.cmake), unless VORR_MSVC_SYSROOT names one.
#
# The run-time library follows CMake's CMAKE_MSVC_RUNTIME_LIBRARY (or a target's
# MSVC_RUNTIME_LIBRARY): MultiThreadedDLL (/MD) or MultiThreadedDebugDLL (/MDd, with the Debug
# run-time DLLs); by default, as with Visual C++, /MDd for the Debug configuration and /MD for the
# others. The static run-time libraries (/MT, /MTd) are not there.
#
# Usage:
#   cmake -S . -B build-msvc -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-clang-cl-msvc-x86_64.cmake \
#     -DVORR_MSVC_STL_DIR=<STL checkout>          (this project: it makes its sysroot)
#   cmake -S <module> -B <build> -G Ninja -DCMAKE_TOOLCHAIN_FILE=<this file> -DVORR_MSVC_SYSROOT=<sysroot>

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(VORR_MSVC_STAND_IN_DIR "${CMAKE_CURRENT_LIST_DIR}/msvc")
if(NOT VORR_MSVC_SYSROOT AND DEFINED ENV{VORR_MSVC_SYSROOT})
  set(VORR_MSVC_SYSROOT "$ENV{VORR_MSVC_SYSROOT}")
endif()
set(VORR_MSVC_SYSROOT "${VORR_MSVC_SYSROOT}" CACHE PATH
  "The sysroot of the Microsoft-ABI build (made by cmake/msvc): the Visual C++ runtime's headers and libraries")
# The settings the sysroot was made with are the defaults of a build on it.
if(EXISTS "${VORR_MSVC_SYSROOT}/VORRMsvcSysroot.cmake")
  include("${VORR_MSVC_SYSROOT}/VORRMsvcSysroot.cmake")
endif()
# The tools and folders, each said once with how to get it when missing.
include("${VORR_MSVC_STAND_IN_DIR}/Tools.cmake")
if(NOT VORR_MSVC_BOOTSTRAP AND NOT EXISTS "${VORR_MSVC_SYSROOT}/lib/vorr_vcruntime.lib")
  vorr_msvc_missing("The sysroot of the Microsoft-ABI build (the setting VORR_MSVC_SYSROOT: \"${VORR_MSVC_SYSROOT}\")"
    "Make one with the project in ${VORR_MSVC_STAND_IN_DIR} (cmake -S ${VORR_MSVC_STAND_IN_DIR} -B <dir> -G Ninja -DVORR_MSVC_STL_DIR=<STL checkout>, then cmake --build <dir>) and set VORR_MSVC_SYSROOT to <dir>/sysroot")
endif()

set(CMAKE_C_COMPILER "${VORR_CLANG_CL}")
set(CMAKE_CXX_COMPILER "${VORR_CLANG_CL}")
set(CMAKE_C_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_LINKER "${VORR_LLD_LINK}")
set(CMAKE_AR "${VORR_LLVM_LIB}")
set(CMAKE_RC_COMPILER "${VORR_LLVM_RC}")
set(CMAKE_MT "${VORR_LLVM_MT}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORR_MSVC_SYSROOT VORR_MSVC_STL_DIR
  VORR_WINE_INCLUDE_DIR VORR_WINE_DLL_DIR VORR_MSVC_BOOTSTRAP)

include("${VORR_MSVC_STAND_IN_DIR}/SystemIncludes.cmake")
if(VORR_MSVC_BOOTSTRAP)
  # Making the sysroot itself: the runtime headers from the sources, nothing to link against yet.
  vorr_msvc_system_includes("${VORR_MSVC_STAND_IN_DIR}/include" "${VORR_MSVC_STL_DIR}"
    "${VORR_WINE_INCLUDE_DIR}" "${VORR_MSVC_SYSROOT}/include/wine")
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
else()
  vorr_msvc_system_includes("${VORR_MSVC_SYSROOT}/include/vcruntime" "${VORR_MSVC_STL_DIR}"
    "${VORR_WINE_INCLUDE_DIR}" "${VORR_MSVC_SYSROOT}/include/wine")
  # Every program and DLL links the runtime's static part and the import libraries of the
  # run-time library it is compiled for, and nothing by default; set after CMake's own defaults
  # for the platform.
  set(CMAKE_USER_MAKE_RULES_OVERRIDE "${VORR_MSVC_STAND_IN_DIR}/LinkRules.cmake")
endif()
set(_vorr_msvc_flags "-fms-compatibility-version=19.34 /Zc:__cplusplus /Zl /EHsc")
foreach(_vorr_define IN LISTS VORR_MSVC_SYSTEM_DEFINES)
  string(APPEND _vorr_msvc_flags " -D${_vorr_define}")
endforeach()
string(APPEND _vorr_msvc_flags " -Wno-unused-command-line-argument")
foreach(_vorr_dir IN LISTS VORR_MSVC_SYSTEM_INCLUDES)
  string(APPEND _vorr_msvc_flags " -imsvc \"${_vorr_dir}\"")
endforeach()
set(CMAKE_C_FLAGS_INIT "${_vorr_msvc_flags}")
set(CMAKE_CXX_FLAGS_INIT "${_vorr_msvc_flags}")
# llvm-rc preprocesses with the same headers.
set(CMAKE_RC_FLAGS_INIT "-DWINE_UNICODE_NATIVE")
foreach(_vorr_dir IN LISTS VORR_MSVC_SYSTEM_INCLUDES)
  string(APPEND CMAKE_RC_FLAGS_INIT " /I \"${_vorr_dir}\"")
endforeach()
# CMAKE_MSVC_RUNTIME_LIBRARY and MSVC_RUNTIME_LIBRARY choose the run-time library.
set(CMAKE_POLICY_DEFAULT_CMP0091 NEW)

# Search headers/libraries/packages only for the target (the prefixes named in CMAKE_PREFIX_PATH,
# where a consumer points at an installed Windows build of the framework), programs on the host.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debug programs find the sysroot's Debug run-time DLLs under Wine.
set(VORR_WINE_PATH "${VORR_MSVC_SYSROOT}/bin")
include(${CMAKE_CURRENT_LIST_DIR}/WineEmulator.cmake)
