#!/usr/bin/env bash
# Builds the game and starts it: a window where there is a display, otherwise a headless
# demo that plays the scripted roads and writes their screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPETAL_BENCH=OFF > /dev/null
cmake --build "$build" --target petal-salon
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/app/petal-salon" "$@"
fi
out="${PETAL_DEMO_DIR:-$root/out/demo}"
mkdir -p "$out"
echo "No display found: running the headless demo; screenshots go to $out"
exec "$build/app/petal-salon" --headless --demo-dir "$out" "$@"
