#!/usr/bin/env bash
# The card sound heard for real: the program plays into a PulseAudio null sink
# under its own X server, and what reaches the sink is recorded. With Suoni on,
# clicks on the stock, a back and a card make sound at the full level of
# carta.wav, and so does every one of a quick run of clicks; with Suoni off
# they make none; the next deal switches it on again, and its first click is
# heard from its start to its end. The program maps libpulse and neither Qt
# Multimedia nor Qt Network, says nothing on stderr and writes nothing in its
# home. When the server dies the game plays on, silent, and the deal after a
# new server has started is heard again.
#
# The null sink runs without rewinds: with them, a stream that starts is mixed
# into audio the sink had already rendered ahead and handed to its monitor, so
# the recording loses up to the sink's latency of a sound's start (tens of
# milliseconds, the loud part of a click).
#   null_sink_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../support/scratch.sh" 700
mkdir -m 700 "$tmp/run" "$tmp/home" "$tmp/server-home"
export XDG_RUNTIME_DIR=$tmp/run DBUS_SESSION_BUS_ADDRESS=disabled:
unset PULSE_SERVER PULSE_COOKIE XDG_CONFIG_HOME

server=
start_server() {
  HOME=$tmp/server-home pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=null norewinds=1" --load=module-native-protocol-unix >>"$tmp/pulse.log" 2>&1 &
  server=$!
  pids+=("$server")
  for _ in $(seq 100); do HOME=$tmp/server-home pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  HOME=$tmp/server-home pactl info >/dev/null 2>&1 || { echo "no PulseAudio server"; cat "$tmp/pulse.log"; exit 1; }
}
start_server

source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$tmp"
pids+=("$xvfb_pid")
export DISPLAY=$xvfb_display
# Generous waits: on a loaded machine the program starts slowly.

# The program's home is empty, with no cookie: it must stay so.
(cd "$(dirname "$program")" && HOME=$tmp/home exec "$program") >"$tmp/program.log" 2>&1 &
game=$!
pids+=("$game")
wid=
for _ in $(seq 300); do wid=$(xdotool search --name "Brivandi - Zelora" 2>/dev/null | head -1) && [ -n "$wid" ] && break; sleep 0.1; done
[ -n "$wid" ] || { echo "no window; the program said:"; cat "$tmp/program.log"; exit 1; }
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 4  # the splash, then the deal opens the sound
eval "$(xdotool getwindowgeometry --shell "$wid")"
top=$((Y + HEIGHT - 400))  # the table is the bottom 500 x 400 of the window

click() { xdotool mousemove $((X + $1)) $((top + $2)) click 1; sleep 0.35; }
# Everything that reaches the sink is recorded from here on.
record() {
  HOME=$tmp/server-home parec -d null.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$tmp/rec.raw" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 50); do [ "$(stat -c %s "$tmp/rec.raw")" -gt 8820 ] && break; sleep 0.1; done
  [ "$(stat -c %s "$tmp/rec.raw")" -gt 8820 ] || { echo "nothing recorded from the sink"; exit 1; }
}
record
raw=(-t raw -r 44100 -e signed -b 16 -c 1)
# Seconds from the first to the last sample above 0.5 % of full scale.
span() { sox "$@" -n silence 1 0 0.5% reverse silence 1 0 0.5% reverse stat 2>&1 | awk '/Length/ { print $3 }'; }
peak() { sox "$@" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }'; }
wav=$(dirname "$program")/carta.wav
sound_span=$(span "$wav")
sound_peak=$(peak "$wav")
# Records while the given clicks are made, into part.raw.
during() {
  local from to
  from=$(($(stat -c %s "$tmp/rec.raw") / 2 * 2))
  "$@"
  sleep 0.6
  to=$(($(stat -c %s "$tmp/rec.raw") / 2 * 2))
  tail -c +$((from + 1)) "$tmp/rec.raw" | head -c $((to - from)) >"$tmp/part.raw"
}
# Peak level that reached the sink while the given clicks were made, and the
# span of what was heard.
heard() {
  during "$@"
  echo "$(peak "${raw[@]}" "$tmp/part.raw")" "$(span "${raw[@]}" "$tmp/part.raw")"
}
# The sounds in part.raw, one line each with its peak: a sound starts where the
# level rises above a tenth of carta.wav's peak after at least 30 ms below 0.5 %
# of full scale, and ends with the next 30 ms below it.
sounds() {
  sox "${raw[@]}" "$tmp/part.raw" -t dat - | awk -v rise="$sound_peak" '
    BEGIN { rise /= 10; gap = 1323; still = gap }
    /^;/ { next }
    {
      v = ($2 < 0) ? -$2 : $2
      if (on) {
        if (v > top) top = v
        if (v < 0.005) { if (++still >= gap) { print top; on = 0 } } else still = 0
      } else if (v < 0.005) {
        still++
      } else if (v > rise && still >= gap) {
        on = 1; top = v; still = 0
      } else {
        still = 0
      }
    }
    END { if (on) print top }'
}
# At least nine tenths of carta.wav's own peak: the file's full level.
full() { awk -v a="$1" -v p="$sound_peak" 'BEGIN { exit !(a >= 0.9 * p) }'; }
# At least nine tenths as long as carta.wav itself: not cut off early.
whole() { awk -v s="$1" -v w="$sound_span" 'BEGIN { exit !(s > 0.9 * w) }'; }
quiet() { awk -v a="$1" 'BEGIN { exit !(a < 0.005) }'; }

passed=0 failed=0
check() {  # name, value, test [argument]
  if "$3" "$2"; then
    echo "ok: $1 ($2)"
    passed=$((passed + 1))
  else
    echo "FAILED: $1: $2, expected $3"
    failed=$((failed + 1))
  fi
}
yes_() { [ "$1" = yes ]; }
zero() { [ "$1" = 0 ]; }
no_() { [ "$1" = no ]; }
maps() { grep -q "$1" "/proc/$game/maps" && echo yes || echo no; }

stock_and_apex() { click 412 60; click 248 20; click 248 20; }
r=$(heard stock_and_apex)
check "stock, apex back and apex card with Suoni on, at full level (carta.wav: $sound_peak)" "${r% *}" full

# A quick run of ten clicks on the stock, four a second: eight turns, each
# heard at full level, and the two presses on the empty place after the last
# turn of a round, which make no sound.
quick() { xdotool mousemove $((X + 412)) $((top + 60)) click --repeat 10 --delay 250 1; }
during quick
mapfile -t each < <(sounds)
eight() { [ "$1" = 8 ]; }
check "10 quick clicks on the stock, sounds heard" "${#each[@]}" eight
for i in "${!each[@]}"; do check "quick click $((i + 1)) at full level" "${each[$i]}" full; done

check "libpulse mapped" "$(maps libpulse)" yes_
check "Qt Multimedia not mapped" "$(maps libQt6Multimedia)" no_
check "Qt Network not mapped" "$(maps libQt6Network)" no_

xdotool key alt+o; sleep 0.4; xdotool key Return; sleep 0.4  # Opzioni > Suoni: off
stock_twice() { click 412 60; click 412 60; }
r=$(heard stock_twice)
check "stock with Suoni off" "${r% *}" quiet

xdotool key F2; sleep 7.6  # New Game: the spot, the splash, then the deal switches the sound on again
stock_once() { click 412 60; }
r=$(heard stock_once)
check "stock after the next deal" "${r% *}" full
check "stock after the next deal, heard to its end (seconds; carta.wav: $sound_span)" "${r#* }" whole

# The server dies: the game plays on in silence, and says nothing.
kill "$server"
wait "$server" 2>/dev/null || true
for _ in 1 2 3; do click 412 60; done
alive() { kill -0 "$game" 2>/dev/null && xdotool search --name "Brivandi - Zelora" >/dev/null 2>&1 && echo yes || echo no; }
check "the game plays on after the server died" "$(alive)" yes_
# A new server: the next deal is heard again.
start_server
record
xdotool key F2; sleep 7.6
r=$(heard stock_once)
check "stock after a deal on a new server" "${r% *}" full

check "nothing on stdout or stderr" "$(wc -c <"$tmp/program.log")" zero
check "nothing written in the program's home" "$(find "$tmp/home" -mindepth 1 | wc -l)" zero

echo "$passed passed, $failed failed"
[ "$failed" = 0 ] || { echo "program output:"; cat "$tmp/program.log"; exit 1; }
