#!/usr/bin/env bash
# Builds and runs the module of tests/consumer the ways a module author consumes the framework,
# from a configured and built tree of it, with no library path set:
#   tests/consumer/run.sh linux   <build dir>   installed tree, moved installed tree (with the
#                                               pkg-config program), build tree, vendored sources
#   tests/consumer/run.sh windows <build dir>   installed tree and build tree, cross-built with
#                                               MinGW-w64 and run under Wine (the build's prefix)
#   tests/consumer/run.sh windows-msvc <build dir>  the same for Microsoft's ABI, with clang-cl
#                                               (on the build's sysroot)
set -euo pipefail
platform=$1
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
work=$build/consumer
unset LD_LIBRARY_PATH WINEPATH
rm -rf "$work"
mkdir -p "$work"

consumer_args=()
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
case $platform in
  windows)
    consumer_args=(-DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchain-mingw-w64-x86_64.cmake"
                   -DVORR_WINE_PREFIX="$build/wineprefix") ;;
  windows-msvc)
    consumer_args=(-DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchain-clang-cl-msvc-x86_64.cmake"
                   -DVORR_MSVC_SYSROOT="$(cached VORR_MSVC_SYSROOT)" -DVORR_WINE_PREFIX="$build/wineprefix"
                   -DCMAKE_MSVC_RUNTIME_LIBRARY=MultiThreadedDLL) ;;
esac

# consume <name> <cmake arguments...>: configures, builds and runs the module's program.
consume() {
  local name=$1
  shift
  echo "--- consumer: $name"
  cmake -S "$here" -B "$work/$name" -G Ninja "${consumer_args[@]}" "$@" >"$work/$name.log" \
    || { cat "$work/$name.log"; return 1; }
  cmake --build "$work/$name" >>"$work/$name.log" || { cat "$work/$name.log"; return 1; }
  ctest --test-dir "$work/$name" --output-on-failure --verbose | grep -E "MyShaderEditor on|Passed|Failed|Error"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
consume installed -DCMAKE_PREFIX_PATH="$work/prefix"
consume build-tree -DVORRshInterfaces_DIR="$build"
if [ "$platform" != linux ]; then
  exit 0
fi

# A module on C++14 builds: its sources on the framework get C++17 from the framework's target
# (no C++14 flag: the compiler's default already is C++17 or later), the others keep C++14.
consume cxx14 -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_STANDARD=14
editor_flags=$(awk '/Editor\.cpp\.o:/ { found = 1 } found && /FLAGS =/ { print; exit }' "$work/cxx14/build.ninja")
main_flags=$(awk '/main\.cpp\.o:/ { found = 1 } found && /FLAGS =/ { print; exit }' "$work/cxx14/build.ninja")
if [[ "$editor_flags" == *"++14"* || "$main_flags" != *"++14"* ]]; then
  echo "the C++14 module's flags: Editor.cpp '$editor_flags', main.cpp '$main_flags'" >&2
  exit 1
fi

# The installed tree, moved: the shared objects find one another, the packages their files.
mv "$work/prefix" "$work/moved"
for library in "$work"/moved/lib/*.so.*.*; do
  if ldd "$library" | grep "not found"; then
    echo "$library: a dependency is not found" >&2
    exit 1
  fi
done
consume moved -DCMAKE_PREFIX_PATH="$work/moved"

echo "--- consumer: pkg-config"
export PKG_CONFIG_PATH=$work/moved/lib/pkgconfig
flags=$(pkg-config --cflags --libs VORRshInterfaces)
echo "$flags"
libdir=$(pkg-config --variable=libdir VORRshInterfaces)
c++ -std=c++17 -o "$work/pkg-config-check" "$here/main.cpp" "$here/Editor.cpp" $flags -Wl,-rpath,"$libdir"
"$work/pkg-config-check"

# The framework vendored: only its libraries build, and nothing of it is installed.
# Nothing may look for GoogleTest.
consume vendored -DVORRSH_SOURCE_TREE="$source" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
if find "$work/vendored" -name "VORRsh*Test*" -type f | grep .; then
  echo "the vendored framework built its tests" >&2
  exit 1
fi
cmake --install "$work/vendored" --prefix "$work/vendored-install" >/dev/null
if [ -n "$(ls -A "$work/vendored-install" 2>/dev/null)" ]; then
  echo "the vendored framework installed files:" >&2
  find "$work/vendored-install" >&2
  exit 1
fi
