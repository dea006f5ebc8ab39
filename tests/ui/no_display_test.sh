#!/bin/bash
# The program without a display it can use: one line on stderr that names the
# display, exit status 1, no abort, no core file, no advice to reinstall; and
# with a platform that needs no display server (offscreen) it still starts.
# Usage: no_display_test.sh PATH/TO/zelora
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ulimit -c unlimited
failed=0

# An X display number with no server: no socket and no lock file.
free=97
while [ -e /tmp/.X11-unix/X$free ] || [ -e /tmp/.X$free-lock ]; do free=$((free + 1)); done
mkdir -p run && chmod 700 run

# refused NAME PATTERN ENV...: the program run with exactly ENV ends with
# status 1 and one line on stderr matching PATTERN (grep -E), and nothing more.
refused() {
  name=$1 pattern=$2
  shift 2
  rm -f core core.* err
  # (A hang guard only: the check answers at once.)
  env -i PATH="$PATH" HOME="$work" DBUS_SESSION_BUS_ADDRESS=disabled: "$@" timeout -s KILL 60 "$program" >out 2>err
  status=$?
  lines=$(wc -l <err)
  if [ "$status" != 1 ] || [ "$lines" != 1 ] || ! grep -Eq -- "$pattern" err || grep -qi reinstall err || [ -s out ] ||
    ls core core.* >/dev/null 2>&1; then
    echo "FAIL: $name: status $status (want 1), $lines lines on stderr (want 1 matching /$pattern/)"
    sed 's/^/  stderr: /' err
    ls core core.* 2>/dev/null | sed 's/^/  core file: /'
    failed=1
  else
    echo "ok: $name: $(cat err)"
  fi
}

refused "DISPLAY unset" '^zelora: no X display is set \(DISPLAY'
refused "DISPLAY empty" '^zelora: no X display is set \(DISPLAY' DISPLAY=
refused "no X server at :$free" "^zelora: cannot connect to the X display :$free " DISPLAY=:$free
refused "no X server at :$free.0, xcb asked for" "^zelora: cannot connect to the X display :$free\.0 " \
  DISPLAY=:$free.0 QT_QPA_PLATFORM=xcb
refused "a display name that is none" '^zelora: the X display "no-such-display" is not a display name' \
  DISPLAY=no-such-display
refused "a Wayland session without X: the game asks for XWayland" '^zelora: no X display is set' \
  WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$work/run" XDG_SESSION_TYPE=wayland
refused "Wayland asked for, no compositor" "^zelora: cannot connect to the Wayland display $work/run/wayland-zelora-none " \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-zelora-none XDG_RUNTIME_DIR="$work/run" DISPLAY=:$free
refused "Wayland asked for, XDG_RUNTIME_DIR unset" '^zelora: no Wayland display: XDG_RUNTIME_DIR is not set' \
  QT_QPA_PLATFORM=wayland
refused "neither of two platforms answers" "^zelora: cannot connect to the Wayland display " \
  "QT_QPA_PLATFORM=wayland;xcb" XDG_RUNTIME_DIR="$work/run" DISPLAY=:$free

# The offscreen platform needs no display: the program starts, past the check
# to its window, which catches SIGTERM, and ends on it with status 0.
env -i PATH="$PATH" HOME="$work" DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=offscreen \
  "$program" >out 2>err &
pid=$!
# SIGTERM (15) is caught once the window is up (bit 14 of the caught mask).
catchesTerm() {
  mask=$(awk '/^SigCgt:/ {print $2}' /proc/$pid/status 2>/dev/null)
  [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}
started=0
for _ in $(seq 2400); do
  if catchesTerm; then started=1; break; fi
  kill -0 $pid 2>/dev/null || break
  sleep 0.05
done
kill -TERM $pid 2>/dev/null
wait $pid
status=$?
if [ "$started" != 1 ] || [ "$status" != 0 ] || ls core core.* >/dev/null 2>&1; then
  echo "FAIL: offscreen without a display: started $started, status $status (want 0)"
  sed 's/^/  stderr: /' err
  failed=1
else
  echo "ok: offscreen without a display starts and ends on SIGTERM"
fi
exit $failed
