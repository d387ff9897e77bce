#!/usr/bin/env bash
# tools/check-includes.sh on small trees: a clean one passes; a cycle between folders, an
# include up the layers and SDL in the engine each fail, naming what is wrong.
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

tree() { # tree NAME FILE=INCLUDE...
    local root="$work/$1"
    shift
    mkdir -p "$root/engine" "$root/game" "$root/platform" "$root/app"
    for entry in "$@"; do
        local file=${entry%%=*} include=${entry#*=}
        mkdir -p "$root/$(dirname "$file")"
        echo "#include $include" >>"$root/$file"
    done
    echo "$root"
}

expect() { # expect STATUS TEXT ROOT
    local want=$1 text=$2 root=$3 out status
    out=$(bash "$check" "$root" 2>&1)
    status=$?
    if [[ $want == pass && $status != 0 ]] || [[ $want == fail && $status == 0 ]]; then
        echo "expected the check to $want on $(basename "$root"), it exited $status:"
        echo "$out"
        failures=$((failures + 1))
    elif ! grep -qF -- "$text" <<<"$out"; then
        echo "expected \"$text\" for $(basename "$root"), got:"
        echo "$out"
        failures=$((failures + 1))
    fi
}

expect pass "in order" "$(tree clean 'engine/core/A.h="engine/core/B.h"' 'engine/tween/T.h="engine/core/A.h"' \
    'game/spa/S.h="engine/tween/T.h"' 'app/M.cpp="game/spa/S.h"' 'platform/sdl/P.cpp=<SDL.h>')"
expect fail "include cycle between folders: engine/object engine/runtime" \
    "$(tree cycle 'engine/object/O.cpp="engine/runtime/Engine.h"' 'engine/runtime/Engine.h="engine/object/O.h"')"
expect fail "include cycle between folders: engine/a engine/b engine/c" \
    "$(tree ring 'engine/a/A.h="engine/b/B.h"' 'engine/b/B.h="engine/c/C.h"' 'engine/c/C.h="engine/a/A.h"')"
expect fail "engine must not include game" "$(tree upward 'engine/ui/U.cpp="game/core/GameManager.h"')"
expect fail "platform must not include app" "$(tree sideways 'platform/sdl/S.cpp="app/GameApp.h"')"
expect fail "includes SDL" "$(tree sdl 'engine/render/R.cpp=<SDL.h>')"
# The platform's sides depend one way: the browser's on the SDL ones, the SDL ones on the desktop's.
expect fail "include cycle between folders: platform/sdl platform/web" \
    "$(tree web 'platform/web/W.h="platform/sdl/S.h"' 'platform/sdl/S.cpp="platform/web/N.h"')"
expect fail "include cycle between folders: platform/desktop platform/sdl" \
    "$(tree desktop 'platform/sdl/S.cpp="platform/desktop/F.h"' 'platform/desktop/F.cpp="platform/sdl/S.h"')"
# Knots taken apart are cycles again.
expect fail "include cycle between folders: game/core game/services" \
    "$(tree untied 'game/core/L.cpp="game/services/M.h"' 'game/services/M.cpp="game/core/C.h"')"
expect fail "include cycle between folders: game/album game/dressup" \
    "$(tree untied-album 'game/dressup/D.cpp="game/album/A.h"' 'game/album/A.cpp="game/dressup/C.h"')"

exit $((failures > 0))
