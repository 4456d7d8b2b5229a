#!/bin/sh
# Every C++ source of the suite as the root .clang-format lays it out.
#   format_check.sh SOURCE_FOLDER
set -eu
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.hpp')
else
  files=$(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.hpp' \) -print)
fi
# shellcheck disable=SC2086  # one word per file name; the sources have no blanks in them
clang-format --dry-run --Werror $files
