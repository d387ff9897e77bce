#!/usr/bin/env bash
# Fails when an include breaks the shape of the code:
#  - a layer includes one above it (engine -> platform/game/app, game -> platform/app,
#    platform -> game/app), or engine/ or game/ includes SDL;
#  - folders of one layer include each other in a cycle (a folder is the first directory under
#    the layer: engine/tween, game/spa, ...; files right in the layer's own directory count as
#    the layer's root folder).
# Usage: tools/check-includes.sh [SOURCE_ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# The knots still known, kept visible here until they are taken apart. Each edge is left out of
# the cycle search and listed on every run:
#  none at present.
known_back_edges=()

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
status=0

folder_of() { # engine/tween/Tween.h -> engine/tween ; game/GameScenes.h -> game
    local path=$1 layer rest
    layer=${path%%/*}
    rest=${path#*/}
    if [[ $rest == */* ]]; then echo "$layer/${rest%%/*}"; else echo "$layer"; fi
}

while IFS= read -r file; do
    from_layer=${file%%/*}
    from=$(folder_of "$file")
    while IFS= read -r line; do
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]SDL ]] &&
            [[ $from_layer == engine || $from_layer == game ]]; then
            echo "$file: includes SDL (only platform/ and app/ may): $line"
            status=1
            continue
        fi
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z]+)/([^\"]+)\" ]] || continue
        to_layer=${BASH_REMATCH[1]}
        target="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
        case "$from_layer:$to_layer" in
        engine:platform | engine:game | engine:app | game:platform | game:app | platform:game | platform:app)
            echo "$file: $from_layer must not include $to_layer: $target"
            status=1
            continue
            ;;
        esac
        [[ $to_layer == "$from_layer" ]] || continue
        to=$(folder_of "$target")
        [[ $to == "$from" ]] && continue
        for known in "${known_back_edges[@]}"; do
            [[ "$from $to" == "$known" ]] && continue 2
        done
        echo "$from $to $file" >>"$edges"
    done <"$file"
done < <(find engine game platform app -name '*.h' -o -name '*.cpp' | sort)

# Strongly connected groups of folders (Tarjan); a group of two or more is a cycle.
cycles=$(awk '
    { if (!(($1, $2) in seen)) { seen[$1, $2] = 1; out[$1] = out[$1] " " $2; example[$1, $2] = $3 }
      nodes[$1] = 1; nodes[$2] = 1 }
    function visit(v,    n, i, w, parts, group, members) {
        index_of[v] = low[v] = ++counter; stack[++top] = v; on_stack[v] = 1
        n = split(out[v], parts, " ")
        for (i = 1; i <= n; ++i) {
            w = parts[i]
            if (!(w in index_of)) { visit(w); if (low[w] < low[v]) low[v] = low[w] }
            else if (on_stack[w] && index_of[w] < low[v]) low[v] = index_of[w]
        }
        if (low[v] == index_of[v]) {
            group = ""; members = 0
            do { w = stack[top--]; on_stack[w] = 0; group = group " " w; ++members } while (w != v)
            if (members > 1) print substr(group, 2)
        }
    }
    END { for (v in nodes) if (!(v in index_of)) visit(v) }
' "$edges")

for known in "${known_back_edges[@]}"; do echo "known back edge, to be removed: ${known/ / -> }"; done
while IFS= read -r group; do
    [[ -n $group ]] || continue
    sorted=$(tr ' ' '\n' <<<"$group" | sort | tr '\n' ' ' | sed 's/ $//')
    echo "include cycle between folders: $sorted"
    for a in $sorted; do
        for b in $sorted; do
            awk -v a="$a" -v b="$b" '$1 == a && $2 == b { print "  " a " -> " b "  (" $3 ")"; exit }' "$edges"
        done
    done
    status=1
done <<<"$cycles"

[[ $status == 0 ]] && echo "includes: layers and folders in order"
exit $status
