#!/usr/bin/env bash
# The pre-commit hook in a scratch repository, installed as CONTRIBUTING.md
# says: a commit with an unformatted staged C++ file is refused, and goes
# through once the staged file is formatted, even while the working copy is
# not; other files are not its business.
#   pre_commit_test.sh SOURCE_DIR
set -euo pipefail
src=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
git init -q .
git config user.name test
git config user.email test@example.invalid
mkdir -p scripts/hooks
cp "$src/scripts/hooks/pre-commit" scripts/hooks/
cp "$src/.clang-format" .
git config core.hooksPath scripts/hooks
failures=0
expect() {  # WHAT 0|1 COMMAND...
  local what=$1 want=$2 got=0
  shift 2
  "$@" >"$tmp/out" 2>&1 || got=1
  if [ "$got" = "$want" ]; then echo "ok: $what"; else echo "FAILED: $what"; cat "$tmp/out"; failures=$((failures + 1)); fi
}

printf 'int  f( int x ){return x;}\n' >bad.cpp
git add bad.cpp .clang-format
expect "an unformatted staged file is refused" 1 git commit -q -m bad
grep -q 'bad.cpp' "$tmp/out" || { echo "FAILED: the refusal does not name the file"; failures=$((failures + 1)); }

printf 'int f(int x) { return x; }\n' >bad.cpp
git add bad.cpp
printf 'int  g( ){return 1;}\n' >>bad.cpp  # unstaged: not checked
expect "the formatted staged file goes through, whatever the working copy holds" 0 git commit -q -m good

printf 'not C++ {  }\n' >notes.txt
git add notes.txt
expect "other files are left alone" 0 git commit -q -m notes

[ "$failures" = 0 ]
