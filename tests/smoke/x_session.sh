# Sourced by the scripts that drive the real game under Xvfb: a work folder
# removed at the end with every server started, and the helpers that start
# servers, find windows, answer boxes, press keys and wait for the game.
work=$(mktemp -d)
servers=()
# Only this shell cleans up: a forked child killed early would run the trap too.
trap '[ "$BASHPID" = "$$" ] && { kill "${servers[@]}" 2>/dev/null; rm -rf "$work"; }' EXIT
fail() { echo "smoke: $*" >&2; cat "$work/log" >&2 || true; exit 1; }

# Starts an Xvfb and points DISPLAY at it. The server takes the first free
# display number itself, so suites running side by side never share one.
# -noreset: a server resets when its last client leaves, and a game started
# during that reset finds no display.
start_xvfb() {  # Xvfb options
  local file="$work/display.${#servers[@]}" number
  Xvfb -displayfd 3 -nolisten tcp -noreset "$@" 3>"$file" 2>"$file.log" &
  servers+=($!)
  for _ in $(seq 100); do
    # The number comes as a whole line once the server takes clients.
    if IFS= read -r number <"$file"; then export DISPLAY=":$number"; return 0; fi
    kill -0 "${servers[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  cat "$file.log" >&2
  fail "Xvfb did not start"
}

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

# SDL may make its window anew while it sets up the renderer, so the id is
# looked up again until focusing it works.
focus_game() {
  for _ in $(seq 30); do
    id=$(xwininfo -root -tree | grep -F '"ZeltavoMirabreth - ver Trial 1.00"' | awk '{print $1}' | head -n 1)
    [ -n "$id" ] && xdotool windowfocus "$id" 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

hold() {  # key: down for about six frames, as a player taps it
  xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.2
}

