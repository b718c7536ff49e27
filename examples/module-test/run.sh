#!/usr/bin/env bash
# Installs the framework with its test kit from a configured build tree into a scratch prefix,
# then builds and runs this module's tests against the installed tree alone, and checks that GDB
# loads the framework's views from the installed library. A cross build's module is built with the
# same toolchain (and, for Microsoft's ABI, on the same sysroot) and its tests run under Wine.
#   examples/module-test/run.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
prefix=$build/module-test-install
rm -rf "$prefix" "$build/module-test"
cmake --install "$build" --prefix "$prefix"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
cross=()
if [ -n "$(cached CMAKE_TOOLCHAIN_FILE)" ]; then
  cross=(-DCMAKE_TOOLCHAIN_FILE="$(cached CMAKE_TOOLCHAIN_FILE)" -DVORR_WINE_PREFIX="$build/wineprefix")
  if [ -n "$(cached VORR_MSVC_SYSROOT)" ]; then
    cross+=(-DVORR_MSVC_SYSROOT="$(cached VORR_MSVC_SYSROOT)")
  fi
fi
cmake -S "$here" -B "$build/module-test" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" "${cross[@]}"
cmake --build "$build/module-test"
ctest --test-dir "$build/module-test" --output-on-failure

# Microsoft's ABI: the module's tests, of the Debug configuration, link the Debug kit and
# framework and import the Debug run-time DLLs.
if [ -n "$(cached VORR_MSVC_SYSROOT)" ]; then
  imports=$("$(cached VORR_LLVM_READOBJ)" --coff-imports "$build/module-test/TextureEditorTest.exe" \
              | sed -n 's/^ *Name: //p')
  for dll in VORRshItfd.dll VORRuntimed.dll ucrtbased.dll vcruntime140d.dll msvcp140d.dll; do
    grep -qixF "$dll" <<<"$imports" || {
      echo "module-test: TextureEditorTest.exe does not import $dll: $imports" >&2
      exit 1
    }
  done
  echo "module-test: the Debug tests import $(tr '\n' ' ' <<<"$imports")"
fi

if [ ${#cross[@]} -eq 0 ] && command -v gdb >/dev/null; then
  library_dir=$(dirname "$(find "$prefix" -name 'libVORRshItf.so*' -type f | head -n 1)")
  views=$(gdb -nx -batch -iex "set auto-load safe-path $library_dir" -ex "break main" -ex run \
              -ex "info pretty-printer" -ex kill "$build/module-test/TextureEditorTest" 2>&1)
  if ! grep -q "^  VORRshInterfaces" <<<"$views"; then
    echo "$views"
    echo "module-test: GDB did not load the framework's views from $library_dir" >&2
    exit 1
  fi
  echo "module-test: GDB loaded the framework's views from the installed library"
fi
