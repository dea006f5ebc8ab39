# Sourced by the shell tests that need an X server of their own.
#   start_xvfb DIR   starts Xvfb (1024x768x24, no TCP), its log in DIR/xvfb.log,
#                    with -noreset: a bare server resets when its last client
#                    leaves, and the program's own look at the display before
#                    its toolkit starts is such a client, so that the
#                    toolkit's connection right after it would fall into the
#                    reset and be refused;
#                    and waits until it says which display it took (generously:
#                    slow on a loaded machine). Sets xvfb_pid and xvfb_display
#                    (":N"); returns 1 if the server did not start.
start_xvfb() {
  local dir=$1
  exec 8>"$dir/display"
  Xvfb -displayfd 8 -screen 0 1024x768x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 8>&-
  for _ in $(seq 600); do [ -s "$dir/display" ] && break; sleep 0.05; done
  if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start; its log:"
    cat "$dir/xvfb.log"
    return 1
  fi
  xvfb_display=:$(cat "$dir/display")
}
