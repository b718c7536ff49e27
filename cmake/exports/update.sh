#!/usr/bin/env bash
# Rewrites the checked-in export lists of both platforms from freshly built libraries:
# configures and builds the default (Linux) and windows-x64 presets, then runs their
# update_exports targets. Review the diff of cmake/exports/*.txt and commit it.
set -euo pipefail
cd "$(dirname "$0")/../.."
for preset in default windows-x64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target update_exports
done
git --no-pager diff --stat -- cmake/exports || true
