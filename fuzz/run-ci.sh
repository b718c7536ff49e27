#!/usr/bin/env bash
# Builds the libFuzzer targets with the fuzz preset (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time from its seed corpus. Fails on
# any crash, leak, sanitizer report or model mismatch.
#
#   fuzz/run-ci.sh [seconds]      default 90, at most 120: the time of all targets together,
#                                 two thirds for the lists, one third for the text conversions
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${VORRSH_FUZZ_SECONDS:-90}}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "fuzz/run-ci.sh: the time must be a positive number of seconds" >&2
  exit 2
fi
[ "$seconds" -gt 120 ] && seconds=120

# shellcheck source=../tools/packages.sh
source tools/packages.sh
vorrsh_need_packages "fuzz/run-ci.sh" cmake ninja-build clang libclang-rt-dev libgtest-dev \
  libgmock-dev libutfcpp-dev || exit 2

cmake --preset fuzz
cmake --build --preset fuzz --target VORRshListFuzzer VORRshTextFuzzer

# New inputs go to a scratch corpus; the checked-in seeds stay as they are.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
text_seconds=$((seconds / 3))
[ "$text_seconds" -lt 1 ] && text_seconds=1
list_seconds=$((seconds - text_seconds))
[ "$list_seconds" -lt 1 ] && list_seconds=1

# run_fuzzer <target> <seconds> <seed corpus> [libFuzzer options...]
run_fuzzer() {
  local target="$1" time="$2" seeds="$3"
  shift 3
  mkdir -p "$work/$target"
  echo "Running $target for ${time} s"
  "build/fuzz/bin/$target" -max_total_time="$time" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/$target-" "$@" "$work/$target" "$seeds"
  echo "$target: no failure in ${time} s"
}

run_fuzzer VORRshListFuzzer "$list_seconds" fuzz/corpus/lists -max_len=512
run_fuzzer VORRshTextFuzzer "$text_seconds" fuzz/corpus/text -max_len=256
