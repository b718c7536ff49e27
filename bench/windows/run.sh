#!/usr/bin/env bash
# Runs one benchmark of the bench-windows build under Wine, pinned to one core, with the flags the
# README gives for Linux (five interleaved repetitions, aggregates only), and writes its JSON for
# bench/ratios.py:
#
#   bench/windows/run.sh <core> <benchmark> <out.json> [<more benchmark flags>...]
#
# <benchmark> is the name of a benchmark of build/bench-windows/bin (HandlesBench, ListsBench,
# ReadersBench) or the path of its .exe. The DLLs are beside the programs in bin/. The program runs
# in the build's Wine prefix (build/bench-windows/wineprefix) through cmake/wine-run.sh, as the
# tests do; the Wine session is started first, unpinned, so that Wine's services do not share the
# benchmark's core and the first start of a prefix is not part of any run. The session ends by
# itself VORR_WINE_LINGER seconds (default 30) after the last program.
#
# VORRSH_BENCH_BUILD names another build tree: build/bench-windows-msvc (the bench-windows-msvc
# preset) for the benchmarks of Microsoft's ABI.
set -euo pipefail
if [ $# -lt 3 ]; then
  sed -n '2,/^$/s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi
core=$1 benchmark=$2 out=$3
shift 3
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${VORRSH_BENCH_BUILD:-$root/build/bench-windows}

case $benchmark in
  */* | *.exe) program=$benchmark ;;
  *) program=$build/bin/$benchmark.exe ;;
esac
if [ ! -f "$program" ]; then
  preset=$(basename "$build")
  echo "run.sh: no $program; build it with: cmake --preset $preset && cmake --build --preset $preset" >&2
  exit 1
fi

# The Wine loader, server, prefix and settings the build found (the toolchain's cache entries).
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null; }
wine=$(cached VORR_WINE_EXECUTABLE)
wineserver=$(cached VORR_WINESERVER_EXECUTABLE)
if [ ! -x "$wine" ] || [ ! -x "$wineserver" ]; then
  echo "run.sh: the build $build found no Wine; on Debian: apt-get install wine64 wine," >&2
  echo "  then configure again: cmake --preset $(basename "$build")" >&2
  exit 1
fi
command -v taskset >/dev/null || { echo "run.sh: taskset (util-linux) is missing" >&2; exit 1; }

export WINEPREFIX=${WINEPREFIX:-$(cached VORR_WINE_PREFIX)}
export WINEDEBUG=${WINEDEBUG:-$(cached VORR_WINE_DEBUG)}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-$(cached VORR_WINE_DLLOVERRIDES)}
export VORR_WINESERVER=$wineserver
export VORR_WINE_LINGER=${VORR_WINE_LINGER:-30}
wine_run=$root/cmake/wine-run.sh

# Start (or join) the session unpinned before the timed program.
"$wine_run" "$wine" cmd /c exit </dev/null

# The JSON goes through Wine's drive Z:, which is the root of the file system.
mkdir -p "$(dirname "$out")"
out_windows=Z:$(realpath -m "$out")
taskset -c "$core" "$wine_run" "$wine" "$program" \
  --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$out_windows" --benchmark_out_format=json "$@"
