#!/usr/bin/env bash
# The game on a Wayland desktop: weston (headless, with XWayland) is the
# session, and the program starts as such a session starts it: WAYLAND_DISPLAY
# and XDG_SESSION_TYPE set, no QT_QPA_PLATFORM, Qt's Wayland plugin installed.
# It must choose X11 itself, open its window on XWayland and lay out a deal.
#   wayland_test.sh PROGRAM DEAL_SEEN
set -euo pipefail
program=$(realpath "$1")
seen=$(realpath "$2")
for tool in weston Xwayland; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (bash scripts/deps --test installs it)"; exit 1; }
done
source "$(dirname "$0")/../support/scratch.sh" 700
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XAUTHORITY
export XDG_RUNTIME_DIR=$tmp HOME=$tmp DBUS_SESSION_BUS_ADDRESS=disabled:
# weston puts XWayland's socket there but does not make the folder.
if [ ! -d /tmp/.X11-unix ]; then
  mkdir -p /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix
fi

weston --backend=headless-backend.so --xwayland --socket=wayland-zelora --width=1024 --height=768 \
  --idle-time=0 --log="$tmp/weston.log" >/dev/null 2>&1 &
pids+=($!)
# The X display is there once weston says where XWayland listens.
display=
for _ in $(seq 100); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$tmp/weston.log" 2>/dev/null | tail -1 || true)
  [ -n "$display" ] && [ -S "$tmp/wayland-zelora" ] && break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "weston did not offer XWayland"
  cat "$tmp/weston.log"
  exit 1
fi
export WAYLAND_DISPLAY=wayland-zelora XDG_SESSION_TYPE=wayland DISPLAY=$display
echo "weston on $WAYLAND_DISPLAY, XWayland on $DISPLAY"

(cd "$tmp" && exec "$program") >"$tmp/program.log" 2>&1 &
pids+=($!)
program_pid=$!
if ! (cd "$tmp" && "$seen" 30); then
  echo "--- program output"
  cat "$tmp/program.log"
  echo "--- weston log (tail)"
  tail -20 "$tmp/weston.log"
  [ -f "$tmp/deal-seen-failure.ppm" ] && cp "$tmp/deal-seen-failure.ppm" . || true
  exit 1
fi
kill -0 "$program_pid" 2>/dev/null || { echo "the program has ended"; cat "$tmp/program.log"; exit 1; }
echo "the window opened on XWayland and a deal was laid out"
