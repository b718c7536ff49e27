#!/usr/bin/env bash
# Rewrites the checked-in binary contract from freshly built libraries, in one command: the export
# lists of Linux and of both Windows ABIs, and the ABI baselines (libabigail's abidw) of the Linux
# libraries. Configures and builds the default (Linux), windows-mingw (Itanium ABI) and
# windows-msvc-cross (Microsoft's ABI; Microsoft's STL from VORR_MSVC_STL_DIR) presets, then runs
# their update_exports targets. Review the diff of cmake/exports and commit it.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v abidw >/dev/null || ! command -v abidiff >/dev/null; then
  echo "update.sh: abidw and abidiff are needed for the ABI baselines (Debian: abigail-tools)" >&2
  exit 1
fi
# shellcheck source=../../tools/packages.sh
source tools/packages.sh
stl=$(vorrsh_msvc_stl_dir)
for preset in default windows-mingw windows-msvc-cross; do
  cmake --preset "$preset" -DVORR_MSVC_STL_DIR="$stl" >/dev/null
  cmake --build --preset "$preset" --target update_exports
done
git --no-pager diff --stat -- cmake/exports || true
