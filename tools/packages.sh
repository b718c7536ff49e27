# Sourced by .ci/run, fuzz/run-ci.sh and tools/run-clang-tidy.sh: makes sure the Debian packages a
# step needs are installed.
#
#   vorrsh_need_packages <what> <package>...
#
# Returns 0 when every package is installed, or when it installed the missing ones (as root:
# apt-get update once per run, then apt-get install). Without root it names the missing packages
# and the command that installs them, and returns 1, so that the caller skips what needs them.
vorrsh_need_packages() {
  local what=$1
  shift
  if ! command -v dpkg-query >/dev/null; then
    return 0  # not Debian: the tools are the caller's to check
  fi
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "$what needs the Debian packages: ${missing[*]}" >&2
    echo "  install them with: sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
  if [ -z "${VORRSH_APT_UPDATED:-}" ]; then
    apt-get update
    export VORRSH_APT_UPDATED=1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Prints where Microsoft's STL is for the Microsoft-ABI build (the setting VORR_MSVC_STL_DIR):
# VORR_MSVC_STL_DIR from the environment, or the pinned copy beside this repository
# (../shared/third_party/microsoft-stl), or beside the repository this one was cloned from when
# that is a folder of this machine (a clean clone made elsewhere, as CI's). Returns 1, saying
# what to set, when there is none.
vorrsh_msvc_stl_dir() {
  local root origin candidate
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  origin=$(git -C "$root" config --get remote.origin.url 2>/dev/null || true)
  origin=${origin#file://}
  origin=${origin%/.git}
  [ -d "$origin" ] || origin=
  for candidate in "${VORR_MSVC_STL_DIR:-}" "$root/../shared/third_party/microsoft-stl" \
                   ${origin:+"$origin/../shared/third_party/microsoft-stl"}; do
    if [ -n "$candidate" ] && [ -f "$candidate/stl/inc/yvals_core.h" ]; then
      (cd "$candidate" && pwd)
      return 0
    fi
  done
  echo "Microsoft's STL was not found: set VORR_MSVC_STL_DIR to a checkout of https://github.com/microsoft/STL" >&2
  return 1
}
