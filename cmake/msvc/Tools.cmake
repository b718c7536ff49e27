# The tools and folders of a Microsoft-ABI build (toolchain-clang-cl-msvc-x86_64.cmake), found
# once; what is missing is said once, with how to get it.

# CMake goes on to the compilers after an error in a toolchain file, so the compilers are named
# before the message for it to stay the only one.
macro(vorr_msvc_missing what how)
  find_program(CMAKE_MAKE_PROGRAM NAMES ninja ninja-build make)
  set(CMAKE_C_COMPILER "${VORR_CLANG_CL}")
  set(CMAKE_CXX_COMPILER "${VORR_CLANG_CL}")
  message(FATAL_ERROR "${what} was not found. ${how}")
endmacro()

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
    "Set VORR_MSVC_STL_DIR (a cache entry or the environment) to a checkout of https://github.com/microsoft/STL at commit b29a16b86e87ed8885367b14f58b948e4257d6d4 (the newest that Clang 14 accepts; an extracted tree of that commit, with its stl/inc and stl/src, works as well)")
endif()
