#!/usr/bin/env bash
# The Debian package as a player gets it: scripts/package makes it (warnings
# as errors); its control fields, files (the solver and both manual pages
# among them), menu entry and metainfo are checked, the validators and
# lintian run on it; the program unpacked from it (dpkg-deb -x) starts under
# Xvfb and lays out a deal, with its sound module and card sound found beside
# its real path. Then, as root only, apt-get installs it, the command and the
# menu entry are checked and the installed program started, and it is purged
# again with nothing of it left behind.
#   package_test.sh DEAL_SEEN
set -euo pipefail
seen=$(realpath "$1")
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
chmod 711 "$tmp"  # the installed program runs as another user from a folder in here
pids=()
installed=
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "$installed" ] && dpkg-query -W -f='${Status}' zelora 2>/dev/null | grep -q "ok installed"; then
    apt-get purge -y zelora >/dev/null 2>&1 || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
source "$(dirname "$0")/../support/xvfb.sh"
step() { printf '\n== %s\n' "$*"; }
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
check() {  # DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

step "Making the package (scripts/package), warnings as errors"
bash "$src/scripts/package" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
debs=("$src"/build-package/zelora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAILED: not one package in build-package/: ${debs[*]}"; exit 1; }
deb=${debs[0]}
echo "$deb"

step "Control fields"
field() { dpkg-deb -f "$deb" "$1"; }
check "section games" test "$(field Section)" = games
check "named zelora_<version>_<arch>.deb" test "$(basename "$deb")" = "zelora_$(field Version)_$(field Architecture).deb"
depends=$(field Depends)
echo "Depends: $depends"
echo "Recommends: $(field Recommends)"
# The libraries come from dpkg-shlibdeps (the program's and the sound module's);
# the fonts from the package's own list.
for d in libqt6widgets6 libqt6gui6 libqt6svg6 libpulse0 libxcb1 fonts-dejavu-core; do
  check "depends on $d" grep -Eq "(^|, )$d( |,|$)" <<<"$depends"
done
# The card sound goes through libpulse alone.
lacks() { ! grep -Eq "(^|, )$1( |,|$)" <<<"$depends"; }
for d in libqt6multimedia6 libqt6network6; do
  check "does not depend on $d" lacks "$d"
done
check "recommends qt6-translations-l10n" grep -qw qt6-translations-l10n <<<"$(field Recommends)"

step "Files"
root=$tmp/root
dpkg-deb -x "$deb" "$root"
check "the program's link in /usr/games leads to the program in /usr/lib/games/zelora" \
  test "$(readlink -f "$root/usr/games/zelora")" = "$root/usr/lib/games/zelora/zelora"
check "the card sound beside the program is the one in /usr/share/games/zelora" \
  test "$(readlink -f "$root/usr/lib/games/zelora/carta.wav")" = "$root/usr/share/games/zelora/carta.wav"
check "the card sound is there" test -s "$root/usr/share/games/zelora/carta.wav"
check "the sound module beside the program" test -f "$root/usr/lib/games/zelora/zelora-sound.so"
# Their libraries are where the system keeps them; a run path would only add
# failed look-ups at every start.
no_run_path() { ! readelf -d "$1" | grep -Eq '\((RUNPATH|RPATH)\)'; }
for f in zelora zelora-sound.so; do
  check "$f has no run path" no_run_path "$root/usr/lib/games/zelora/$f"
done
desktop=$root/usr/share/applications/zelora.desktop
metainfo=$root/usr/share/metainfo/example.brivandi.Zelora.metainfo.xml
check "the menu entry" test -f "$desktop"
check "the metainfo" test -f "$metainfo"
icon=$(sed -n 's/^Icon=//p' "$desktop")
check "the menu entry's icon ($icon) in hicolor" \
  test -n "$(find "$root/usr/share/icons/hicolor" -path "*/apps/$icon.*" -type f)"
check "the manual page" gzip -t "$root/usr/share/man/man6/zelora.6.gz"
check "the solver in /usr/games" test -x "$root/usr/games/zelora-solve" -a ! -L "$root/usr/games/zelora-solve"
check "the solver decides a deal" test "$("$root/usr/games/zelora-solve" --order "$(seq -s ' ' 40)" | head -1)" = winnable
check "the solver's manual page" gzip -t "$root/usr/share/man/man6/zelora-solve.6.gz"
for page in zelora zelora-solve; do
  # man's own check: groff's warnings, and lines too long at 80 columns.
  out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  if [ -n "$out" ]; then echo "$out"; fi
  check "man 6 $page renders without warnings" test -z "$out"
done
check "the copyright file" test -s "$root/usr/share/doc/zelora/copyright"
check "the Debian changelog" gzip -t "$root/usr/share/doc/zelora/changelog.Debian.gz"

step "desktop-file-validate"
out=$(desktop-file-validate "$desktop" 2>&1) || true
if [ -n "$out" ]; then echo "$out"; fi
check "the menu entry validates with nothing to say" test -z "$out"

step "appstreamcli validate --no-net"
rc=0
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || rc=$?
echo "$out"
check "the metainfo validates without errors or warnings" \
  test "$rc" = 0 -a -z "$(grep -E '^(E|W):' <<<"$out" || true)"

step "lintian"
lintian_args=(--display-info --fail-on error)
[ "$(id -u)" = 0 ] && lintian_args+=(--allow-root)
check "lintian finds no errors" lintian "${lintian_args[@]}" "$deb"

# Starts PROGRAM in a fresh Xvfb (from another folder than its own) and waits
# until its window shows a deal; then checks that the sound module it loaded for
# the deal is the one in the folder of its real path.
dealt() {  # PROGRAM DESCRIPTION [USER]
  local program=$1 what=$2 run=()
  [ -n "${3:-}" ] && run=(runuser -u "$3" --)
  local d=$tmp/x-$RANDOM
  mkdir -p "$d/home" "$d/run"
  chmod 777 "$d" "$d/home"
  chmod 700 "$d/run"
  [ -n "${3:-}" ] && chown "$3" "$d/home" "$d/run"
  if ! start_xvfb "$d"; then
    fail "$what: no X server"
    return
  fi
  local xvfb=$xvfb_pid display=$xvfb_display
  pids+=("$xvfb")
  (cd "$d" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY="$display" \
    HOME="$d/home" XDG_RUNTIME_DIR="$d/run" DBUS_SESSION_BUS_ADDRESS=disabled: "${run[@]}" "$program") \
    >"$d/program.log" 2>&1 &
  local program_pid=$!
  pids+=("$program_pid")
  if (cd "$d" && DISPLAY=$display "$seen" 30); then
    echo "ok: $what: a deal is laid out"
    # The program, or its child when it runs as another user.
    local pid=$program_pid
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = zelora ] || pid=$(pgrep -P "$program_pid" -x zelora || true)
    local module
    module=$(grep -o '/[^ ]*zelora-sound\.so$' "/proc/$pid/maps" 2>/dev/null | head -1 || true)
    check "$what: loaded the sound module beside its real path ($module)" \
      test "$module" = "$(dirname "$(readlink -f "$program")")/zelora-sound.so"
  else
    fail "$what: no deal laid out"
    cat "$d/program.log"
    [ -f "$d/deal-seen-failure.ppm" ] && cp "$d/deal-seen-failure.ppm" "package-$RANDOM-failure.ppm" || true
  fi
  kill "$program_pid" "$xvfb" 2>/dev/null || true
  wait "$program_pid" "$xvfb" 2>/dev/null || true
}

step "The unpacked program under Xvfb"
dealt "$root/usr/games/zelora" "the unpacked program"

step "Installing with apt-get"
if [ "$(id -u)" != 0 ]; then
  echo "SKIPPED: installing and removing the package needs root (CI runs this test as root)."
elif dpkg-query -W -f='${Status}' zelora 2>/dev/null | grep -q "ok installed"; then
  echo "SKIPPED: zelora is installed on this machine already; the test leaves it alone."
else
  # Which of the package's paths exist before it comes (shared folders such as /usr/share/man).
  dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' >"$tmp/paths"
  : >"$tmp/existing"
  while read -r p; do
    if [ -e "$p" ] || [ -L "$p" ]; then echo "$p" >>"$tmp/existing"; fi
  done <"$tmp/paths"
  installed=1
  # Without the recommendations, so that nothing but zelora stays behind.
  apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb"
  dpkg -L zelora >"$tmp/listed"
  echo "$(wc -l <"$tmp/listed") paths listed by dpkg -L"
  user_path=$(runuser -u nobody -- env -i HOME=/ sh -lc 'command -v zelora' || true)
  check "zelora on a user's PATH ($user_path)" test "$user_path" = /usr/games/zelora
  solve_path=$(runuser -u nobody -- env -i HOME=/ sh -lc 'command -v zelora-solve' || true)
  check "zelora-solve on a user's PATH ($solve_path)" test "$solve_path" = /usr/games/zelora-solve
  check "man 6 zelora-solve finds the installed page" test "$(man -w 6 zelora-solve 2>/dev/null)" = /usr/share/man/man6/zelora-solve.6.gz
  check "the menu entry in /usr/share/applications" test -f /usr/share/applications/zelora.desktop
  exec_cmd=$(sed -n 's/^Exec=//p' /usr/share/applications/zelora.desktop)
  check "the menu entry's command ($exec_cmd) is the installed program" test "$exec_cmd" = zelora
  check "the menu entry's icon in hicolor" test -n "$(find /usr/share/icons/hicolor -path "*/apps/$icon.*" -type f)"
  dealt /usr/games/zelora "the installed program, started by a user" nobody

  step "Removing with apt-get purge"
  apt-get purge -y -o DPkg::Lock::Timeout=300 zelora
  check "zelora is no longer installed" sh -c "! dpkg-query -W -f='\${Status}' zelora 2>/dev/null | grep -q 'ok installed'"
  left=()
  while read -r p; do
    if [ -z "$p" ] || [ "$p" = /. ] || grep -qxF "$p" "$tmp/existing"; then continue; fi
    if [ -e "$p" ] || [ -L "$p" ]; then left+=("$p"); fi
  done <"$tmp/listed"
  if [ ${#left[@]} -gt 0 ]; then printf 'left behind: %s\n' "${left[@]}"; fi
  check "every file and folder the package made is gone" test ${#left[@]} -eq 0
  installed=
fi

echo
if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
