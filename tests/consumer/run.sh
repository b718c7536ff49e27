#!/usr/bin/env bash
# Installs the framework from a configured build tree into a scratch prefix, then configures,
# builds and runs the consumer project against that installed tree.
#   tests/consumer/run.sh <build dir> [extra cmake arguments for the consumer, e.g. a toolchain]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
prefix=$build/consumer-install
rm -rf "$prefix" "$build/consumer"
cmake --install "$build" --prefix "$prefix"
cmake -S "$here" -B "$build/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" "$@"
cmake --build "$build/consumer"
ctest --test-dir "$build/consumer" --output-on-failure
