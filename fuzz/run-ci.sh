#!/usr/bin/env bash
# Builds the libFuzzer targets with the fuzz preset (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time from its seed corpus. Fails on
# any crash, leak, sanitizer report or model mismatch.
#
#   fuzz/run-ci.sh [seconds]      default 90, at most 120
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${VORRSH_FUZZ_SECONDS:-90}}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "fuzz/run-ci.sh: the time must be a positive number of seconds" >&2
  exit 2
fi
[ "$seconds" -gt 120 ] && seconds=120

packages=(cmake ninja-build clang libclang-rt-dev libgtest-dev libgmock-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

cmake --preset fuzz
cmake --build --preset fuzz --target VORRshListFuzzer

# New inputs go to a scratch corpus; the checked-in seeds stay as they are.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
echo "Running VORRshListFuzzer for ${seconds} s"
build/fuzz/bin/VORRshListFuzzer -max_total_time="$seconds" -max_len=512 -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" fuzz/corpus/lists
echo "VORRshListFuzzer: no failure in ${seconds} s"
