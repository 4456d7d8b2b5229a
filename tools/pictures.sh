#!/usr/bin/env bash
# Draws the README's pictures again through the suite's own command line, into docs/: the
# first strip of a Yagi's drilling template, and the polar plot of the same Yagi as nec2c
# simulates it. ./tools/pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
need_packages "${BUILD_PACKAGES[@]}" "${PICTURES_PACKAGES[@]}"
tests=()
[ -f build/CMakeCache.txt ] || tests=(-DSUITE_TESTS=OFF)
build_suite build "${SUITE_BUILD_FLAGS[@]}" "${tests[@]}" --target quendral
mkdir -p docs
yagi=(build/bin/quendral yagi --frequency 432 --elements 10 --element-diameter 4
  --boom-diameter 20 --mounting not-insulated)
# The template's first page at 4 dots a millimetre (101.6 dpi): a strip, to look at.
"${yagi[@]}" --format pdf | pdftoppm -f 1 -l 1 -r 101.6 -png -singlefile - docs/template-strip
# At the design frequency alone the plot is its one page of polar cuts.
"${yagi[@]}" --simulate --span 0 --plot --format png --output docs/polar-plot.png
echo "Drawn: docs/template-strip.png docs/polar-plot.png"
