#!/bin/sh
# Every manual page renders without a warning.
#   man_lint.sh PAGE...
set -eu
for page in "$@"; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "$page:" >&2
    echo "$warnings" >&2
    exit 1
  fi
done
