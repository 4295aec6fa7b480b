#!/usr/bin/env bash
# Starts the real game under Xvfb: answers the screen question, checks the
# caption, closes the window and checks the settings file it saved.
#   window_smoke.sh GAME DATA_DIR SHOT_DIR
set -euo pipefail
game=$1 data=$2 shots=$3
here=$(cd "$(dirname "$0")" && pwd)
# Under a display of our own, on a free number.
if [ -z "${ZELTAVO_SMOKE_DISPLAY:-}" ]; then
  ZELTAVO_SMOKE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
# Only this shell cleans up: a forked child killed early would run the trap too.
trap '[ "$BASHPID" = "$$" ] && rm -rf "$work"' EXIT
mkdir -p "$shots"
ln -s "$data" "$work/data"

fail() { echo "smoke: $*" >&2; cat "$work/log" >&2 || true; exit 1; }

wait_window() {  # exact name → window id (xdotool's search misses UTF-8 names)
  for _ in $(seq 100); do
    id=$(xwininfo -root -tree | grep -F "\"$1\"" | awk '{print $1}' | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Presses `key` on the window named `name` until it is gone: a box takes
# keys only once it is up, which its appearance in the tree does not tell.
answer() {  # name key
  for _ in $(seq 50); do
    id=$(xwininfo -root -tree | grep -F "\"$1\"" | awk '{print $1}' | head -n 1)
    [ -z "$id" ] && return 0
    xdotool windowfocus "$id" 2>/dev/null && xdotool key "$2"
    sleep 0.2
  done
  return 1
}

ended_within() {  # seconds pid → its status; a watchdog ends it when late
  sh -c "sleep $1; kill $2 2>/dev/null && echo \"smoke: the game did not end within $1 s\" >&2" &
  local watchdog=$! status=0
  wait "$2" || status=$?
  kill "$watchdog" 2>/dev/null || true
  return "$status"
}

# 1. A fresh start asks for the screen mode; Cancel ends at once, saving nothing.
(cd "$work" && exec "$game") 2>"$work/log" &
pid=$!
wait_window "スクリーン設定" >/dev/null || fail "no screen question"
answer "スクリーン設定" Escape || fail "the question took no answer"
ended_within 5 "$pid" || fail "cancel ended with status $?"
[ ! -e "$work/Save/System.qkrn" ] || fail "cancel wrote the settings"

# 2. Answer Yes (full screen), play the splash, close the window.
(cd "$work" && exec "$game") 2>"$work/log" &
pid=$!
wait_window "スクリーン設定" >/dev/null || fail "no screen question"
answer "スクリーン設定" Return || fail "the question took no answer"
wait_window "ZeltavoMirabreth - ver Trial 1.00" >/dev/null || fail "no game window"
sleep 2
import -window root "$shots/splash.png"
sleep 5
import -window root "$shots/title.png"
# SDL may make the window anew when it sets up the renderer: look it up now.
win=$(wait_window "ZeltavoMirabreth - ver Trial 1.00") || fail "the game window is gone"
# Debian's python, which has python3-xlib (a user's python may not).
/usr/bin/python3 "$here/close_window.py" "$win"
ended_within 5 "$pid" || fail "closing the window ended with status $?"
size=$(stat -c %s "$work/Save/System.qkrn" 2>/dev/null || echo 0)
[ "$size" = 6617 ] || fail "Save/System.qkrn has $size bytes, not 6617"
if grep -v '^renderer' "$work/log" | grep -q .; then fail "the log is not empty"; fi
echo "smoke: ok"
