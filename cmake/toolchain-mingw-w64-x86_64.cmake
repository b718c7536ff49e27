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
# Target programs run under Wine through cmake/wine-run.sh, in a prefix of the build's own
# (VORR_WINE_PREFIX, by default <build>/wineprefix; never ~/.wine). The script starts the Wine
# session on first use with Wine's services detached from ctest's output, so the tests run in
# parallel without waiting on one another, and the session ends by itself VORR_WINE_LINGER
# seconds after the last program. VORR_WINE_DEBUG sets WINEDEBUG, VORR_WINE_DLLOVERRIDES
# WINEDLLOVERRIDES (by default winedbg is off, so a crash ends the program with Wine's one-line
# report instead of a debugger session).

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

# Emulator: Debian's /usr/bin/wine is a shell wrapper that execs
# /usr/lib/wine/wine64 when wine32 is not installed (and nags on stderr about
# wine32 unless WINEDEBUG=-all). Prefer the 64-bit loader directly; fall back
# to wine64/wine on PATH (e.g. new-WoW64 builds that only ship "wine").
find_program(VORR_WINE_EXECUTABLE
    NAMES wine64 wine
    PATHS /usr/lib/wine /usr/lib64/wine /opt/wine-stable/bin
    DOC "Wine loader used to run cross-compiled Windows executables")
find_program(VORR_WINESERVER_EXECUTABLE NAMES wineserver wineserver64
    PATHS /usr/lib/wine /usr/lib64/wine /opt/wine-stable/bin
    DOC "Wine server, started by wine-run.sh for the build's Wine session")
find_program(VORR_ENV_EXECUTABLE NAMES env PATHS /usr/bin /bin)
# "-all,err+module" is silent except for loader errors such as
# "err:module:import_dll Library foo.dll ... not found" (exit code 53).
set(VORR_WINE_DEBUG "-all,err+module" CACHE STRING
    "WINEDEBUG for running target executables under Wine (e.g. -all, fixme-all, +loaddll)")
set(VORR_WINE_DLLOVERRIDES "winedbg.exe=d" CACHE STRING
    "WINEDLLOVERRIDES for running target executables under Wine")
set(VORR_WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH
    "Wine prefix in which the build's target executables run")
set(VORR_WINE_LINGER 5 CACHE STRING
    "Seconds the build's Wine session stays up after its last program exits")

if(EXISTS "${VORR_WINE_EXECUTABLE}" AND EXISTS "${VORR_WINESERVER_EXECUTABLE}")
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${VORR_ENV_EXECUTABLE}
      "WINEDEBUG=${VORR_WINE_DEBUG}"
      "WINEDLLOVERRIDES=${VORR_WINE_DLLOVERRIDES}"
      "WINEPREFIX=${VORR_WINE_PREFIX}"
      "VORR_WINE_LINGER=${VORR_WINE_LINGER}"
      "VORR_WINESERVER=${VORR_WINESERVER_EXECUTABLE}"
      ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
      ${VORR_WINE_EXECUTABLE})
else()
  # Without Wine the framework still cross-builds; what runs target programs says how to get it.
  set(VORRSH_EMULATOR_HINT
    " (Wine: wine64 or wine, and wineserver; on Debian: apt-get install wine64 wine)")
endif()
