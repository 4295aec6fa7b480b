#!/usr/bin/env bash
# A player's session under Xvfb, driven with xdotool: the rules page before
# the first game, chapter 1 until the
# game over (no life to spare, standing still), continue, the second game
# over, save the replay into slot 05 and end, then from the title open the
# replay in the browser and watch it to its own game over and the title.
# Screenshots of every dialog go to SHOT_DIR.
#   dialog_session.sh GAME DATA_DIR SHOT_DIR
set -euo pipefail
game=$1 data=$2 shots=$3
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ] || [ -z "${DIALOG_SESSION_INNER:-}" ]; then
  exec env DIALOG_SESSION_INNER=1 xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$shots" "$work/Save"
ln -s "$data" "$work/data"
/usr/bin/python3 "$here/game_files.py" settings "$work/Save/System.qkrn" progress=1 screenMode=1

fail() { echo "dialog session: $*" >&2; cat "$work/log" >&2 || true; exit 1; }
tap() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.25; }
shot() { import -window root "$shots/$1.png"; }
pixel() { import -window root -crop 1x1+"$1"+"$2" txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
# The game-over band is the only white that crosses the score frame.
wait_game_over() {
  for _ in $(seq 600); do
    [ "$(pixel 20 300)" = "#FFFFFF" ] && { sleep 0.5; shot "$1"; return 0; }
    sleep 0.3
  done
  fail "no game over for $1"
}
# The title's menu background is white at its centre.
wait_title() {
  for _ in $(seq 60); do
    [ "$(pixel 400 300)" = "#FFFFFF" ] && return 0
    sleep 0.3
  done
  fail "$1"
}

(cd "$work" && exec "$game") 2>"$work/log" &
pid=$!
sleep 7
id=$(xwininfo -root -tree | grep -F '"ZeltavoMirabreth - ver Trial 1.00"' | awk '{print $1}' | head -n 1)
[ -n "$id" ] && xdotool windowfocus "$id" || fail "no game window"

tap z; sleep 0.6; tap z; sleep 0.8             # title, menu, "■本編"
tap Down; tap Left; tap Left; tap z; sleep 1   # no life to spare; start
shot how-to-play
tap z; sleep 4                                 # the rules read, the game starts
shot playing
tap Escape; sleep 1.3; shot pause-menu
tap Escape; sleep 1.5                          # resumed
wait_game_over game-over
sleep 4; shot result
tap z; sleep 2; shot continue
tap z; sleep 3                                 # "続行"
wait_game_over game-over-continued
sleep 4; tap z; sleep 2
tap Down; tap Down; tap z; sleep 2; shot browser-save   # "記憶終了"
for _ in 1 2 3 4 5; do tap Down; done
tap z; sleep 1; shot saved-05
[ -s "$work/Replay/QKRN02_RepTrial_05.qkrn" ] || fail "slot 05 was not written"
tap x
wait_title "leaving the browser did not reach the title"
tap z; sleep 0.8; tap Left; tap Left; tap z; sleep 2; shot browser
tap z; sleep 2; shot replay-check
tap z; sleep 4; shot playback
wait_game_over playback-game-over
sleep 4; shot playback-result
tap z
wait_title "the watched replay did not end at the title"
shot title
echo "dialog session: ok"
