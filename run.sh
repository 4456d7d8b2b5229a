#!/usr/bin/env bash
# Builds the suite's programs and starts one: ./run.sh [PROGRAM [ARGUMENT...]]
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
programs=(quendral tavik orva nurik)

usage() {
  cat <<TEXT
usage: ./run.sh [PROGRAM [ARGUMENT...]]
Builds the suite and starts PROGRAM, QUENDRAL when none is named, with the
arguments after its name (./run.sh quendral yagi --help).
Programs: ${programs[*]}
TEXT
}

program=quendral
if [ $# -gt 0 ]; then
  case " ${programs[*]} " in
    *" $1 "*) program=$1 ;;
    *)
      case "$1" in
        -h | --help) usage && exit 0 ;;
      esac
      echo "run.sh: no program named '$1' (programs: ${programs[*]}; see ./run.sh --help)" >&2
      exit 2
      ;;
  esac
  shift
fi

need_packages "${BUILD_PACKAGES[@]}"
# test.sh's folder and flags, so neither rebuilds what the other built. A first configure
# leaves the tests out: they need packages that only test.sh installs. Only the programs
# are built; the output is shown only if the build fails, so the program's page comes first.
tests=()
[ -f build/CMakeCache.txt ] || tests=(-DSUITE_TESTS=OFF)
log=$(mktemp)
status=0
build_suite build "${SUITE_BUILD_FLAGS[@]}" "${tests[@]}" --target "${programs[@]}" \
  >"$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || cat "$log" >&2
rm -f "$log"
[ "$status" -eq 0 ] || exit "$status"
exec "build/bin/$program" "$@"
