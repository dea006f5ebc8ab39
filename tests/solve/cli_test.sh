#!/bin/sh
# The solver's command line: the usage on --help (status 0, standard output),
# and every bad command line named on standard error with the usage (status 2).
# Usage: cli_test.sh PATH/TO/zelora-solve
solve=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0

# check STATUS STREAM PATTERN ARGS...: the status, and PATTERN (grep -E) in
# STREAM (out or err), the other stream empty.
check() {
  want=$1 stream=$2 pattern=$3
  shift 3
  "$solve" "$@" >"$out" 2>"$err"
  status=$?
  if [ "$stream" = out ]; then file=$out other=$err; else file=$err other=$out; fi
  if [ "$status" != "$want" ] || ! grep -Eq -- "$pattern" "$file" || [ -s "$other" ]; then
    echo "FAIL: zelora-solve $*: status $status (want $want), expected /$pattern/ on std$stream"
    echo "  stdout: $(cat "$out")"
    echo "  stderr: $(cat "$err")"
    failed=1
  fi
  # Every bad command line shows the usage as well.
  if [ "$want" = 2 ] && ! grep -q '^usage: zelora-solve' "$err"; then
    echo "FAIL: zelora-solve $*: no usage on stderr"
    failed=1
  fi
}

check 0 out '^usage: zelora-solve --order' --help
check 0 out '^       zelora-solve --help$' -h
check 0 out '^usage: zelora-solve' --deals 3 --help
check 2 err '^zelora-solve: unknown option --frobnicate$' --frobnicate
check 2 err '^zelora-solve: unknown option --frobnicate$' --deals 1 --frobnicate 3
check 2 err '^zelora-solve: unknown option -x$' -x
check 2 err '^zelora-solve: unknown option deals$' deals 3
check 2 err '^zelora-solve: missing value after --deals$' --deals
check 2 err '^zelora-solve: not a number after --seed$' --deals 1 --seed one
check 2 err '^zelora-solve: give either --order or --deals$'
check 2 err '^zelora-solve: --order needs forty card ids' --order "1 2 3"
exit $failed
