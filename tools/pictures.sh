#!/usr/bin/env bash
# Draws the README's pictures again with the suite's own code: a strip of the drilling
# template and a polar plot, into docs/. ./tools/pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
need_packages "${BUILD_PACKAGES[@]}"
tests=()
[ -f build/CMakeCache.txt ] || tests=(-DSUITE_TESTS=OFF)
build_suite build "${SUITE_BUILD_FLAGS[@]}" "${tests[@]}" --target suite_pictures
mkdir -p docs
build/bin/suite_pictures docs
echo "Drawn: docs/template-strip.png docs/polar-plot.png"
