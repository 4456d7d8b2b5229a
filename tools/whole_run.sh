# Sourced at the top of test.sh: the rest of the script runs as a child of this shell, which
# waits for it and, however the run ends, leaves nothing of it running. Interrupted (Ctrl-C,
# SIGTERM, a time limit) it ends the builds and tests at once, then ends by the same signal.
#
# A shell defers its traps while a command runs in the foreground, so the run is a background
# child that this shell waits for, which a trapped signal interrupts at once. What the run
# starts is found by SUITE_RUN_ID in its environment, which everything inherits: the tests'
# tmux servers and printer commands, which leave the process tree, included.

run_processes() {
  local file found mark="SUITE_RUN_ID=$SUITE_RUN_ID"
  # The helpers run without the mark, so as not to find themselves.
  found=$(SUITE_RUN_ID='' grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null || true)
  for file in $found; do
    file=${file#/proc/}
    echo "${file%/environ}"
  done
}

# Waits up to $1 tenths of a second for the run's processes to end by themselves.
run_ends_within() {
  local i
  for ((i = 0; i < $1; i++)); do
    [ -z "$(run_processes)" ] && return 0
    SUITE_RUN_ID='' sleep 0.1
  done
  return 1
}

# Ends what is left: SIGTERM first, and after a while SIGKILL for what did not take it. A test
# process's watchdog ignores SIGTERM and meanwhile ends that process's fixtures and removes
# its folder, which on a loaded machine can take more than a few seconds.
end_run() {
  local signal
  for signal in TERM KILL; do
    run_ends_within 1 && return 0
    # shellcheck disable=SC2046
    kill -s "$signal" $(run_processes) 2>/dev/null || true
    run_ends_within 300 && return 0
  done
}

# The test folders that no process holds any more (a test process holds its folder's lock
# for as long as it runs, and its watchdog removes the folder after it): one is left only
# when a watchdog could not finish, and the run, now over, removes it. A folder another run
# is still making (no lock yet, and new) is left to that run.
remove_left_folders() {
  local folder
  for folder in "${TMPDIR:-/tmp}"/suite-run-*; do
    [ -d "$folder" ] || continue
    if [ -e "$folder/lock" ]; then
      SUITE_RUN_ID='' flock -n -s "$folder/lock" true 2>/dev/null || continue
    elif [ -z "$(find "$folder" -maxdepth 0 -mmin +1 2>/dev/null)" ]; then
      continue
    fi
    rm -rf "$folder"
  done
}

run_interrupted() {
  trap '' INT TERM HUP
  end_run
  remove_left_folders
  trap - "$1"
  kill -s "$1" $$
}

if [ "${SUITE_RUN_ID:-}" = "" ] || [ "${SUITE_RUN_ID%%.*}" != "$PPID" ]; then
  SUITE_RUN_ID="$$.$(date +%s%N)"
  export SUITE_RUN_ID
  # A background child ignores SIGINT and SIGQUIT unless told otherwise; the run must not.
  (
    trap - INT QUIT
    exec "$PWD/${0##*/}" "$@"
  ) <&0 &
  run=$!
  for signal in INT TERM HUP; do
    # shellcheck disable=SC2064
    trap "run_interrupted $signal" "$signal"
  done
  status=0
  wait "$run" || status=$?
  # What its test processes' watchdogs are still ending, and anything else it left.
  run_ends_within 100 || end_run
  remove_left_folders
  exit "$status"
fi
