#!/bin/sh
# Where the full-body girl is shown whole and still (the menus), she is drawn as three pictures
# instead of eleven: every layer under the blink in one file, the blink, every layer over it
# in another, so a frame that moves or pulses her paints three layers. The stacks are derived
# from the layers: run this after editing any assets/art/girl/girl_*.svg (a test checks it).
set -e
art="$(cd "$(dirname "$0")/../../assets/art/girl" && pwd)"
stack() {
  out="$1"
  shift
  {
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="600" height="1000" viewBox="0 0 600 1000">'
    echo "  <!-- Derived from $* by tools/svgpreview/make_stacks.sh: edit those files instead. -->"
    for name in "$@"; do
      echo "<g>"
      sed -e '1d' -e '$d' "$art/$name.svg"
      echo "</g>"
    done
    echo '</svg>'
  } >"$art/$out"
}
stack stack_under_lids.svg girl_hair_back girl_body girl_shoes girl_outfit girl_face girl_eyes girl_lashes
stack stack_over_lids.svg girl_brows girl_lips girl_hair_front
echo "stacks written to $art"
