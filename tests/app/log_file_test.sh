#!/bin/sh
# The log of a run: every line goes to DATA/cafe.log (the run before kept as cafe.log.1) and to the
# state dump; stderr shows warnings and errors only, everything with --verbose. A log that cannot
# be written warns once on stderr and the game runs and saves as ever.
#   log_file_test.sh CAFE SCENARIO   (a scenario that goes from the title screen into a café)
set -eu
cafe="$1"
scenario="$2"
dir=$(mktemp -d)
cleanup() {
  chattr -i "$dir/locked" 2>/dev/null || true
  chmod -R u+w "$dir" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "$1"; [ -f "${2:-}" ] && cat "$2"; exit 1; }

# The scene switcher's lines are messages: in the file and the dump, not on stderr.
"$cafe" --headless --scenario "$scenario" --data-dir "$dir/a" --dump "$dir/dump.json" >/dev/null 2>"$dir/err"
head -n 1 "$dir/a/cafe.log" | grep -q '^Log started ' || fail "no header" "$dir/a/cafe.log"
grep -q '^ *[0-9]*\.[0-9][0-9][0-9] SceneSwitcher: Start switch to Restaurant' "$dir/a/cafe.log" ||
  fail "the switcher's line is not in the log file" "$dir/a/cafe.log"
grep -q 'SceneSwitcher: Start switch to Restaurant' "$dir/dump.json" || fail "the dump lost the line"
if grep -q 'SceneSwitcher' "$dir/err"; then fail "messages on stderr" "$dir/err"; fi

# The next run starts a new file and keeps this one as cafe.log.1.
"$cafe" --headless --frames 2 --data-dir "$dir/a" 2>/dev/null
grep -q 'SceneSwitcher: Start switch' "$dir/a/cafe.log.1" || fail "the last run's log is gone"
if grep -q 'SceneSwitcher' "$dir/a/cafe.log"; then fail "the new log holds the old run"; fi

# --verbose echoes everything.
"$cafe" --headless --scenario "$scenario" --data-dir "$dir/b" --verbose >/dev/null 2>"$dir/err"
grep -q '^SceneSwitcher: Start switch to Restaurant' "$dir/err" || fail "--verbose shows no messages" "$dir/err"

# A log file that cannot be made (the name for the last run's log is a folder): one warning, and
# the progress is saved.
mkdir -p "$dir/c/cafe.log.1/taken"
: >"$dir/c/cafe.log"
"$cafe" --headless --frames 30 --data-dir "$dir/c" 2>"$dir/err" || fail "the run failed" "$dir/err"
[ "$(grep -c 'Log: cannot' "$dir/err")" -eq 1 ] || fail "not one warning" "$dir/err"
grep -q '^warning: Log: cannot keep the last run' "$dir/err" || fail "no warning" "$dir/err"
grep -q '"PlayerData"' "$dir/c/prefs.json" || fail "the progress was not saved"

# A read-only data folder: one warning for the log; the saved progress is left as it was (the run
# reports that it cannot save it, exit code 1, as ever).
mkdir "$dir/locked"
"$cafe" --headless --frames 5 --data-dir "$dir/locked" 2>/dev/null
cp "$dir/locked/prefs.json" "$dir/prefs.before"
if [ "$(id -u)" -eq 0 ]; then
  chattr +i "$dir/locked" 2>/dev/null || { echo "ok (read-only folder skipped: no chattr +i here)"; exit 0; }
else
  chmod a-w "$dir/locked"
fi
code=0
"$cafe" --headless --frames 30 --data-dir "$dir/locked" 2>"$dir/err" || code=$?
[ "$code" -eq 1 ] || fail "exit code $code" "$dir/err"
[ "$(grep -c 'Log: cannot' "$dir/err")" -eq 1 ] || fail "not one log warning" "$dir/err"
cmp -s "$dir/locked/prefs.json" "$dir/prefs.before" || fail "the saved progress changed"
echo ok
