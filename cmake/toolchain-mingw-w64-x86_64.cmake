# Cross-compile for 64-bit Windows with Debian's MinGW-w64 (POSIX thread model)
# and run target executables (try_run, ctest, gtest discovery) under Wine.
#
# Debian packages: g++-mingw-w64-x86-64-posix wine64 wine
#   (apt-get install -y --no-install-recommends is enough; no X server needed)
#
# Usage:
#   cmake -S . -B build-win -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64-x86_64.cmake
#
# This gives the Itanium C++ ABI with libstdc++, for hosts built with MinGW-w64's GCC; a host built
# with Microsoft's compiler needs the DLL of toolchain-clang-cl-msvc-x86_64.cmake. Target programs
# run under Wine as WineEmulator.cmake describes.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VORR_MINGW_TRIPLE x86_64-w64-mingw32)

# Say at once, with the way to get it, when the cross compiler is missing.
find_program(VORR_MINGW_CXX NAMES ${VORR_MINGW_TRIPLE}-g++-posix
  DOC "MinGW-w64 C++ compiler with POSIX threads")
if(NOT EXISTS "${VORR_MINGW_CXX}")
  # CMake goes on after an error here, to the build program and the compilers: name both, so
  # that this message is the only one.
  find_program(CMAKE_MAKE_PROGRAM NAMES ninja ninja-build make)
  set(CMAKE_C_COMPILER "${VORR_MINGW_CXX}")
  set(CMAKE_CXX_COMPILER "${VORR_MINGW_CXX}")
  message(FATAL_ERROR "The MinGW-w64 C++ compiler ${VORR_MINGW_TRIPLE}-g++-posix was not found. "
    "On Debian: apt-get install g++-mingw-w64-x86-64-posix (and wine64 wine to run the tests)")
endif()
get_filename_component(_vorr_mingw_bin "${VORR_MINGW_CXX}" DIRECTORY)
set(CMAKE_C_COMPILER   ${_vorr_mingw_bin}/${VORR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORR_MINGW_CXX})
set(CMAKE_RC_COMPILER  ${_vorr_mingw_bin}/${VORR_MINGW_TRIPLE}-windres)
unset(_vorr_mingw_bin)

# Search headers/libraries/packages only for the target, programs on the host. The target's roots
# are the MinGW sysroot and the prefixes named in CMAKE_PREFIX_PATH (where a consumer points at an
# installed Windows build of the framework, say); the build machine's own packages stay hidden.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VORR_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Link libgcc, libstdc++ and winpthread statically so that DLLs and EXEs need
# only system DLLs (KERNEL32, msvcrt) on a bare Windows. -static makes the
# driver's own -lstdc++ and -lpthread resolve to the static archives; system
# libraries stay import libraries, and our DLLs are linked through their import
# libraries by full path. (Pulling winpthread in with --whole-archive instead
# would also pull in its version resource, which then clashes with ours.)
set(_vorr_static_rt "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT    "${_vorr_static_rt}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_vorr_static_rt}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${_vorr_static_rt}")
unset(_vorr_static_rt)

# Target programs run under Wine, as for every Windows build of the framework.
include(${CMAKE_CURRENT_LIST_DIR}/WineEmulator.cmake)
