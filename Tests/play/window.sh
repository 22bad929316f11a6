#!/usr/bin/env bash
# The real program: its exit statuses, and a window under Xvfb that takes real clicks. Usage: window.sh PATH/TO/varur
set -euo pipefail
game=$1
[[ -n ${VARUR_IN_XVFB-} ]] || VARUR_IN_XVFB=1 exec xvfb-run -a -s '-noreset -screen 0 1280x1024x24' "$0" "$@"

data=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 $pid 2>/dev/null; rm -rf "$data"' EXIT
fail() { echo "$1" >&2; cat "${2:-$data/out}" >&2; exit 1; }

expect_status() {
    local expected=$1 status=0
    shift
    "$@" >"$data/out" 2>&1 || status=$?
    ((status == expected)) || fail "$* ended with $status, not $expected"
}
expect_status 0 "$game" --version
[[ $(<"$data/out") == 1.0 ]] || fail "the version is wrong"
expect_status 2 "$game" --window wide
expect_status 1 "$game" --data-dir "$data" --assets "$data"
expect_status 1 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$data"

env -u WAYLAND_DISPLAY "$game" --data-dir "$data" --window 450x800 >"$data/out" 2>&1 &
pid=$!
# Clicks cut the film short and then touch the title. Entering the lobby is logged.
for ((try = 0; try < 240; try++)); do
    grep -q 'Game On Test' "$data/out" && break
    kill -0 $pid || fail "the game ended by itself"
    xdotool mousemove 640 300 click 1
    sleep 0.25
done
grep -q 'Game On Test' "$data/out" || fail "the lobby was not reached"

# A second game on the same save is refused before it reads it, says why, and leaves the first one playing.
status=0
timeout 30 "$game" --data-dir "$data" --window 450x800 >"$data/second" 2>&1 || status=$?
((status == 1)) || fail "a second game on the same save ended with $status, not 1" "$data/second"
grep -q "^varur: another game is already using the save in $data; close it" "$data/second" ||
    fail "the second game did not say why it stopped" "$data/second"
kill -0 $pid || fail "the second game ended the first"

kill -TERM $pid
wait $pid || fail "SIGTERM ended the game with status $?"
pid=
! grep -q '\[error\]' "$data/out" || fail "the game logged an error"
[[ $(sqlite3 "$data/save.db" "select value from store where key = 'USER_DATA'") == '{"Level":1,"Exp":0}' ]] ||
    fail "the profile was not saved"
