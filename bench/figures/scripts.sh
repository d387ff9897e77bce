#!/usr/bin/env bash
# Writes the driver scripts the player figures are measured with into $1, made from the game's
# own scripts (scripts/*.txt) with their screenshots left out: a screenshot waits for every
# picture to be complete, which a player's frame never does.
set -euo pipefail
out=$1
src=$(cd "$(dirname "$0")/../../scripts" && pwd)
mkdir -p "$out"
plain() { grep -v -e '^screenshot ' -e '^quit' -e '^# demo-flags' "$@"; }
# From the first line matching $2 to the end of script $1.
from() { plain "$1" | sed -n "/$2/,\$p"; }
back_to_selection() { printf 'wait-scene "2. Women Selection Scene" 20\nwait 1.5\n'; }

# The dress-up from its own start (run it --scene "4.DressUp Scene"), as the girl's intro opens.
from "$src/dressup.txt" '^wait-until PopUpOkButton' >"$out/dressup.txt"
plain "$src/spa.txt" >"$out/spa.txt"

# One session through all four activities: spa, makeover, dress-up, cupcake (run it --online).
{
    plain "$src/spa.txt"
    back_to_selection
    from "$src/makeover.txt" '^tap Activity3'
    back_to_selection
    printf 'tap Activity4\nwait-scene "4.DressUp Scene" 20\n'
    from "$src/dressup.txt" '^wait-until PopUpOkButton'
    back_to_selection
    from "$src/cupcake.txt" '^tap VideoAdButton0'
    printf 'quit\n'
} >"$out/session.txt"

# The main menu, one makeover visit, home to the main menu again.
trip() {
    cat <<'TRIP'
tap PlayButton
wait-scene "5.Women Color" 20
wait 1.5
tap Girl3
wait-scene "2. Women Selection Scene" 20
wait 1.5
tap Activity3
wait-scene "MakeUp Scene" 20
wait 3
tap PopUpCloseButton
wait 1.5
tap SettingButton
wait-until HomeButton 3
tap HomeButton
wait-scene "1. Main Menu Scene" 20
wait 4
TRIP
}
start() {
    printf 'wait-scene "1. Main Menu Scene" 20\nwait-until ConsentAcceptButton 10\ntap ConsentAcceptButton\nwait 4\n'
}
{ start; trip; printf 'quit\n'; } >"$out/makeover_home.txt"
{ start; for _ in $(seq 30); do trip; done; printf 'quit\n'; } >"$out/makeover_trips.txt"
