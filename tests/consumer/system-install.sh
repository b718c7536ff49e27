#!/usr/bin/env bash
# Installs the Debian packages of a deb tree into the system (dpkg -i, as root), then checks what
# a system install must give: a program built from pkg-config's flags starts with no library
# path, and GDB loads the debugger views of the stripped library from its auto-load folder.
# Removes the packages again at the end.
#   tests/consumer/system-install.sh <folder of the .deb files>
set -euo pipefail
debs=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
unset LD_LIBRARY_PATH
mapfile -t packages < <(for deb in "$debs"/*.deb; do dpkg-deb -f "$deb" Package; done)
cleanup() {
  dpkg --purge "${packages[@]}" >/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
dpkg -i "$debs"/*.deb >/dev/null

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
library=$(readlink -f "/usr/lib/$multiarch/libVORRshItf.so")
views="/usr/share/gdb/auto-load$library-gdb.py"
echo "system install: $library, views in $views"
[ -f "$views" ] || { echo "no debugger views at $views" >&2; exit 1; }
# Stripped: the library carries no views nor debug information of its own.
if readelf -S "$library" | grep -E "\.debug_gdb_scripts|\.debug_info"; then
  echo "$library is not stripped" >&2
  exit 1
fi

cat >"$work/views.cpp" <<'CPP'
#include "VORRshInterfaces.h"

#include <cstring>

// The handle GDB prints; Inspect is where it stops.
int Inspect(VORIRshParameter_var iHandle) { return iHandle == nullptr ? 0 : 1; }

int main() {
  const VORIRshParameter_var empty;
  return Inspect(empty) + std::strcmp(VORRshItfVersion(), VORRSHITF_VERSION_STRING);
}
CPP
# shellcheck disable=SC2046
c++ -std=c++17 -g -O0 -o "$work/views" "$work/views.cpp" $(pkg-config --cflags --libs VORRshInterfaces)
"$work/views"

output=$(gdb -nx -batch -ex "break Inspect" -ex run -ex "print iHandle" \
  -ex "info auto-load python-scripts" "$work/views" 2>&1)
echo "$output" | grep -E "^\\\$1|auto-load/|Yes|No " || true
echo "$output" | grep -qE "^Yes +$views *\$" || { echo "$output" >&2; echo "GDB did not load $views" >&2; exit 1; }
echo "$output" | grep -qE '^\$1 = null$' || { echo "$output" >&2; echo "GDB did not print the handle with the views" >&2; exit 1; }
echo "system install: GDB loaded the views of the stripped library and printed a handle with them"
