#!/usr/bin/env bash
# The real program with a bad carta.wav beside it, as a player would find it:
# at the first deal one line on stderr names the file and what is wrong with
# it, and the game plays on; with a good file it says nothing (and loads its
# sound module). No sound server runs: the game is silent either way. As
# root, an unreadable file is tried too, by an unprivileged user.
#   bad_file_test.sh PROGRAM SOUND_MODULE
set -euo pipefail
program=$(realpath "$1")
module=$(realpath "$2")
source "$(dirname "$0")/../support/scratch.sh" 711
unset PULSE_SERVER
export DBUS_SESSION_BUS_ADDRESS=disabled:

source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$tmp"
pids+=("$xvfb_pid")
export DISPLAY=$xvfb_display

good=$(dirname "$program")/carta.wav
failed=0 passed=0
fail() {
  echo "FAILED: $*"
  failed=$((failed + 1))
}

# CASE SAID [USER]: makes carta.wav as the case says, starts the program from a
# folder of its own, waits for the first deal to open the sound (a line on
# stderr, or the module loaded) and checks what it said.
try() {
  local case=$1 said=$2 user=${3:-} d=$tmp/$1 run=()
  mkdir -p "$d/home"
  mkdir -m 700 "$d/run"
  cp "$program" "$d/zelora"
  cp "$module" "$d/zelora-sound.so"
  case $case in
    garbage) head -c 3000 /dev/urandom | tr '\0R' 'xy' >"$d/carta.wav" ;;
    truncated) head -c $(($(stat -c %s "$good") / 2)) "$good" >"$d/carta.wav" ;;
    empty) : >"$d/carta.wav" ;;
    folder) mkdir "$d/carta.wav" ;;
    unreadable) cp "$good" "$d/carta.wav" && chmod 200 "$d/carta.wav" ;;
    good) cp "$good" "$d/carta.wav" ;;
  esac
  if [ -n "$user" ]; then
    chown -R "$user" "$d/home" "$d/run"
    chmod 755 "$d"
    run=(runuser -u "$user" --)
  fi
  (cd "$d/home" && HOME=$d/home XDG_RUNTIME_DIR=$d/run exec "${run[@]}" "$d/zelora") >"$d/out" 2>"$d/err" &
  local started=$!
  pids+=("$started")
  local pid=$started
  # Waits for the first deal's look at the sound: up to 60 s on a loaded machine.
  local seen=
  for _ in $(seq 600); do
    [ "$(cat "/proc/$started/comm" 2>/dev/null)" = zelora ] || pid=$(pgrep -P "$started" -x zelora || echo "$started")
    if [ -s "$d/err" ] || grep -q zelora-sound "/proc/$pid/maps" 2>/dev/null; then seen=1 && break; fi
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
  done
  sleep 0.5  # a second line, were there one, comes with the first
  local err
  err=$(cat "$d/err")
  if [ -z "$seen" ]; then
    fail "$case: the program neither said anything nor loaded its sound module"
  elif [ -z "$said" ]; then
    if [ -z "$err" ]; then echo "ok: $case: nothing said"; passed=$((passed + 1)); else fail "$case: said \"$err\""; fi
  elif [ "$err" = "zelora: $d/carta.wav: $said; the game goes on without its card sound" ]; then
    echo "ok: $case: \"$err\""
    passed=$((passed + 1))
  else
    fail "$case: said \"$err\", expected one line naming $d/carta.wav: $said"
  fi
  if kill -0 "$pid" 2>/dev/null; then
    echo "ok: $case: plays on"
    passed=$((passed + 1))
  else
    fail "$case: the program ended"
  fi
  kill "$started" 2>/dev/null || true
  wait "$started" 2>/dev/null || true
}

try garbage "not a RIFF/WAVE file"
try truncated "cut short"
try empty "empty"
try folder "a folder, not a file"
try good ""
if [ "$(id -u)" = 0 ]; then
  try unreadable "cannot be read: permission denied" nobody
else
  echo "SKIPPED: an unreadable file needs another user to try it (as root)"
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
