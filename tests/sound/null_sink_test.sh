#!/usr/bin/env bash
# The card sound heard for real: the program plays into a PulseAudio null sink
# under its own X server, and what reaches the sink is recorded. With Suoni on,
# clicks on the stock, a back and a card make sound; with Suoni off they make
# none; the next deal switches it on again.
#   null_sink_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$tmp HOME=$tmp DBUS_SESSION_BUS_ADDRESS=disabled:

pulseaudio --daemonize=no --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix >"$tmp/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "no PulseAudio server"; cat "$tmp/pulse.log"; exit 1; }

exec 8>"$tmp/display"
Xvfb -displayfd 8 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 8>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$tmp/display")

(cd "$(dirname "$program")" && exec "$program") >"$tmp/program.log" 2>&1 &
pids+=($!)
wid=
for _ in $(seq 100); do wid=$(xdotool search --name "Brivandi - Zelora" 2>/dev/null | head -1) && [ -n "$wid" ] && break; sleep 0.1; done
[ -n "$wid" ] || { echo "no window"; exit 1; }
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 4  # the splash, then the deal opens the sound
eval "$(xdotool getwindowgeometry --shell "$wid")"
top=$((Y + HEIGHT - 400))  # the table is the bottom 500 x 400 of the window

click() { xdotool mousemove $((X + $1)) $((top + $2)) click 1; sleep 0.35; }
# Everything that reaches the sink is recorded from here on.
parec -d null.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$tmp/rec.raw" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ "$(stat -c %s "$tmp/rec.raw")" -gt 8820 ] && break; sleep 0.1; done
# Peak level that reached the sink while the given clicks were made.
heard() {
  local from to
  from=$(($(stat -c %s "$tmp/rec.raw") / 2 * 2))
  "$@"
  sleep 0.6
  to=$(($(stat -c %s "$tmp/rec.raw") / 2 * 2))
  tail -c +$((from + 1)) "$tmp/rec.raw" | head -c $((to - from)) >"$tmp/part.raw"
  sox -t raw -r 44100 -e signed -b 16 -c 1 "$tmp/part.raw" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }'
}
loud() { awk -v a="$1" 'BEGIN { exit !(a > 0.05) }'; }
quiet() { awk -v a="$1" 'BEGIN { exit !(a < 0.005) }'; }

failed=0
check() {  # name, level, loud|quiet
  if "$3" "$2"; then echo "ok: $1 ($2)"; else echo "FAILED: $1: level $2, expected $3"; failed=1; fi
}

stock_and_apex() { click 412 60; click 248 20; click 248 20; }
check "stock, apex back and apex card with Suoni on" "$(heard stock_and_apex)" loud

xdotool key alt+o; sleep 0.4; xdotool key Return; sleep 0.4  # Opzioni > Suoni: off
stock_twice() { click 412 60; click 412 60; }
check "stock with Suoni off" "$(heard stock_twice)" quiet

xdotool key F2; sleep 7.6  # New Game: the spot, the splash, then the deal switches the sound on again
stock_once() { click 412 60; }
check "stock after the next deal" "$(heard stock_once)" loud

[ $failed = 0 ] && echo "3 passed, 0 failed" || { echo "program output:"; cat "$tmp/program.log"; exit 1; }
