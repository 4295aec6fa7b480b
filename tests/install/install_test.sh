#!/usr/bin/env bash
# Installs the build under a temporary prefix and looks at it as a desktop
# does: the files and icons, both validators, the replay files' MIME type,
# the manual pages; packs the .deb and has lintian check it; then starts the
# installed game from / with a fresh HOME through the menu entry's command,
# and checks that it writes only into its XDG folder; then plays a recorded
# replay named on the command line, and names a missing one.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
files() { /usr/bin/python3 "$here/../smoke/game_files.py" "$@"; }
source "$here/../smoke/x_session.sh"
id=io.github.zeltavo.mirabreth
title="ZeltavoMirabreth - ver Trial 1.00"
prefix=$work/prefix home=$work/home
mkdir -p "$home"
touch "$work/log"

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
share=$prefix/share
for f in games/zeltavo bin/zeltavo-replay share/games/zeltavo-mirabreth/img share/games/zeltavo-mirabreth/data1.qkrn \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml \
         share/man/man6/zeltavo.6.gz share/man/man1/zeltavo-replay.1.gz \
         share/doc/zeltavo-mirabreth/copyright share/doc/zeltavo-mirabreth/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}px icon"
done

out=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) && [ -z "$out" ] \
  || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --pedantic --no-color "$share/metainfo/$id.metainfo.xml" 2>&1) \
  || fail "appstreamcli: $out"
[ "$out" = "✔ Validation was successful." ] || fail "appstreamcli has remarks: $out"

# The entry opens replays; the MIME type takes replays' names, not the settings'.
grep -qx 'MimeType=application/x-zeltavo-replay;' "$share/applications/$id.desktop" || fail "the entry takes no replays"
cp -r "$share/mime" "$work/mime"
update-mime-database "$work/mime" 2>/dev/null || fail "update-mime-database refused the type"
python3 - "$work/mime/globs2" <<'EOF' || fail "the replay type does not match replay names alone"
import fnmatch, sys
globs = [line.strip().split(":") for line in open(sys.argv[1]) if not line.startswith("#")]
ours = [g[2] for g in globs if g[1] == "application/x-zeltavo-replay"]
def matches(name):
    return any(fnmatch.fnmatch(name.lower(), g.lower()) for g in ours)
sys.exit(0 if ours and matches("QKRN02_RepTrial_07.qkrn") and not matches("System.qkrn") else 1)
EOF

# Both manual pages render without a warning, and the tool's names every
# option its --help lists.
for page in man6/zeltavo.6.gz man1/zeltavo-replay.1.gz; do
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/$page" 2>"$work/man.err") \
    || fail "man cannot show $page"
  [ ! -s "$work/man.err" ] || fail "man warns about $page: $(cat "$work/man.err")"
  grep -q '^NAME' <<<"$out" || fail "$page shows no NAME section"
done
replay_page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$share/man/man1/zeltavo-replay.1.gz" 2>/dev/null)
for sub in info verify record; do
  for option in $("$prefix/bin/zeltavo-replay" "$sub" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    [ "$option" = --help ] || grep -q -- "$option" <<<"$replay_page" \
      || fail "zeltavo-replay's manual page does not name $sub's $option"
  done
done

# The Debian package passes lintian: no error, no warning but those its
# overrides give a reason for.
cpack -G DEB -B "$work/deb" --config "$build/CPackConfig.cmake" >/dev/null || fail "cpack made no .deb"
deb=$(ls "$work"/deb/*.deb)
out=$(lintian "$deb" 2>/dev/null) || fail "lintian: $out"
! grep -E '^[EW]:' <<<"$out" || fail "lintian: $out"

# The menu entry names the installed game by its path: PREFIX/games is on
# few PATHs.
command=$(sed -n 's/^Exec=//p' "$share/applications/$id.desktop")
command=${command% %f}
[ "$command" = "$prefix/games/zeltavo" ] || fail "the menu entry starts $command"
run_installed() {  # folder args...: the entry's command started in `folder` with nothing but a fresh HOME
  local folder=$1; shift
  # Mesa finds the home through the user's account, not HOME: its shader cache goes to the work folder.
  (cd "$folder" && exec env -i HOME="$home" DISPLAY="$DISPLAY" PATH="/usr/bin:/bin" \
     MESA_SHADER_CACHE_DIR="$work/mesa-shader-cache" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$command" "$@") 2>"$work/log" &
  pid=$!
  servers+=("$pid")  # ended with the servers when the test fails
}
close_game() {
  win=$(wait_window "$title") || fail "the game window is gone"
  /usr/bin/python3 "$here/../smoke/close_window.py" "$win"
  ended_within 5 "$pid" || fail "closing the window ended with status $?"
}

start_xvfb -screen 0 1024x768x24
listing() { (cd "$prefix" && find . | sort); }
before=$(listing)
[ ! -e /Save ] && [ ! -e /Replay ] || fail "/Save or /Replay exist before the test"

# 1. From / with a fresh HOME: the screen question (full screen), the title; the
# settings land in the XDG folder and nowhere else.
run_installed /
wait_window "スクリーン設定" >/dev/null || fail "no screen question"
answer "スクリーン設定" Return || fail "the question took no answer"
wait_window "$title" >/dev/null || fail "no game window"
sleep 3
close_game
folder=$home/.local/share/zeltavo-mirabreth
[ "$(stat -c %s "$folder/Save/System.qkrn" 2>/dev/null)" = 6617 ] || fail "no settings in $folder/Save"
# Only the GL driver writes beside us, into its cache.
written=$(cd "$home" && find . -type f -not -path './.cache/*' | sort | tr '\n' ' ')
[ "$written" = "./.local/share/zeltavo-mirabreth/Save/Key.qkrn ./.local/share/zeltavo-mirabreth/Save/System.qkrn " ] \
  || fail "the game wrote $written"
[ "$(listing)" = "$before" ] || fail "the game wrote into its prefix"
[ ! -e /Save ] && [ ! -e /Replay ] || fail "the game wrote into /"

# 2. A replay recorded by the installed tool, named relative to where the game
# starts, plays: F12 in the XDG folder's Screenshots/ shows the play field's
# white frame (its two outer columns, which nothing covers).
printf '0 0\n' >"$work/idle.txt"
"$prefix/bin/zeltavo-replay" record --script "$work/idle.txt" --out "$work/QKRN02_RepTrial_07.qkrn" >/dev/null \
  || fail "the replay tool recorded nothing"
files settings "$folder/Save/System.qkrn" progress=1 screenMode=1
run_installed "$work" QKRN02_RepTrial_07.qkrn
win=$(wait_window "$title") || fail "no game window for the replay"
sleep 6
for _ in $(seq 30); do xdotool windowfocus "$win" 2>/dev/null && break; sleep 0.2; done
xdotool keydown F12; sleep 0.1; xdotool keyup F12; sleep 0.5
shot=$(sed -n 's/^screenshot: //p' "$work/log")
[ "$(dirname "$shot")" = "$folder/Screenshots" ] || fail "the screenshot went to $shot"
frame=$(convert "$shot" -crop 2x540+188+30 -format '%[fx:minima]' info:)
[ "$frame" = 1 ] || fail "the replay's play field is not on screen ($shot)"
close_game

# 3. A replay that does not exist: its log line, and the title.
run_installed / "$work/QKRN02_RepTrial_99.qkrn"
wait_window "$title" >/dev/null || fail "no game window after a missing replay"
sleep 3
grep -qx "$work/QKRN02_RepTrial_99.qkrn: no such replay file" "$work/log" || fail "no line for the missing replay"
close_game
echo "install: ok"
