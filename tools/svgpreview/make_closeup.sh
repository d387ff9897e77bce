#!/bin/sh
# The face close-up is the full-body girl seen through a smaller window (head and shoulders,
# 2.5x larger), so it is derived from the full-body layers to keep both in step.
# Run after editing any assets/art/girl/girl_*.svg.
set -e
art="$(cd "$(dirname "$0")/../../assets/art/girl" && pwd)"
mkdir -p "$art/closeup"
for f in "$art"/girl_*.svg; do
  name="$(basename "$f" .svg)"
  [ "$name" = girl_shoes ] && continue # below the window
  out="$art/closeup/$name.svg"
  sed -e 's|width="600" height="1000" viewBox="0 0 600 1000"|width="1000" height="1000" viewBox="100 36 400 400"|' \
      -e '2i\  <!-- Derived from ../'"$name"'.svg by tools/svgpreview/make_closeup.sh: edit that file instead. -->' \
      "$f" >"$out"
  grep -q 'viewBox="100 36 400 400"' "$out" || { echo "no full-body root in $f" >&2; exit 1; }
done
echo "close-up layers written to $art/closeup"
