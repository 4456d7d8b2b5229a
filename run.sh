#!/usr/bin/env bash
# Builds the suite and starts one of its programs: ./run.sh [quendral|orva|nurik|tavik]
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
program=${1:-quendral}
need_packages "${BUILD_PACKAGES[@]}"
build_suite build -DSUITE_TESTS=OFF >/dev/null
if [ ! -x "build/bin/$program" ]; then
  echo "run.sh: no program named '$program' (built: $(ls build/bin | tr '\n' ' '))" >&2
  exit 2
fi
exec "build/bin/$program"
