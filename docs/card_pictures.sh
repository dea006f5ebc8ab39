#!/usr/bin/env bash
# Renews the README's pictures of the pack from the pictures built into
# build/zelora-sheet: docs/cards.png (the forty faces at 2x) and
# docs/cards-1x.png (at their real size), ten to a row, one suit a row.
# Needs ImageMagick's montage (scripts/deps --test installs it).
#
#   cmake --build build --target zelora-sheet && bash docs/card_pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
each=$(mktemp -d)
trap 'rm -rf "$each"' EXIT
QT_QPA_PLATFORM=offscreen build/zelora-sheet --each "$each" "$each/sheet.png"
for scale in 1 2; do
  out=docs/cards.png
  [ "$scale" = 1 ] && out=docs/cards-1x.png
  montage "$each"/card??-"${scale}"x.png -tile 10x4 -geometry "+$((scale * 3))+$((scale * 3))" \
    -background "#9a9a96" -strip "$out"
done
ls -l docs/cards.png docs/cards-1x.png
