#!/usr/bin/env bash
# Makes the packages of a configured and built tree with cpack and checks that each holds its
# component: .tar.gz and one .deb per component on Linux, .zip on Windows.
#   tests/consumer/packages.sh <build dir>
set -euo pipefail
build=$(cd "$1" && pwd)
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
  python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' *.zip >zip.txt
  holds zip.txt "the zip" bin/VORRshItf.dll bin/VORRuntime.dll lib/libVORRshItf.dll.a \
    lib/libVORRuntime.dll.a include/VORRshInterfaces/VORRshItfVersion.h \
    include/VORRuntime/VORBaseUnknown.h lib/cmake/VORRshInterfaces/VORRshInterfacesConfig.cmake \
    lib/cmake/VORRuntime/VORRuntimeConfig.cmake lib/pkgconfig/VORRshInterfaces.pc
  lacks zip.txt "the zip" VORStandIn.h
  exit 0
fi

tar -tzf ./*.tar.gz >tgz.txt
for deb in *.deb; do
  dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"${deb%%_*}.txt"
  dpkg-deb -f "$deb" Package Depends
done
holds libvorrshitf1.txt libvorrshitf1 usr/lib/libVORRshItf.so.1
lacks libvorrshitf1.txt libvorrshitf1 "include/" "/cmake/" "pkgconfig" "libVORRshItf\.so$" "VORRuntime"
holds libvorrshitf-dev.txt libvorrshitf-dev usr/lib/libVORRshItf.so \
  usr/include/VORRshInterfaces/VORRshInterfaces.h usr/include/VORRshInterfaces/VORRshItfVersion.h \
  usr/lib/cmake/VORRshInterfaces/VORRshInterfacesConfig.cmake usr/lib/pkgconfig/VORRshInterfaces.pc
lacks libvorrshitf-dev.txt libvorrshitf-dev "\.so\.1" "VORRuntime"
holds libvorruntime1.txt libvorruntime1 usr/lib/libVORRuntime.so.1
lacks libvorruntime1.txt libvorruntime1 "include/" "/cmake/" "VORRshItf"
holds libvorruntime-dev.txt libvorruntime-dev usr/include/VORRuntime/VORBaseUnknown.h \
  usr/lib/cmake/VORRuntime/VORRuntimeConfig.cmake usr/lib/pkgconfig/VORRuntime.pc
lacks libvorruntime-dev.txt libvorruntime-dev "\.so\.1" "VORRshItf"
holds tgz.txt "the tar.gz" lib/libVORRshItf.so.1 lib/libVORRuntime.so.1 \
  include/VORRshInterfaces/VORRshItfVersion.h lib/cmake/VORRshInterfaces/VORRshInterfacesConfig.cmake
cat ./*.txt | lacks /dev/stdin "the packages" VORStandIn.h
