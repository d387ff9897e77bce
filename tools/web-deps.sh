#!/usr/bin/env bash
# Builds the SDL stack for the browser (wasm, no threads) from Debian's source packages into
# PREFIX: SDL2, FreeType, HarfBuzz, SDL2_image, SDL2_ttf and SDL2_mixer. Nothing is fetched but
# Debian's source packages; emscripten's own ports are never used. Called by tools/web.sh, which
# keeps the result until this file or the source versions change.
#   usage: tools/web-deps.sh PREFIX WORKDIR
set -euo pipefail
prefix=$1
work=$2
jobs=${PETAL_JOBS:-4}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
src="$work/src"
mkdir -p "$src" "$prefix" "$work/logs"

sources=(libsdl2 freetype harfbuzz libsdl2-image libsdl2-ttf libsdl2-mixer)
fetch() {
  (cd "$src" && apt-get source --download-only "${sources[@]}" > "$work/logs/fetch.log" 2>&1) || {
    echo "apt-get source failed (is there a deb-src entry? tools/install-deps.sh adds one):" >&2
    tail -5 "$work/logs/fetch.log" >&2
    exit 1
  }
  for dsc in "$src"/*.dsc; do
    (cd "$src" && dpkg-source --no-check -x "$(basename "$dsc")" > /dev/null)
  done
}
ls "$src"/libsdl2-2*/CMakeLists.txt > /dev/null 2>&1 || fetch
dir_of() { ls -d "$src/$1"-[0-9]*/ | head -1; }

# The prefix is the only place CMake and pkg-config may find anything.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

build() { # name source-dir cmake-args...
  local name=$1 dir=$2
  shift 2
  local b="$work/build/$name" log="$work/logs/$name.log"
  local t0=$SECONDS
  rm -rf "$b"
  if ! { emcmake cmake -S "$dir" -B "$b" "${common[@]}" "$@" && ninja -C "$b" -j "$jobs" install; } > "$log" 2>&1; then
    echo "building $name failed; the end of $log:" >&2
    tail -30 "$log" >&2
    return 1
  fi
  echo "  $name: $((SECONDS - t0)) s"
}

# A hand-written .pc for the SDL satellites, whose CMake builds install none; a full path in
# Libs, because a bare -lSDL2_mixer turns emscripten's downloading port on.
write_pc() { # name library version requires
  cat > "$prefix/lib/pkgconfig/$1.pc" << EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 built for the browser from Debian's sources
Version: $3
Requires: $4
Libs: \${libdir}/$2
Cflags: -I\${includedir}/SDL2
EOF
}

echo "Building the SDL stack for the browser into $prefix"
sdl2() {
  build SDL2 "$(dir_of libsdl2)" -DSDL_THREADS=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}
fonts() {
  build freetype "$(dir_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
    build harfbuzz "$(dir_of harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
      -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_TESTS=OFF
}
# SDL2's configure checks take minutes on their own: the fonts build beside them.
sdl2 &
sdl_job=$!
fonts_ok=0
fonts || fonts_ok=1
wait $sdl_job
[ $fonts_ok -eq 0 ]

build SDL2_image "$(dir_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
img=$!
build SDL2_ttf "$(dir_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON &
ttf=$!
# The game synthesises its clips: WAVE is all the mixer needs.
build SDL2_mixer "$(dir_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON &
mix=$!
failed=0
for j in $img $ttf $mix; do wait "$j" || failed=1; done
[ $failed -eq 0 ]

mkdir -p "$prefix/lib/pkgconfig"
write_pc SDL2_image libSDL2_image.a 2.6.3 sdl2
write_pc SDL2_ttf libSDL2_ttf.a 2.20.1 "sdl2 freetype2 harfbuzz"
write_pc SDL2_mixer libSDL2_mixer.a 2.6.2 sdl2
