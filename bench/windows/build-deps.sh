#!/usr/bin/env bash
# Cross-builds what the Windows benchmarks link, for 64-bit Windows: Google Benchmark and Abseil,
# static libraries, from Debian's source packages (apt-get source), installed into a prefix inside
# the build tree, which the benchmarks' preset names in CMAKE_PREFIX_PATH. For MinGW-w64 (the
# windows-mingw preset's toolchain, for bench-windows) by default; with --msvc for Microsoft's ABI
# (the windows-msvc-cross preset's clang-cl toolchain, over the Microsoft STL of VORR_MSVC_STL_DIR,
# for bench-windows-msvc).
#
#   bench/windows/build-deps.sh [--msvc] [<prefix>]
#       default prefix: build/windows-bench-deps, with --msvc build/windows-msvc-bench-deps
#
# The sources and their build trees go to <prefix>-src; nothing of them belongs in the
# repository. VORRSH_BUILD_JOBS sets the build's parallel jobs (default 6).
#
# As root it installs the Debian packages it needs and, when apt has no source entries, adds
# deb-src entries for the machine's own deb entries. Otherwise it names what is missing and exits
# non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
abi=mingw
if [ "${1:-}" = "--msvc" ]; then
  abi=msvc
  shift
fi
jobs=${VORRSH_BUILD_JOBS:-6}

# shellcheck source=../../tools/packages.sh
source "$root/tools/packages.sh"
if [ "$abi" = msvc ]; then
  prefix=$(realpath -m "${1:-$root/build/windows-msvc-bench-deps}")
  packages=(clang-14 lld-14 llvm-14 libwine-dev wine64 wine)
  stl=$(vorrsh_msvc_stl_dir) || exit 1
  # Both libraries build on one sysroot of the toolchain, made first (see the toolchain file).
  toolchain_args=(--toolchain "$root/cmake/toolchain-clang-cl-msvc-x86_64.cmake"
    "-DVORR_MSVC_SYSROOT=$prefix-src/msvc-sysroot/sysroot")
else
  prefix=$(realpath -m "${1:-$root/build/windows-bench-deps}")
  packages=(g++-mingw-w64-x86-64-posix)
  toolchain_args=(--toolchain "$root/cmake/toolchain-mingw-w64-x86_64.cmake")
fi
work=$prefix-src
# dpkg-dev: apt-get source unpacks and patches the sources with dpkg-source.
vorrsh_need_packages "Cross-building the Windows benchmarks' dependencies" \
  cmake ninja-build dpkg-dev "${packages[@]}" || exit 1

# apt-get source needs deb-src entries; as root, add them for the suites the machine uses.
has_sources() { apt-get source --print-uris benchmark >/dev/null 2>&1; }
has_entries() {
  grep -qsE '^(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources
}
if ! has_sources; then
  if [ "$(id -u)" -ne 0 ]; then
    if has_entries; then
      echo "build-deps.sh: apt knows no source package of benchmark: as root, apt-get update" >&2
    else
      echo "build-deps.sh: apt has no source package entries (deb-src), which apt-get source needs." >&2
      echo "  As root, add a deb-src entry beside each deb entry of /etc/apt/sources.list.d/ and" >&2
      echo "  run apt-get update, or run this script as root, which does both." >&2
    fi
    exit 1
  fi
  if ! has_entries; then
    entries=/etc/apt/sources.list.d/vorrsh-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed -e 's/^Types:.*$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$entries"
    elif grep -qs '^deb ' /etc/apt/sources.list; then
      entries=/etc/apt/sources.list.d/vorrsh-deb-src.list
      sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list >"$entries"
    else
      codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?}")
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$codename" >"$entries"
    fi
    echo "build-deps.sh: added the source package entries $entries"
  fi
  apt-get update
  has_sources || { echo "build-deps.sh: apt still knows no source package of benchmark" >&2; exit 1; }
fi

# The unpacked source of a Debian source package in $work, fetched unless it is already there.
source_of() {
  local package=$1 tree
  tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$2-*" | sort | tail -n 1)
  if [ -z "$tree" ] || [ ! -f "$tree/CMakeLists.txt" ]; then
    (cd "$work" && apt-get source "$package" >&2)
    tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$2-*" | sort | tail -n 1)
  fi
  [ -f "$tree/CMakeLists.txt" ] || { echo "build-deps.sh: no source tree of $package in $work" >&2; exit 1; }
  echo "$tree"
}

# Configures, builds and installs one source tree into the prefix, static, in Release.
build() {
  local name=$1 tree=$2
  shift 2
  cmake -S "$tree" -B "$work/build-$name" -G Ninja "${toolchain_args[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  cmake --build "$work/build-$name" --parallel "$jobs"
  cmake --install "$work/build-$name"
}

mkdir -p "$work" "$prefix"

if [ "$abi" = msvc ]; then
  cmake -S "$root/cmake/msvc" -B "$work/msvc-sysroot" -G Ninja "-DVORR_MSVC_STL_DIR=$stl" >/dev/null
  cmake --build "$work/msvc-sysroot" --parallel "$jobs" >/dev/null
fi

benchmark=$(source_of benchmark benchmark)
# Debian's sources do not read the version from Git tags: it is given, as debian/rules does.
build benchmark "$benchmark" -DGIT_VERSION="${benchmark##*/benchmark-}" \
  -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
  -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_LTO=OFF -DBENCHMARK_ENABLE_INSTALL=ON

# The framework builds as C++20, and Abseil's types follow the standard they are compiled with
# (std::string_view or its own, and so on): Abseil is compiled as C++20 too, and says so to its
# consumers.
abseil=$(source_of abseil abseil)
build abseil "$abseil" -DCMAKE_CXX_STANDARD=20 -DABSL_PROPAGATE_CXX_STD=ON \
  -DABSL_ENABLE_INSTALL=ON -DABSL_BUILD_TESTING=OFF

echo "build-deps.sh: Google Benchmark and Abseil for 64-bit Windows ($abi) are in $prefix"
