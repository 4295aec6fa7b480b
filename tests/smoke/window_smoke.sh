#!/usr/bin/env bash
# Starts the real game without a display and on a display that cannot show
# the screen question; then under Xvfb ends it by signals while the question
# is open, answers the question, checks the caption, closes the window and
# checks the files it saved; then plays from the title to the quit item with
# keys, once with the default keys, once with a changed assignment and once
# where no audio device opens.
#   window_smoke.sh GAME DATA_DIR SHOT_DIR
set -euo pipefail
game=$1 data=$2 shots=$3
here=$(cd "$(dirname "$0")" && pwd)
# Debian's python, which has python3-xlib (a user's python may not).
files() { /usr/bin/python3 "$here/game_files.py" "$@"; }
export SDL_AUDIODRIVER=dummy
# In a sanitizer build, the GL driver that SDL loads and unloads leaves leaks
# without symbols to suppress; the game's own memory is checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
source "$here/x_session.sh"
mkdir -p "$shots"
ln -s "$data" "$work/data"

# 0. Without a display the game says so in one line and fails.
status=0
(cd "$work" && env -u DISPLAY "$game") 2>"$work/log" || status=$?
[ "$status" -ne 0 ] || fail "started without a display"
[ "$(wc -l <"$work/log")" = 1 ] && grep -q 'no display' "$work/log" || fail "no one-line reason without a display"
rm -rf "$work/Save" "$work/Replay"

# 0b. A display without the core fonts the box draws with cannot ask: a fresh
# start says why in one line and opens a window (800x600 on a larger screen),
# not full screen. No PATH, so that no zenity draws the box instead.
start_xvfb -fp built-ins -screen 0 1024x768x24
(cd "$work" && exec env PATH=/nonexistent "$game") 2>"$work/log" &
pid=$!
wait_window "ZeltavoMirabreth - ver Trial 1.00" >/dev/null || fail "no game window without fonts"
grep -q '^the screen question cannot be shown (SDL: .*): the game starts windowed$' "$work/log" \
  || fail "no reason why the screen question was not asked"
if grep -v -e '^renderer' -e '^pacing' "$work/log" | grep -v '^the screen question' | grep -q .; then fail "the log has more lines"; fi
sleep 2  # SDL may make the window anew while it sets up the renderer
xwininfo -root -tree | grep -F '"ZeltavoMirabreth - ver Trial 1.00"' | grep -q ' 800x600+' \
  || fail "the game did not start windowed"
win=$(wait_window "ZeltavoMirabreth - ver Trial 1.00") || fail "the game window is gone"
/usr/bin/python3 "$here/close_window.py" "$win"
ended_within 5 "$pid" || fail "closing the window ended with status $?"
kill "${servers[-1]}"
rm -rf "$work/Save" "$work/Replay"

start_xvfb -screen 0 800x600x24

# 1. A fresh start asks for the screen mode, its text drawn whatever the
# locale the game was started in; Cancel ends at once, saving nothing.
lit() { convert "$1" -colorspace gray -threshold 60% -format '%[fx:round(mean*w*h)]' info:; }
for locale in C.UTF-8 C; do
  (cd "$work" && exec env -u LANG -u LC_CTYPE LC_ALL=$locale "$game") 2>"$work/log" &
  pid=$!
  wait_window "スクリーン設定" >/dev/null || fail "no screen question"
  sleep 0.5
  import -window root "$shots/question-$locale.png"
  answer "スクリーン設定" Escape || fail "the question took no answer"
  ended_within 5 "$pid" || fail "cancel ended with status $?"
  [ ! -e "$work/Save/System.qkrn" ] || fail "cancel wrote the settings"
done
[ $((10 * $(lit "$shots/question-C.png"))) -ge $((9 * $(lit "$shots/question-C.UTF-8.png"))) ] \
  || fail "the screen question has no text in the C locale"

# 1b. A signal while the question is open ends the game within a second, by
# that signal, writing nothing. Background jobs start with SIGINT ignored.
for sig in TERM INT; do
  (cd "$work" && exec env --default-signal=INT "$game") 2>"$work/log" &
  pid=$!
  wait_window "スクリーン設定" >/dev/null || fail "no screen question"
  kill -"$sig" "$pid"
  status=0
  ended_within 1 "$pid" || status=$?
  [ "$status" = $((128 + $(kill -l "$sig"))) ] || fail "SIG$sig at the question ended with status $status"
  [ ! -e "$work/Save" ] && [ ! -e "$work/Replay" ] || fail "SIG$sig at the question wrote files"
  for _ in $(seq 20); do xwininfo -root -tree | grep -qF '"スクリーン設定"' || break; sleep 0.1; done
  xwininfo -root -tree | grep -qF '"スクリーン設定"' && fail "the question stayed open after SIG$sig"
done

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
/usr/bin/python3 "$here/close_window.py" "$win"
ended_within 5 "$pid" || fail "closing the window ended with status $?"
size=$(stat -c %s "$work/Save/System.qkrn" 2>/dev/null || echo 0)
[ "$size" = 6617 ] || fail "Save/System.qkrn has $size bytes, not 6617"
if grep -v -e '^renderer' -e '^pacing' "$work/log" | grep -q .; then fail "the log is not empty"; fi
[ "$(od -An -tx1 -v "$work/Save/Key.qkrn" | tr -d ' \n')" = "$(files default-keys)" ] || fail "Save/Key.qkrn does not hold the default keys"

# Title → main menu (item 4) → down to the quit item (8) → decide: the
# program ends by itself, which only happens if the keys reach the game.
quit_through_menu() {  # decide-key
  (cd "$work" && exec "$game") 2>"$work/log" &
  pid=$!
  wait_window "ZeltavoMirabreth - ver Trial 1.00" >/dev/null || fail "no game window"
  sleep 7  # the boot splash (300 frames) and start-up
  focus_game || fail "the game window takes no focus"
  hold "$1"
  sleep 1
  hold Down
  xdotool keydown F12
  import -window root "$shots/menu-quit-item.png"
  xdotool keyup F12
  hold "$1"
  ended_within 5 "$pid" || fail "the quit item did not end the game (status $?)"
}

files settings "$work/Save/System.qkrn" progress=1 screenMode=1
quit_through_menu z
size=$(stat -c %s "$work/Save/System.qkrn" 2>/dev/null || echo 0)
[ "$size" = 6617 ] || fail "quitting left Save/System.qkrn with $size bytes"
# F12 on the menu saved that frame, the window filling the screen, and said where.
shot=$(sed -n 's/^screenshot: //p' "$work/log")
[ "$(dirname "$shot")" = "$(cd "$work" && pwd -P)/Screenshots" ] && [ -f "$shot" ] || fail "no screenshot where the log says ($shot)"
[[ "$(basename "$shot")" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}\.png$ ]] || fail "screenshot named $shot"
[ "$(identify -format %wx%h "$shot")" = 800x600 ] || fail "the screenshot is not 800x600"
difference=$(compare -metric RMSE "$shot" "$shots/menu-quit-item.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
echo "smoke: screenshot differs from the screen by $difference (RMSE)"
awk -v d="$difference" 'BEGIN { exit !(d < 0.05) }' || fail "the screenshot does not show the screen"
cp "$shot" "$shots/f12.png"

# A changed assignment is read at start: decide on Enter.
files keys "$work/Save/Key.qkrn" decide=28
quit_through_menu Return

# Where no audio device opens (ALSA with no configuration has none), the game
# plays without sound and says so once.
SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=/dev/null quit_through_menu Return
[ "$(grep -c '^no audio device: playing without sound (SDL: .*)$' "$work/log")" = 1 ] \
  || fail "no one-line notice of playing without sound"
echo "smoke: ok"
