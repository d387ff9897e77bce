#!/usr/bin/env bash
# The player figures: frame times and memory as a player meets them, headless paced and in a
# window under Xvfb, on every core and pinned to two. One run each; the machine's
# load goes with the figures (printed first). Usage:
#   bench/figures/run.sh BUILD_DIR OUT_DIR [all|dressup|memory|window|entry]
# Needs Xvfb for the window figures (tools/packages.txt has it); DISPLAY may name a running one.
set -uo pipefail
build=$(cd "$1" && pwd)
out=$2
what=${3:-all}
app=$build/app/petal-salon
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
"$here/scripts.sh" "$out/scripts"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"

# run NAME CPUS [flags...]: one run with its state dump, peak memory and exit code.
run() {
    local name=$1 cpus=$2
    shift 2
    local pin=()
    [ "$cpus" != all ] && pin=(taskset -c "$cpus")
    rm -rf "$out/$name.data"
    /usr/bin/time -f "%M" -o "$out/$name.peak" "${pin[@]}" "$app" --profile-frames --size 1920x1080 \
        --data-dir "$out/$name.data" --dump-state "$out/$name.json" --log "$out/$name.log" "$@" \
        >/dev/null 2>&1
    local code=$?
    # time(1) puts a line of its own before the figure when the run failed.
    echo "$name: exit $code, peak $(($(tail -n 1 "$out/$name.peak") / 1024)) MB"
    python3 "$here/summary.py" "$out/$name.json"
}

window() {
    if [ -z "${DISPLAY:-}" ]; then
        Xvfb :77 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        export DISPLAY=:77
        sleep 1
    fi
}

dressup=(--scene "4.DressUp Scene" --script "$out/scripts/dressup.txt")
case $what in all | dressup)
    for cpus in all 0,1; do
        run "dressup-paced-$cpus" "$cpus" --headless --paced "${dressup[@]}"
    done
    ;;
esac
case $what in all | memory)
    run dressup-fixed-all all --headless "${dressup[@]}"
    run dressup-fixed-0,1 0,1 --headless "${dressup[@]}"
    run session-fixed all --headless --online --script "$out/scripts/session.txt"
    run makeover-home all --headless --offline --script "$out/scripts/makeover_home.txt"
    run makeover-trips all --headless --offline --script "$out/scripts/makeover_trips.txt"
    ;;
esac
case $what in all | entry)
    run session-paced-0,1 0,1 --headless --paced --online --script "$out/scripts/session.txt"
    ;;
esac
case $what in all | window)
    window
    for cpus in all 0,1; do
        for driver in default software; do
            SDL_RENDER_DRIVER=$([ $driver = software ] && echo software) \
                run "spa-window-$driver-$cpus" "$cpus" --paced --offline --script "$out/scripts/spa.txt"
        done
        SDL_RENDER_DRIVER=software run "dressup-window-software-$cpus" "$cpus" --paced --offline "${dressup[@]}"
    done
    [ -n "${xvfb:-}" ] && kill "$xvfb"
    ;;
esac
