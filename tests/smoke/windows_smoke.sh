#!/usr/bin/env bash
# The Windows packages under Wine on Xvfb, in a fresh Wine prefix: the zip's
# game, started from elsewhere, plays from the title to the quit item and
# keeps its saves beside zeltavo.exe, then shows chapter 1; the installer
# carries its version and speaks Japanese or English as Windows does; the
# silent install for all users puts the game under Program Files, the one for
# the current user under its own folders, each with its shortcut, uninstaller
# and replay link, and the installed game saves in %APPDATA%; at 200 % the
# window opens twice as large, and Alt+Enter switches it to full screen and back.
#   windows_smoke.sh ZIP SETUP_EXE SHOT_DIR
set -euo pipefail
zip=$(realpath "$1") setup=$(realpath "$2") shots=$3
here=$(cd "$(dirname "$0")" && pwd)
files() { /usr/bin/python3 "$here/game_files.py" "$@"; }
export SDL_AUDIODRIVER=dummy
source "$here/x_session.sh"
mkdir -p "$shots"
# Wine gets a home of its own (its caches, its links to the user's folders)
# and no menu builder, which would write desktop entries, icons and menus.
user_home=$(getent passwd "$(id -un)" | cut -d: -f6)
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The Wine server writes its prefix as it ends: the folder goes after that.
trap '[ "$BASHPID" = "$$" ] && { wineserver -k 2>/dev/null || true; wineserver -w; kill "${servers[@]}" 2>/dev/null
  rm -rf "$work"; }' EXIT
# What the desktop folders of both homes hold, with times: nothing may change there.
desktop_files() {
  local home
  for home in "$user_home" "$HOME"; do
    for dir in .local/share/applications .local/share/icons .local/share/mime .local/share/desktop-directories \
      .config/menus; do
      if [ -d "$home/$dir" ]; then find "$home/$dir" -printf '%p %T@\n'; fi
    done
  done | sort
}
desktop_before=$(desktop_files)
# Room around the window for its frame, which Windows keeps on the screen.
start_xvfb -screen 0 1024x768x24
wineboot -i >/dev/null 2>&1 || fail "wine did not set up its prefix"
title="ZeltavoMirabreth - ver Trial 1.00"

# Title → main menu → down to the quit item → F12 there → decide: the game
# ends by itself. Started from $work, so that its folder is found from the exe.
quit_through_menu() {  # shot-name wine-arguments...
  local shot=$1
  shift
  (cd "$work" && exec wine "$@") 2>"$work/log" &
  pid=$!
  wait_window "$title" >/dev/null || fail "no game window"
  sleep 7
  focus_game || { import -window root "$shots/windows-no-focus.png"; fail "the game window takes no focus"; }
  hold z
  sleep 1
  hold Down
  import -window "$(wait_window "$title")" "$shots/$shot.png"
  hold F12
  sleep 0.5
  hold z
  if [ "$1" = start ]; then
    # Started through a shortcut, the game is no child of ours and writes its
    # log to no terminal: its end is the end of every Wine program.
    timeout 20 wineserver -w || fail "the quit item did not end the game"
  else
    ended_within 10 "$pid" || fail "the quit item did not end the game (status $?)"
    grep -q '^renderer: direct3d11$' "$work/log" || fail "not drawn with direct3d11"
  fi
}

saves_in() {  # folder menu-shot: the settings, the keys and the F12 screenshot of that menu are there
  local size
  size=$(stat -c %s "$1/Save/System.qkrn" 2>/dev/null || echo 0)
  [ "$size" = 6617 ] || fail "$1/Save/System.qkrn has $size bytes, not 6617"
  [ "$(od -An -tx1 -v "$1/Save/Key.qkrn" | tr -d ' \n')" = "$(files default-keys)" ] || fail "no default keys in $1/Save"
  local shot
  shot=$(ls "$1"/Screenshots/*.png 2>/dev/null | head -1)
  [ -n "$shot" ] || fail "no F12 screenshot in $1/Screenshots"
  [ "$(identify -format %wx%h "$shot")" = 800x600 ] || fail "the screenshot is not 800x600"
  local difference
  difference=$(compare -metric RMSE "$shot" "$shots/$2.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
  awk -v d="$difference" 'BEGIN { exit !(d < 0.05) }' || fail "the F12 screenshot does not show the menu ($difference)"
  cp "$shot" "$shots/$2-f12.png"
}

# 1. The portable zip: everything beside the exe.
mkdir "$work/unzipped"
unzip -q "$zip" -d "$work/unzipped"
game=$(ls -d "$work"/unzipped/zeltavo-mirabreth-*-windows-x64)
# The licences travel with it: the game's, and a section for every library it
# carries, the DLLs and those linked in, and the font.
grep -q 'MIT License' "$game/LICENSE.txt" || fail "the zip has no LICENSE.txt"
notices="$game/THIRD-PARTY-NOTICES.txt"
for dll in "$game"/*.dll; do
  grep -qF "in the package: $(basename "$dll")"$'\r' "$notices" || fail "no notice for $(basename "$dll")"
done
for library in SLEEF CLI11 'JSON for Modern C++' 'The GCC runtime: libstdc++ and libgcc' 'IPA Mincho font'; do
  grep -qxF "$library"$'\r' "$notices" || fail "no notice for $library"
done
mkdir "$game/Save"
files settings "$game/Save/System.qkrn" progress=1 screenMode=1
quit_through_menu windows-zip-menu "$game/zeltavo.exe"
saves_in "$game" windows-zip-menu
[ ! -e "$work/Save" ] || fail "the portable game saved where it was started"

# Chapter 1 from the main menu's first item, then the window closed.
(cd "$work" && exec wine "$game/zeltavo.exe") 2>"$work/log" &
pid=$!
wait_window "$title" >/dev/null || fail "no game window"
sleep 7
focus_game || fail "the game window takes no focus"
# Title, main game, difficulty, the rules page before a first game, then the
# prologue's sentences one by one.
for _ in 1 2 3 4 5 6 7; do hold z; sleep 1; done
xdotool keydown z
sleep 10  # the first enemies and their bullets
import -window "$(wait_window "$title")" "$shots/windows-chapter1.png"
xdotool keyup z
/usr/bin/python3 "$here/close_window.py" "$(wait_window "$title")"
ended_within 10 "$pid" || fail "closing the window ended with status $?"

# 2. The installer: version information in setup.exe, and its pages in the
# language of Windows, as their window's caption shows.
version=$(basename "$setup" | sed 's/^zeltavo-mirabreth-\(.*\)-setup\.exe$/\1/')
for field in ProductName ProductVersion FileVersion; do
  strings -el "$setup" | grep -A1 -x "$field" | tail -1 | grep -q -e "^ZeltavoMirabreth$" -e "^$version$" ||
    fail "setup.exe has no $field"
done
for language in "ja_JP.UTF-8 セットアップ" "C.UTF-8 Setup"; do
  read -r locale word <<<"$language"
  (LC_ALL=$locale exec wine "$setup") 2>/dev/null &
  caption=""
  for _ in $(seq 100); do
    caption=$(LC_ALL=C.UTF-8 xwininfo -root -tree | grep -o '"ZeltavoMirabreth [^"]*"' | head -1 || true)
    [ -n "$caption" ] && break
    sleep 0.2
  done
  sleep 2
  import -window root "$shots/windows-installer-$locale.png"
  [ "$caption" = "\"ZeltavoMirabreth $version $word \"" ] || fail "the installer under $locale is captioned $caption"
  wineserver -k
  wineserver -w
done

# 3. The silent install for all users (the administrator's default) and for
# the current user alone, each with its shortcut, its listing in Apps and
# Features with its size, the replay link, the installed game saving in
# %APPDATA%, and the uninstall that Apps and Features starts.
user=$(id -un)
appdata="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/zeltavo-mirabreth"
install_for() {  # AllUsers|CurrentUser
  local program menu hive other
  if [ "$1" = AllUsers ]; then
    program="$WINEPREFIX/drive_c/Program Files/ZeltavoMirabreth"
    menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
    hive=HKLM other=HKCU
  else
    program="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/ZeltavoMirabreth"
    menu="C:\\users\\$user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"
    hive=HKCU other=HKLM
  fi
  local shortcut="$WINEPREFIX/drive_c/${menu#C:\\}"
  shortcut="${shortcut//\\//}/ZeltavoMirabreth.lnk"
  local key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\zeltavo-mirabreth"
  query() { wine reg query "$@" /reg:64 2>/dev/null | tr -d '\r'; }

  wine "$setup" /S "/$1" || fail "the silent install for $1 failed"
  for file in zeltavo.exe zeltavo-replay.exe uninstall.exe installed.txt SDL2.dll data/icon.png LICENSE.txt \
    THIRD-PARTY-NOTICES.txt; do
    [ -e "$program/$file" ] || fail "the install for $1 has no $file"
  done
  [ -f "$shortcut" ] || fail "no Start-menu shortcut for $1"
  query "$key" /v UninstallString | grep -q 'uninstall.exe' || fail "$1: the uninstaller is not listed in Apps and Features"
  if query "${key/$hive/$other}" >/dev/null; then fail "$1: listed in $other too"; fi
  query "$hive\\Software\\Classes\\ZeltavoMirabreth.Replay\\shell\\open\\command" /ve |
    grep -q 'zeltavo.exe" "%1"' || fail "$1: replay files do not open with the game"
  local size listed
  size=$(du -sk --apparent-size "$program" | cut -f1)
  listed=$(printf '%d' "$(query "$key" /v EstimatedSize | sed -n 's/.*REG_DWORD *//p')")
  [ $((listed * 20)) -ge $((size * 19)) ] && [ $((listed * 20)) -le $((size * 21)) ] ||
    fail "$1: Apps and Features lists $listed KiB for $size KiB"

  rm -rf "$appdata"
  mkdir -p "$appdata/Save"
  files settings "$appdata/Save/System.qkrn" progress=1 screenMode=1
  # Started as the Start menu starts it: through its shortcut.
  quit_through_menu "windows-installed-$1" start /wait "$menu\\ZeltavoMirabreth.lnk"
  saves_in "$appdata" "windows-installed-$1"
  [ ! -e "$program/Save" ] && [ ! -e "$program/Screenshots" ] || fail "the game installed for $1 wrote beside itself"

  # The uninstall takes the program, its shortcut and its listing; the saves
  # stay. The uninstaller runs on from a copy of itself in the temporary folder.
  local quiet exe
  quiet=$(query "$key" /v QuietUninstallString | sed -n 's/.*REG_SZ *//p')
  exe=$(sed 's/^"\([^"]*\)".*/\1/' <<<"$quiet")
  # shellcheck disable=SC2086 # the listed arguments, one word each
  wine "$exe" ${quiet##*\"} || fail "the silent uninstall for $1 failed"
  for _ in $(seq 100); do [ -e "$program" ] || break; sleep 0.2; done
  [ ! -e "$program" ] || fail "the uninstall for $1 left $(ls "$program")"
  [ ! -e "$shortcut" ] || fail "the uninstall for $1 left the shortcut"
  if query "$key" >/dev/null; then fail "the uninstall for $1 left its listing"; fi
  [ -f "$appdata/Save/System.qkrn" ] || fail "the uninstall for $1 took the player's saves"
}
install_for AllUsers
install_for CurrentUser

# 4. At 200 % the window opens at twice 800×600 where the screen has room for
# it, and Alt+Enter switches between full screen and the window, kept in the
# settings.
start_xvfb -screen 0 2560x1600x24
wineserver -w
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
wineserver -k || true
wineserver -w
window_size_is() {  # WxH: true once the game window has that inside
  for _ in $(seq 50); do
    xwininfo -root -tree | grep -F "\"$title\"" | grep -q " $1+" && return 0
    sleep 0.2
  done
  return 1
}
alt_enter() {
  focus_game || fail "the game window takes no focus"
  xdotool keydown alt
  hold Return
  xdotool keyup alt
}
(cd "$work" && exec wine "$game/zeltavo.exe") 2>"$work/log" &
pid=$!
wait_window "$title" >/dev/null || fail "no game window at 200 %"
sleep 7
window_size_is 1600x1200 || fail "at 200 % the window is $(xwininfo -root -tree | grep -F "\"$title\"" | head -1)"
import -window root "$shots/windows-200-percent.png"
alt_enter
window_size_is 2560x1600 || fail "Alt+Enter did not go to full screen"
alt_enter
window_size_is 1600x1200 || fail "Alt+Enter did not bring the window back at 200 %"
alt_enter
window_size_is 2560x1600 || fail "Alt+Enter did not go to full screen again"
/usr/bin/python3 "$here/close_window.py" "$(wait_window "$title")"
ended_within 10 "$pid" || fail "closing the window ended with status $?"
[ "$(files setting "$game/Save/System.qkrn" screenMode)" = 0 ] || fail "full screen by Alt+Enter is not kept"
wineserver -w
[ "$(desktop_files)" = "$desktop_before" ] ||
  fail "Wine wrote into a desktop's folders: $(diff <(echo "$desktop_before") <(desktop_files) | grep '^>' | head -5)"
echo "windows smoke: ok"
