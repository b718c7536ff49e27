# Runs a Windows build's target programs (try_run, ctest, gtest discovery) under Wine, for every
# toolchain that cross-builds the framework for 64-bit Windows. Included by the toolchain files.
#
# Target programs run under Wine through cmake/wine-run.sh, in a prefix of the build's own
# (VORR_WINE_PREFIX, by default <build>/wineprefix; never ~/.wine). The script starts the Wine
# session on first use with Wine's services detached from ctest's output, so the tests run in
# parallel without waiting on one another, and the session ends by itself VORR_WINE_LINGER
# seconds after the last program. VORR_WINE_DEBUG sets WINEDEBUG, VORR_WINE_DLLOVERRIDES
# WINEDLLOVERRIDES (by default winedbg is off, so a crash ends the program with Wine's one-line
# report instead of a debugger session). A toolchain names in VORR_WINE_PATH where the programs
# find DLLs of its own (WINEPATH).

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
      "WINEPATH=${VORR_WINE_PATH}"
      ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
      ${VORR_WINE_EXECUTABLE})
else()
  # Without Wine the framework still cross-builds; what runs target programs says how to get it.
  set(VORRSH_EMULATOR_HINT
    " (Wine: wine64 or wine, and wineserver; on Debian: apt-get install wine64 wine)")
endif()
