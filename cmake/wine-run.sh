#!/bin/sh
# Runs one Windows program under Wine for the build (test discovery, ctest, try_run):
#   WINEPREFIX=<prefix> [VORR_WINE_LINGER=<seconds>] [VORR_WINESERVER=<path>] \
#     wine-run.sh <wine loader> <program.exe> [args...]
#
# Wine's background services (services.exe, winedevice.exe, plugplay.exe) start with the first
# program of a session and inherit its standard output; under ctest that is ctest's pipe, which
# then stays open after the test ends, and each test waits for the session to wind down. So the
# first caller starts the session itself, with the services' input and output detached, and every
# later caller joins it. The session ends on its own VORR_WINE_LINGER seconds after the last
# program exits, so nothing is left running once the tests are done.
#
# Debian's Wine comes without its preloader, which would reserve the addresses Wine needs before
# anything else is mapped; with address randomisation something is now and then already mapped
# where Wine needs it and the program dies at start ("failed to map the shared user data"). So
# Wine runs with randomisation off (setarch -R): the layout is then the same every time, and free.
set -eu

wine=$1
shift
if setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed_layout="setarch $(uname -m) -R"
else
  fixed_layout=""
fi
prefix=${WINEPREFIX:?must name the Wine prefix of the build}
linger=${VORR_WINE_LINGER:-5}

mkdir -p "$prefix"
# One caller at a time looks at the session, so parallel tests do not race to create the prefix.
exec 9>"$prefix.lock"
flock 9
# wineserver exits with 0 when it became the prefix's server and with 2 when one is running.
if "${VORR_WINESERVER:-wineserver}" "-p$linger" </dev/null >/dev/null 2>&1; then
  $fixed_layout "$wine" wineboot -i </dev/null >/dev/null 2>&1 || {
    echo "wine-run.sh: wineboot failed in $prefix" >&2
    exit 1
  }
fi
flock -u 9
exec 9>&-

exec $fixed_layout "$wine" "$@"
