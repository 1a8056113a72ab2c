#!/usr/bin/env bash
# Taps a new character into being in the real window, and tries the ways the program refuses to run.
# Usage: xvfb-run -a -s '-screen 0 640x960x24' window_test.sh PROGRAM
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=dummy

fail() { echo "FAILED: $*"; exit 1; }
tap() { xdotool mousemove $(($1 * 2)) $(($2 * 2)) click 1 sleep 1; }
# refuses EXIT_CODE MESSAGE OPTION...
refuses() {
  local code=0
  timeout 30 "$program" "${@:3}" 2>"$folder/errors" || code=$?
  ((code == $1)) && grep -q "$2" "$folder/errors" || fail "exit $code: $(cat "$folder/errors")"
}

"$program" --save-dir "$folder/save" &
running=$!
timeout 30 xdotool search --sync --name 'Hollowmere 2' >/dev/null
sleep 2
tap 160 225 # New Adventure
tap 160 450 # Next, after the race
tap 160 450 # Next, after the trait
tap 160 440 # Begin Adventure
refuses 1 'another running copy' --save-dir "$folder/save"
kill -TERM $running
wait $running || fail "SIGTERM gave exit code $?"

python3 - "$folder/save/data.db" <<'PYTHON' || fail "no character stands in the hamlet"
import sqlite3, sys
place = sqlite3.connect(sys.argv[1]).execute(
    "SELECT current_area, adventurer_x, adventurer_y FROM character").fetchall()
sys.exit(place != [(0, 10, 9)])
PYTHON

refuses 2 'Usage:' --no-such-option
