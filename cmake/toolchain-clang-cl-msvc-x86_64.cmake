# Cross-compile for 64-bit Windows and Microsoft's C++ ABI (the ABI of modules built with Visual
# C++: its name mangling, vftables, RTTI and exceptions, and the Microsoft STL) on Linux, with
# clang-cl and lld-link, and run target executables (try_run, ctest, gtest discovery) under Wine.
# This DLL is the one a host built with Microsoft's compiler loads; toolchain-mingw-w64-x86_64.cmake
# gives the Itanium-ABI DLL for hosts built with MinGW-w64's GCC.
#
# Debian packages: clang-14 lld-14 llvm-14 (clang-cl, lld-link, llvm-lib, llvm-rc, llvm-dlltool),
# libwine-dev (the UCRT and Windows headers), wine64 wine (the run-time DLLs and running the tests).
# Setting: VORR_MSVC_STL_DIR, a checkout of https://github.com/microsoft/STL (its stl/inc and
# stl/src; the sources were tried at b29a16b86e87ed8885367b14f58b948e4257d6d4, the newest that
# Clang 14 accepts), as a cache entry or in the environment.
#
# Usage:
#   cmake -S . -B build-msvc -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-clang-cl-msvc-x86_64.cmake \
#     -DVORR_MSVC_STL_DIR=<STL checkout>
#
# No Visual Studio or Windows SDK file is used. What such a build needs of Microsoft's tools is
# made in the build tree the first time it is configured (<build>/msvc-runtime, from cmake/msvc):
#  - the Visual C++ runtime's static part: entry points, the module's atexit table, TLS, guarded
#    statics, the /GS cookie, __chkstk, type_info's vftable, operator new and delete, and the STL's
#    separately compiled sources that Visual C++ links statically;
#  - the Visual C++ runtime headers the STL includes, and a few wrappers adding what the UCRT's
#    headers declare beyond Wine's (cmake/msvc/include), ahead of Wine's headers, of which those
#    that must be edited are copied, edited, into the build tree (cmake/msvc/PatchWineHeaders.cmake);
#  - import libraries made from the export tables of Wine's PE DLLs (ucrtbase, vcruntime140,
#    msvcp140, kernel32, ...), which are what the programs import at run time under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(_vorr_msvc_dir "${CMAKE_CURRENT_LIST_DIR}/msvc")

# What is missing is said once, with how to get it. CMake goes on to the compilers after an error
# here, so the compilers are named before the message for it to stay the only one.
function(vorr_msvc_missing what how)
  find_program(CMAKE_MAKE_PROGRAM NAMES ninja ninja-build make)
  set(CMAKE_C_COMPILER "${VORR_CLANG_CL}" PARENT_SCOPE)
  set(CMAKE_CXX_COMPILER "${VORR_CLANG_CL}" PARENT_SCOPE)
  message(FATAL_ERROR "${what} was not found. ${how}")
endfunction()

find_program(VORR_CLANG_CL NAMES clang-cl-14 clang-cl DOC "clang-cl, the compiler of the Microsoft-ABI build")
find_program(VORR_LLD_LINK NAMES lld-link-14 lld-link DOC "lld-link, the linker of the Microsoft-ABI build")
find_program(VORR_LLVM_LIB NAMES llvm-lib-14 llvm-lib DOC "llvm-lib, the librarian of the Microsoft-ABI build")
find_program(VORR_LLVM_RC NAMES llvm-rc-14 llvm-rc DOC "llvm-rc, the resource compiler of the Microsoft-ABI build")
find_program(VORR_LLVM_MT NAMES llvm-mt-14 llvm-mt DOC "llvm-mt, the manifest tool of the Microsoft-ABI build")
find_program(VORR_LLVM_DLLTOOL NAMES llvm-dlltool-14 llvm-dlltool DOC "llvm-dlltool, which makes import libraries")
find_program(VORR_LLVM_READOBJ NAMES llvm-readobj-14 llvm-readobj DOC "llvm-readobj, which reads the DLLs' exports")
set(VORR_WINE_INCLUDE_DIR "/usr/include/wine/wine" CACHE PATH
  "Wine's UCRT (msvcrt/) and Windows (windows/) headers")
set(VORR_WINE_DLL_DIR "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows" CACHE PATH
  "Wine's 64-bit PE DLLs, whose export tables give the import libraries")
if(NOT VORR_MSVC_STL_DIR AND DEFINED ENV{VORR_MSVC_STL_DIR})
  set(VORR_MSVC_STL_DIR "$ENV{VORR_MSVC_STL_DIR}")
endif()
set(VORR_MSVC_STL_DIR "${VORR_MSVC_STL_DIR}" CACHE PATH
  "A checkout of Microsoft's STL (https://github.com/microsoft/STL): its stl/inc and stl/src")

if(NOT EXISTS "${VORR_CLANG_CL}")
  vorr_msvc_missing("The compiler clang-cl (clang-cl-14)" "On Debian: apt-get install clang-14")
endif()
foreach(_vorr_tool LLD_LINK LLVM_LIB LLVM_RC LLVM_MT LLVM_DLLTOOL LLVM_READOBJ)
  if(NOT EXISTS "${VORR_${_vorr_tool}}")
    string(TOLOWER "${_vorr_tool}" _vorr_name)
    string(REPLACE "_" "-" _vorr_name "${_vorr_name}")
    if(_vorr_tool STREQUAL "LLD_LINK")
      set(_vorr_package lld-14)
    else()
      set(_vorr_package llvm-14)
    endif()
    vorr_msvc_missing("The tool ${_vorr_name} (${_vorr_name}-14)" "On Debian: apt-get install ${_vorr_package}")
  endif()
endforeach()
if(NOT EXISTS "${VORR_WINE_INCLUDE_DIR}/msvcrt/corecrt.h" OR NOT EXISTS "${VORR_WINE_INCLUDE_DIR}/windows/windows.h")
  vorr_msvc_missing("Wine's UCRT and Windows headers (${VORR_WINE_INCLUDE_DIR})"
    "On Debian: apt-get install libwine-dev, or set VORR_WINE_INCLUDE_DIR")
endif()
if(NOT EXISTS "${VORR_WINE_DLL_DIR}/ucrtbase.dll")
  vorr_msvc_missing("Wine's 64-bit DLLs (${VORR_WINE_DLL_DIR}/ucrtbase.dll)"
    "On Debian: apt-get install wine64 wine, or set VORR_WINE_DLL_DIR")
endif()
if(NOT EXISTS "${VORR_MSVC_STL_DIR}/stl/inc/yvals_core.h")
  vorr_msvc_missing("Microsoft's STL (the setting VORR_MSVC_STL_DIR: \"${VORR_MSVC_STL_DIR}\")"
    "Set VORR_MSVC_STL_DIR (a cache entry or the environment) to a checkout of https://github.com/microsoft/STL")
endif()

set(CMAKE_C_COMPILER "${VORR_CLANG_CL}")
set(CMAKE_CXX_COMPILER "${VORR_CLANG_CL}")
set(CMAKE_C_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_LINKER "${VORR_LLD_LINK}")
set(CMAKE_AR "${VORR_LLVM_LIB}")
set(CMAKE_RC_COMPILER "${VORR_LLVM_RC}")
set(CMAKE_MT "${VORR_LLVM_MT}")

# The runtime stand-in of this build tree: made by the top-level project's first read of this
# file, and handed to try_compile projects, which read the file again.
if(NOT VORR_MSVC_RUNTIME_DIR)
  set(VORR_MSVC_RUNTIME_DIR "${CMAKE_BINARY_DIR}/msvc-runtime")
endif()
set(VORR_MSVC_RUNTIME_DIR "${VORR_MSVC_RUNTIME_DIR}" CACHE PATH "The Visual C++ runtime stand-in of this build")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORR_MSVC_RUNTIME_DIR VORR_MSVC_STL_DIR
  VORR_WINE_INCLUDE_DIR VORR_WINE_DLL_DIR VORR_MSVC_BOOTSTRAP)

include("${_vorr_msvc_dir}/SystemIncludes.cmake")
vorr_msvc_system_includes("${VORR_MSVC_STL_DIR}" "${VORR_WINE_INCLUDE_DIR}" "${VORR_MSVC_RUNTIME_DIR}/include")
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
set(CMAKE_MSVC_RUNTIME_LIBRARY MultiThreadedDLL)
set(CMAKE_POLICY_DEFAULT_CMP0091 NEW)

# Search headers/libraries/packages only for the target (the prefixes named in CMAKE_PREFIX_PATH,
# where a consumer points at an installed Windows build of the framework), programs on the host.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(VORR_MSVC_BOOTSTRAP)
  # Building the runtime stand-in itself: nothing to link against yet.
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
else()
  if(NOT CMAKE_BINARY_DIR MATCHES "/CMakeFiles/")
    include("${_vorr_msvc_dir}/BuildRuntime.cmake")
  endif()
  # Every program and DLL links the static runtime and the import libraries, and nothing by
  # default; set after CMake's own defaults for the platform.
  set(CMAKE_USER_MAKE_RULES_OVERRIDE "${_vorr_msvc_dir}/LinkRules.cmake")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/WineEmulator.cmake)
