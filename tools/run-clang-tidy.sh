#!/usr/bin/env bash
# Runs clang-tidy with the checked-in .clang-tidy over every translation unit of the tree: the
# library, the stand-in runtime, the test kit and suites, the public headers compiled alone as
# C++17, the example host and sample module, the benchmarks and the list fuzzer. Exits non-zero
# on any finding (the configuration turns every warning into an error).
#
#   tools/run-clang-tidy.sh [-j JOBS] [BUILD_DIR]      (BUILD_DIR defaults to build/tidy)
#
# The build directory is configured with clang++ (so that the fuzzer's target exists and the
# compile commands are clang's own); nothing is built. Missing Debian packages are installed
# when run as root, as .ci/run does; otherwise the script names them and how to install them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

jobs="$(nproc)"
while getopts "j:" option; do
  case "$option" in
    j) jobs="$OPTARG" ;;
    *) echo "usage: $0 [-j JOBS] [BUILD_DIR]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build="${1:-$root/build/tidy}"

# shellcheck source=packages.sh
source "$root/tools/packages.sh"
vorrsh_need_packages "$0" cmake ninja-build clang clang-tidy python3 libgtest-dev libgmock-dev \
  libbenchmark-dev libabsl-dev libutfcpp-dev || exit 2

tidy="$(command -v clang-tidy-14 || command -v clang-tidy)"
started=$SECONDS

# Configure only: the compile commands are all clang-tidy needs (the headers' C++17 units are
# written at configure time).
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DVORRSH_BUILD_TESTS=ON -DVORRSH_BUILD_EXAMPLES=ON -DVORRSH_BUILD_BENCHMARKS=ON \
  -DVORRSH_BUILD_FUZZERS=ON >"$build/clang-tidy-configure.log" 2>&1 || {
  cat "$build/clang-tidy-configure.log" >&2
  exit 2
}

# Several programs build the list sources and the test kit in; one compile command per file is
# enough (the library's own, which comes first), and clang-tidy would otherwise check each
# file once per command.
database="$build/clang-tidy"
mkdir -p "$database"
mapfile -t files < <(python3 - "$build/compile_commands.json" "$database/compile_commands.json" <<'PY'
import json, os, sys
seen, kept = set(), []
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path not in seen:
        seen.add(path)
        kept.append(entry)
        print(path)
json.dump(kept, open(sys.argv[2], "w"), indent=1)
PY
)

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
export tidy database logs root
printf '%s\0' "${files[@]}" | xargs -0 -P "$jobs" -I{} bash -c '
  log="$logs/$(printf %s "$1" | md5sum | cut -c1-32).log"
  if ! "$tidy" -p "$database" --config-file="$root/.clang-tidy" --quiet "$1" >"$log" 2>&1; then
    printf "%s\n" "$1" >>"$logs/failed"
  fi' _ {}

failed=0
if [ -f "$logs/failed" ]; then
  while read -r file; do
    failed=$((failed + 1))
    echo "=== $file"
    grep -v -E '^[0-9]+ (warning|error)s? (generated|treated as errors)\.?$' \
      "$logs/$(printf %s "$file" | md5sum | cut -c1-32).log" || true
  done < <(sort "$logs/failed")
fi
echo "clang-tidy: ${#files[@]} files, $failed with findings ($((SECONDS - started)) s, -j$jobs)"
[ "$failed" -eq 0 ]
