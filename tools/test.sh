#!/usr/bin/env bash
# Builds everything and runs every test. Extra arguments go to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build="${PETAL_BUILD_DIR:-$root/build/test}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPETAL_WERROR=$werror "$@" > /dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
