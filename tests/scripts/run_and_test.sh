#!/usr/bin/env bash
# ./run.sh and ./test.sh share one build folder with the same flags: on a fresh copy of the
# sources, whichever comes second compiles none of the objects the first compiled, and
# run.sh after either compiles nothing. Also run.sh's own arguments. It costs two full
# builds, so CI runs it (.ci/run) rather than every ctest.
#   tests/scripts/run_and_test.sh     (KEEP=1 leaves the copies and their logs for a look)
set -euo pipefail
sources=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'if [ -n "${KEEP:-}" ]; then echo "left in $work"; else rm -rf "$work"; fi' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The sources as they are, committed or not, and no build folder.
fresh_copy() {
  mkdir "$1"
  (cd "$sources" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xf - -C "$1"
}

# Every object file of the build folder and when it was written.
objects() {
  (cd build && find . -name '*.o' -printf '%P %T@\n' | sort)
}

# run.sh starts QUENDRAL, which ends with status 1 at once on an empty input.
run_sh() {
  local status=0
  ./run.sh </dev/null >/dev/null 2>"$work/run.err" || status=$?
  [ "$status" -eq 1 ] && grep -q 'quendral: input ended' "$work/run.err" ||
    { cat "$work/run.err" >&2; fail "./run.sh ended with status $status"; }
}

test_sh() {
  ./test.sh >"$work/test.log" 2>&1 || { tail -n 40 "$work/test.log" >&2; fail "./test.sh"; }
}

# unchanged BEFORE AFTER WHAT: no object of BEFORE was compiled again.
unchanged() {
  local again
  again=$(comm -23 "$1" "$2")
  [ -z "$again" ] || fail "$3 compiled again: $(echo "$again" | cut -d' ' -f1 | head -n 5)"
}

# nothing_new BEFORE AFTER WHAT: nor was any other object compiled.
nothing_new() {
  unchanged "$1" "$2" "$3"
  local new
  new=$(comm -13 "$1" "$2")
  [ -z "$new" ] || fail "$3 compiled: $(echo "$new" | cut -d' ' -f1 | head -n 5)"
}

echo "run.sh, then test.sh"
fresh_copy "$work/first"
cd "$work/first"
run_sh
objects >"$work/a1"
grep -q '/quendral.dir/main.cpp.o ' "$work/a1" || fail "run.sh built no QUENDRAL"
run_sh
objects >"$work/a2"
nothing_new "$work/a1" "$work/a2" "run.sh run again"
test_sh
objects >"$work/a3"
unchanged "$work/a1" "$work/a3" "test.sh after run.sh"

echo "test.sh, then run.sh"
fresh_copy "$work/second"
cd "$work/second"
test_sh
objects >"$work/b1"
run_sh
objects >"$work/b2"
nothing_new "$work/b1" "$work/b2" "run.sh after test.sh"

echo "run.sh's arguments"
help=$(./run.sh --help) || fail "./run.sh --help"
echo "$help" | grep -qx 'Programs: quendral tavik orva nurik' || fail "./run.sh --help: $help"
echo "$help" | grep -q '_tests' && fail "./run.sh --help lists tests: $help"
status=0
./run.sh frob >/dev/null 2>"$work/frob.err" || status=$?
[ "$status" -eq 2 ] || fail "./run.sh frob ended with status $status"
grep -qx "run.sh: no program named 'frob' (programs: quendral tavik orva nurik; see ./run.sh --help)" \
  "$work/frob.err" || fail "./run.sh frob: $(cat "$work/frob.err")"
[ "$(./run.sh orva --help | head -n 1)" = 'Usage: orva [--help | --version]' ] ||
  fail "./run.sh orva --help is not ORVA's help"
[ "$(./run.sh quendral yagi --frequency 432 --elements 10 --element-diameter 4 \
  --boom-diameter 20 --mounting 3 --format csv | head -n 1 | cut -d, -f1-3)" = \
  'frequency_mhz,elements,units' ] ||
  fail "./run.sh quendral yagi ... did not pass its arguments"
echo "run.sh and test.sh: one build between them; run.sh's arguments: ok"
