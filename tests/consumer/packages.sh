#!/usr/bin/env bash
# Makes the packages of a configured and built tree with cpack and checks that each holds its
# component: a .tar.gz of a Linux tree, a .zip of a Windows one, and one .deb per component of a
# system tree (the deb preset), which lintian must pass without an error.
#   tests/consumer/packages.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$build/packages"
(cd "$build" && cpack >/dev/null)
cd "$build/packages"
ls

# holds <listing file> <what> <path>...: each path is in the listing.
holds() {
  local listing=$1 what=$2
  shift 2
  for path in "$@"; do
    grep -qx "\(\./\)\?\([^/]*/\)\?$path" "$listing" || { echo "$what lacks $path" >&2; exit 1; }
  done
}
# lacks <listing file> <what> <pattern>...: no path matches a pattern.
lacks() {
  local listing=$1 what=$2
  shift 2
  for pattern in "$@"; do
    if grep -E "$pattern" "$listing"; then echo "$what holds $pattern" >&2; exit 1; fi
  done
}

if compgen -G "*.zip" >/dev/null; then
  python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' ./*.zip >zip.txt
  lacks zip.txt "the zip" VORStandIn.h
  if ! compgen -G "*-win64-msvc.zip" >/dev/null; then
    holds zip.txt "the zip" bin/VORRshItf.dll bin/VORRuntime.dll lib/libVORRshItf.dll.a \
      lib/libVORRuntime.dll.a include/VORRshInterfaces/VORRshItfVersion.h \
      include/VORRuntime/VORBaseUnknown.h lib/cmake/VORRshInterfaces/VORRshInterfacesConfig.cmake \
      lib/cmake/VORRuntime/VORRuntimeConfig.cmake lib/pkgconfig/VORRshInterfaces.pc \
      share/doc/VORRshInterfaces/LICENSE
    exit 0
  fi
  # The Microsoft-ABI zip: both variants of both DLLs and of the kit, each DLL with its program
  # database, which carries the debugger views.
  holds zip.txt "the zip" bin/VORRshItf.dll bin/VORRshItfd.dll bin/VORRuntime.dll bin/VORRuntimed.dll \
    bin/VORRshItf.pdb bin/VORRshItfd.pdb bin/VORRuntime.pdb bin/VORRuntimed.pdb \
    lib/VORRshItf.lib lib/VORRshItfd.lib lib/VORRuntime.lib lib/VORRuntimed.lib \
    lib/VORRshTesting.lib lib/VORRshTestingd.lib lib/gtest.lib lib/gtestd.lib lib/gmock.lib lib/gmockd.lib \
    include/VORRshInterfaces/VORRshItfVersion.h lib/cmake/VORRshInterfaces/VORRshInterfacesConfig.cmake \
    lib/cmake/VORRshInterfaces/VORRshInterfacesTargets-debug.cmake \
    lib/cmake/VORRshInterfaces/VORRshInterfacesTargets-relwithdebinfo.cmake \
    lib/cmake/VORRuntime/VORRuntimeTargets-debug.cmake share/doc/VORRshInterfaces/LICENSE
  pdbutil=$(command -v llvm-pdbutil-14 llvm-pdbutil | head -n 1)
  rm -rf pdb && mkdir pdb
  python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' ./*.zip pdb
  for pdb in VORRshItf:VORRshInterfaces VORRshItfd:VORRshInterfaces VORRuntime:VORRshStandIn \
             VORRuntimed:VORRshStandIn; do
    file=$(find pdb -path "*/bin/${pdb%%:*}.pdb")
    # The linker keeps an embedded file as a named stream /src/files/<path, in lower case>.
    "$pdbutil" dump --named-streams "$file" | grep -qiF "${pdb#*:}.natvis" \
      || { echo "${pdb%%:*}.pdb does not carry ${pdb#*:}.natvis" >&2; exit 1; }
  done
  exit 0
fi

if compgen -G "*.tar.gz" >/dev/null; then
  tar -tzf ./*.tar.gz >tgz.txt
  holds tgz.txt "the tar.gz" lib/libVORRshItf.so.2 lib/libVORRuntime.so.2 \
    include/VORRshInterfaces/VORRshItfVersion.h lib/cmake/VORRshInterfaces/VORRshInterfacesConfig.cmake \
    lib/cmake/VORRshInterfaces/VORRshInterfacesTestingTargets.cmake lib/libVORRshTesting.a \
    share/doc/VORRshInterfaces/LICENSE
  lacks tgz.txt "the tar.gz" VORStandIn.h
  exit 0
fi

lib=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for deb in *.deb; do
  dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"${deb%%_*}.txt"
  dpkg-deb -f "$deb" Package Depends Multi-Arch
  [ "$(dpkg-deb -f "$deb" Multi-Arch)" = same ] || { echo "$deb is not Multi-Arch: same" >&2; exit 1; }
done
holds libvorrshitf2.txt libvorrshitf2 $lib/libVORRshItf.so.2 \
  "usr/share/gdb/auto-load/$lib/libVORRshItf.so.2.[0-9.]*-gdb.py" \
  usr/share/doc/libvorrshitf2/copyright usr/share/doc/libvorrshitf2/changelog.Debian.gz
lacks libvorrshitf2.txt libvorrshitf2 "include/" "/cmake/" "pkgconfig" "libVORRshItf\.so$" "VORRuntime"
holds libvorrshitf-dev.txt libvorrshitf-dev $lib/libVORRshItf.so \
  usr/include/VORRshInterfaces/VORRshInterfaces.h usr/include/VORRshInterfaces/VORRshItfVersion.h \
  $lib/cmake/VORRshInterfaces/VORRshInterfacesConfig.cmake $lib/pkgconfig/VORRshInterfaces.pc
lacks libvorrshitf-dev.txt libvorrshitf-dev "\.so\.2" "VORRuntime"
holds libvorrshitf-testing-dev.txt libvorrshitf-testing-dev $lib/libVORRshTesting.a \
  usr/include/VORRshInterfaces/testing/VORTestKit.h \
  $lib/cmake/VORRshInterfaces/VORRshInterfacesTestingTargets.cmake
holds libvorruntime2.txt libvorruntime2 $lib/libVORRuntime.so.2
lacks libvorruntime2.txt libvorruntime2 "include/" "/cmake/" "VORRshItf"
holds libvorruntime-dev.txt libvorruntime-dev usr/include/VORRuntime/VORBaseUnknown.h \
  $lib/cmake/VORRuntime/VORRuntimeConfig.cmake $lib/pkgconfig/VORRuntime.pc
lacks libvorruntime-dev.txt libvorruntime-dev "\.so\.2" "VORRshItf"
cat ./*.txt | lacks /dev/stdin "the packages" VORStandIn.h "^usr/lib/lib"
# The copyright file names the licence and carries its text.
copyright=$(dpkg-deb --fsys-tarfile libvorrshitf2_*.deb | tar -xO ./usr/share/doc/libvorrshitf2/copyright)
grep -qx "License: Expat" <<<"$copyright" && grep -qx " THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR" <<<"$copyright" \
  || { echo "libvorrshitf2: the copyright file lacks the MIT licence" >&2; exit 1; }
# The maintainer is a packager's setting; the copyright file's upstream contact stays the project's.
scratch=$build/maintainer-check
rm -rf "$scratch"
(cd "$root" && cmake --preset deb -B "$scratch" -DVORRSH_BUILD_TESTS=OFF \
   -DVORRSH_BUILD_EXAMPLES=OFF "-DVORRSH_PACKAGE_MAINTAINER=A Packager <packager@example.org>" >/dev/null)
grep -qF 'set(CPACK_PACKAGE_CONTACT "A Packager <packager@example.org>")' "$scratch/CPackConfig.cmake" \
  && grep -qx "Upstream-Contact: $(dpkg-deb -f libvorrshitf2_*.deb Maintainer)" "$scratch/debian/copyright" \
  || { echo "packages: VORRSH_PACKAGE_MAINTAINER does not set the maintainer alone" >&2; exit 1; }
rm -rf "$scratch"
# Dependencies: the libraries' from dpkg-shlibdeps (the C++ run-time among them), the test kit's
# on the development package and GoogleTest.
dpkg-deb -f libvorrshitf2_*.deb Depends | grep -q "libvorruntime2 (>= .*libstdc++6" \
  || { echo "libvorrshitf2: not the shared libraries' dependencies" >&2; exit 1; }
dpkg-deb -f libvorrshitf-testing-dev_*.deb Depends | grep -q "libvorrshitf-dev (= .*libgtest-dev, libgmock-dev" \
  || { echo "libvorrshitf-testing-dev: not its dependencies" >&2; exit 1; }

# The system's libraries carry no RUNPATH: the loader finds them in the multiarch folder.
for deb in libvorrshitf2_*.deb libvorruntime2_*.deb; do
  rm -rf "${deb%%_*}.tree"
  dpkg-deb -x "$deb" "${deb%%_*}.tree"
  for library in "${deb%%_*}".tree/$lib/*.so.*.*; do
    if readelf -d "$library" | grep -E "RPATH|RUNPATH"; then echo "$library has a search path" >&2; exit 1; fi
  done
  rm -rf "${deb%%_*}.tree"
done

# Debian's rules: no error from lintian (its warnings are listed).
lintian --allow-root --fail-on error ./*.deb | tee lintian.txt
echo "lintian: $(grep -c '^E:' lintian.txt || true) errors, $(grep -c '^W:' lintian.txt || true) warnings"
