#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on top of its seed
# corpus (fuzz/corpus/NAME). New inputs go to BUILD/corpus/NAME, never into the repository.
# Usage: fuzz/run.sh [SECONDS per target, default 20]   (PETAL_FUZZ_BUILD_DIR: build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-20}"
build="${PETAL_FUZZ_BUILD_DIR:-$root/build/fuzz}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DPETAL_FUZZ=ON -DPETAL_BENCH=OFF -DPETAL_WERROR=ON > /dev/null
cmake --build "$build" --target fuzzers

names=(settings driver_script config link_policy)
pids=()
for name in "${names[@]}"; do
  mkdir -p "$build/corpus/$name" "$build/fuzz-logs"
  # Run side by side; each writes what it found and its final statistics to its own log.
  (cd "$build/fuzz-logs" && "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
     -print_final_stats=1 -artifact_prefix="$build/fuzz-logs/$name-" \
     "$build/corpus/$name" "$root/fuzz/corpus/$name" > "$name.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-logs/$name.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $name: ${runs} executions in ${seconds} s, no fault"
  else
    failed=1
    echo "fuzz $name FAILED; the input that broke it is in $build/fuzz-logs/$name-*:"
    tail -n 40 "$build/fuzz-logs/$name.log"
  fi
done
exit $failed
