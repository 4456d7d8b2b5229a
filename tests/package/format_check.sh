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
# A few files to each clang-format, as many at once as there are processors: the check takes
# a moment whatever the size of the tree.
# shellcheck disable=SC2086  # one word per file name; the sources have no blanks in them
printf '%s\n' $files | xargs -P "$(nproc)" -n 16 clang-format --dry-run --Werror
