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
                   -DVORR_MSVC_SYSROOT="$(cached VORR_MSVC_SYSROOT)" -DVORR_WINE_PREFIX="$build/wineprefix") ;;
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
# The build tree's package holds the variant of its own configuration.
consume build-tree -DVORRshInterfaces_DIR="$build" -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)"
if [ "$platform" = windows-msvc ]; then
  # Microsoft's run-time libraries: each configuration of the module links the framework's
  # variant of its run-time library, and imports the run-time DLLs of that library and no other:
  # <configuration>|<DLLs imported>|<DLLs not imported>, one case a line.
  readobj=$(cached VORR_LLVM_READOBJ)
  variants=(
    "Debug|VORRshItfd.dll VORRuntimed.dll ucrtbased.dll vcruntime140d.dll|VORRshItf.dll VORRuntime.dll ucrtbase.dll vcruntime140.dll msvcp140.dll"
    "RelWithDebInfo|VORRshItf.dll VORRuntime.dll ucrtbase.dll vcruntime140.dll|VORRshItfd.dll VORRuntimed.dll ucrtbased.dll vcruntime140d.dll msvcp140d.dll"
    "Release|VORRshItf.dll VORRuntime.dll ucrtbase.dll vcruntime140.dll|VORRshItfd.dll VORRuntimed.dll ucrtbased.dll vcruntime140d.dll msvcp140d.dll"
  )
  for entry in "${variants[@]}"; do
    IFS='|' read -r config present absent <<<"$entry"
    consume "variant-$config" -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_BUILD_TYPE="$config"
    imports=$("$readobj" --coff-imports "$work/variant-$config/MyShaderEditor.dll" \
                "$work/variant-$config/MyShaderEditorCheck.exe" | sed -n 's/^ *Name: //p' | sort -u)
    for dll in $present; do
      grep -qixF "$dll" <<<"$imports" || { echo "$config: $dll is not imported: $imports" >&2; exit 1; }
    done
    for dll in $absent; do
      if grep -qixF "$dll" <<<"$imports"; then
        echo "$config: $dll is imported: $imports" >&2
        exit 1
      fi
    done
  done
  # A module built with a run-time library or iterator debug level that no variant serves, or with
  # another than its configuration's variant, does not link, with the one message that names the
  # settings and the variant that serves them: <configure arguments>|<the module's settings>.
  mismatches=(
    "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_MSVC_RUNTIME_LIBRARY=MultiThreadedDebugDLL|/MDd with _ITERATOR_DEBUG_LEVEL 2, which VORRshItfd.lib (the Debug variant) serves"
    "-DCMAKE_BUILD_TYPE=Debug -DCMAKE_MSVC_RUNTIME_LIBRARY=MultiThreadedDLL|/MD with _ITERATOR_DEBUG_LEVEL 0, which VORRshItf.lib (the Release variant) serves"
    "-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-D_ITERATOR_DEBUG_LEVEL=1|that no variant of VORRshItf serves: build with /MD and _ITERATOR_DEBUG_LEVEL 0 (VORRshItf.lib) or /MDd and 2 (VORRshItfd.lib)"
  )
  for entry in "${mismatches[@]}"; do
    arguments=${entry%%|*}
    expected=${entry#*|}
    log=$work/mismatch.log
    rm -rf "$work/mismatch"
    # shellcheck disable=SC2086
    cmake -S "$here" -B "$work/mismatch" -G Ninja "${consumer_args[@]}" -DCMAKE_PREFIX_PATH="$work/prefix" \
      $arguments >"$log" 2>&1
    if cmake --build "$work/mismatch" >>"$log" 2>&1 \
       || [ "$(grep -c "error:" "$log")" -ne 1 ] \
       || ! grep -qF "mismatch detected for 'VORRshItf variant (run-time library and _ITERATOR_DEBUG_LEVEL)'" "$log" \
       || ! grep -F "has value" "$log" | grep -qF "$expected"; then
      cat "$log"
      echo "consumer: $arguments: not the one message naming \"$expected\"" >&2
      exit 1
    fi
    echo "--- consumer: $arguments: $(grep -F "has value" "$log" | grep -F "$expected")"
  done
fi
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
