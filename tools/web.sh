#!/usr/bin/env bash
# Petal Salon in a browser.
#   bash tools/web.sh              builds the SDL stack for wasm from Debian's source packages (once,
#                                  into build/web-deps/), then the game into build/web/site/
#   bash tools/web.sh --serve [PORT]  serves build/web/site/ on 127.0.0.1 (port 8080 by default)
#   bash tools/web.sh --test       builds, then plays every driver script under node against the
#                                  native build (CTest) and runs the phone test in Chromium
# PETAL_WEB_DEPS=DIR keeps the SDL stack elsewhere (CI keeps it outside the clone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/web"
site="$build/site"

if [ "${1:-}" = "--serve" ]; then
  [ -f "$site/index.html" ] || { echo "no site yet: run bash tools/web.sh first" >&2; exit 1; }
  exec node "$root/web/serve.mjs" "$site" "${2:-8080}"
fi
mode=${1:-build}
case "$mode" in build | --test) ;; *) echo "usage: bash tools/web.sh [--serve [PORT] | --test]" >&2; exit 2 ;; esac

"$root/tools/install-deps.sh"
export NODE_PATH=/usr/share/nodejs # emcc's JS optimiser needs Debian's acorn
jobs=${PETAL_JOBS:-4}
t0=$SECONDS

# The SDL stack, kept until its recipe or the toolchain changes.
deps=${PETAL_WEB_DEPS:-$root/build/web-deps}
stamp=$( (sha256sum < "$root/tools/web-deps.sh"; emcc --version | sed -n 1p) | sha256sum | cut -c1-16)
if [ "$(cat "$deps/stamp" 2>/dev/null)" != "$stamp" ] || [ ! -f "$deps/prefix/lib/libSDL2.a" ]; then
  rm -rf "$deps/prefix" "$deps/build" "$deps/stamp"
  PETAL_JOBS=$jobs bash "$root/tools/web-deps.sh" "$deps/prefix" "$deps"
  echo "$stamp" > "$deps/stamp"
else
  echo "SDL stack for the browser: up to date in $deps"
fi

# The game. pkg-config and CMake see only the stack's prefix, so every library is linked by its
# full path (a bare -lSDL2_mixer would switch on emscripten's downloading port).
native_app=${PETAL_NATIVE_APP:-$root/build/release/app/petal-salon}
export PKG_CONFIG_LIBDIR="$deps/prefix/lib/pkgconfig" PKG_CONFIG_PATH="$deps/prefix/lib/pkgconfig"
mkdir -p "$build"
emcmake cmake -S "$root" -B "$build/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$deps/prefix" -DCMAKE_PREFIX_PATH="$deps/prefix" \
  -DPETAL_WERROR="${PETAL_WERROR:-OFF}" -DPETAL_NATIVE_APP="$native_app" > "$build/configure.log" ||
  { tail -30 "$build/configure.log" >&2; exit 1; }
ninja -C "$build/cmake" -j "$jobs" petal-salon petal-salon-node
unset PKG_CONFIG_LIBDIR PKG_CONFIG_PATH

# The site: the page, its manifest and icons, the service worker named after this build.
rm -rf "$site"
mkdir -p "$site/icons"
cp "$build/cmake/app/petal-salon."{js,wasm,data} "$site/"
cp "$root/web/index.html" "$root/web/manifest.webmanifest" "$root/web/page.css" "$site/"
cp "$root/web/icons/"*.svg "$site/icons/"
preview="$build/svgpreview"
if [ ! -x "$preview" ] || [ "$root/tools/svgpreview/svgpreview.c" -nt "$preview" ]; then
  gcc -O2 "$root/tools/svgpreview/svgpreview.c" $(pkg-config --cflags --libs sdl2 SDL2_image) -o "$preview"
fi
for size in 192 512; do
  "$preview" render "$root/web/icons/icon.svg" "$site/icons/icon-$size.png" $size $size > /dev/null
done
"$preview" render "$root/web/icons/icon.svg" "$site/icons/apple-touch-icon.png" 180 180 > /dev/null
version=$(cd "$site" && find . -type f | sort | xargs sha256sum | sha256sum | cut -c1-12)
sed "s/__PETAL_BUILD__/$version/" "$root/web/sw.js" > "$site/sw.js"

echo "Built the browser game in $((SECONDS - t0)) s: $site (build $version)"
for f in petal-salon.wasm petal-salon.data petal-salon.js; do
  printf '  %-18s %8d bytes, %8d gzipped\n' "$f" "$(stat -c %s "$site/$f")" "$(gzip -9c "$site/$f" | wc -c)"
done
echo "Serve it with: bash tools/web.sh --serve   (then open http://127.0.0.1:8080/)"

[ "$mode" = "--test" ] || exit 0
if [ ! -x "$native_app" ]; then
  cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPETAL_BENCH=OFF > /dev/null
  cmake --build "$root/build/release" --target petal-salon -j "$jobs"
fi
echo "=== driver scripts under node, against the native build ==="
(cd "$build/cmake" && ctest -j "$jobs" --output-on-failure)
echo "=== the phone test in Chromium ==="
(cd "$root/web/tests" && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --silent; } &&
  node --test phone.test.mjs)
