#!/usr/bin/env bash
# The card sound heard for real: the program plays into a PulseAudio null sink
# under its own X server, and what reaches the sink is recorded. With Suoni on,
# clicks on the stock, a back and a card make sound; with Suoni off they make
# none; the next deal switches it on again, and its first click is heard from
# its start to its end.
#
# The null sink runs without rewinds: with them, a stream that starts is mixed
# into audio the sink had already rendered ahead and handed to its monitor, so
# the recording loses up to the sink's latency of a sound's start (tens of
# milliseconds, the loud part of a click).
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
  --load="module-null-sink sink_name=null norewinds=1" --load=module-native-protocol-unix >"$tmp/pulse.log" 2>&1 &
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
[ "$(stat -c %s "$tmp/rec.raw")" -gt 8820 ] || { echo "nothing recorded from the sink"; exit 1; }
# Seconds from the first to the last sample above 0.5 % of full scale.
span() { sox "$@" -n silence 1 0 0.5% reverse silence 1 0 0.5% reverse stat 2>&1 | awk '/Length/ { print $3 }'; }
sound_span=$(span "$(dirname "$program")/carta.wav")
# Peak level that reached the sink while the given clicks were made, and the
# span of what was heard.
heard() {
  local from to
  from=$(($(stat -c %s "$tmp/rec.raw") / 2 * 2))
  "$@"
  sleep 0.6
  to=$(($(stat -c %s "$tmp/rec.raw") / 2 * 2))
  tail -c +$((from + 1)) "$tmp/rec.raw" | head -c $((to - from)) >"$tmp/part.raw"
  echo "$(sox -t raw -r 44100 -e signed -b 16 -c 1 "$tmp/part.raw" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }')" \
    "$(span -t raw -r 44100 -e signed -b 16 -c 1 "$tmp/part.raw")"
}
loud() { awk -v a="$1" 'BEGIN { exit !(a > 0.05) }'; }
# At least nine tenths as long as carta.wav itself: not cut off early.
whole() { awk -v s="$1" -v w="$sound_span" 'BEGIN { exit !(s > 0.9 * w) }'; }
quiet() { awk -v a="$1" 'BEGIN { exit !(a < 0.005) }'; }

failed=0
check() {  # name, level, loud|quiet|whole
  if "$3" "$2"; then echo "ok: $1 ($2)"; else echo "FAILED: $1: level $2, expected $3"; failed=1; fi
}

stock_and_apex() { click 412 60; click 248 20; click 248 20; }
r=$(heard stock_and_apex)
check "stock, apex back and apex card with Suoni on" "${r% *}" loud

xdotool key alt+o; sleep 0.4; xdotool key Return; sleep 0.4  # Opzioni > Suoni: off
stock_twice() { click 412 60; click 412 60; }
r=$(heard stock_twice)
check "stock with Suoni off" "${r% *}" quiet

xdotool key F2; sleep 7.6  # New Game: the spot, the splash, then the deal switches the sound on again
stock_once() { click 412 60; }
r=$(heard stock_once)
check "stock after the next deal" "${r% *}" loud
check "stock after the next deal, heard to its end (seconds; carta.wav: $sound_span)" "${r#* }" whole

[ $failed = 0 ] && echo "4 passed, 0 failed" || { echo "program output:"; cat "$tmp/program.log"; exit 1; }
