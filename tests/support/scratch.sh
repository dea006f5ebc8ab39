# Sourced by the shell tests with the scratch folder's mode (always given:
# a script sourced without arguments sees its caller's):
#   source .../scratch.sh MODE
# sets $tmp, a scratch folder, and $pids, a list for the test's background
# processes; on exit the processes are ended and waited for, and the folder
# removed.
tmp=$(mktemp -d)
chmod "$1" "$tmp"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
