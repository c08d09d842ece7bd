#!/usr/bin/env bash
# The program's start-up time and peak memory on an X server (Xvfb), each against a bare Qt 6
# window of the same size measured in the same run, and against that window holding the same
# kinds of controls (which, unlike the bare one, loads fonts). Needs a build in build/
# (tools/setup.sh).
#   bench/app/startup.sh [RUNS]     (default 15 runs of each, medians reported)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
runs=${1:-15}
timer=build/bench/app/bench_StartupTimer

. bench/app/own-xvfb.sh 640x480x24

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Prints the median start-up time in ms and the median peak resident memory in kB of a program.
measure() {
    : >"$scratch/ms"
    : >"$scratch/kb"
    "$timer" "$@" >/dev/null  # once to warm the caches
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%M' -o "$scratch/peak" "$timer" "$@" >>"$scratch/ms"
        cat "$scratch/peak" >>"$scratch/kb"
    done
    echo "$(median <"$scratch/ms") $(median <"$scratch/kb")"
}

read -r bare_ms bare_kb < <(measure build/bench/app/bench_BareWindow)
read -r controls_ms controls_kb < <(measure build/bench/app/bench_BareWindow --controls)
read -r app_ms app_kb < <(measure build/app/zifferon)
report() {  # name ms kB
    awk -v name="$1" -v ms="$2" -v kb="$3" -v am="$app_ms" -v ak="$app_kb" 'BEGIN {
        printf "  %-28s %6.1f ms  %5.1f MB   zifferon: %.2f x the time, %+.1f MB\n", name, ms, kb / 1024, am / ms, (ak - kb) / 1024
    }'
}
echo "start to window shown and peak memory, medians of $runs runs:"
awk -v ms="$app_ms" -v kb="$app_kb" 'BEGIN { printf "  %-28s %6.1f ms  %5.1f MB\n", "zifferon", ms, kb / 1024 }'
report "bare Qt window" "$bare_ms" "$bare_kb"
report "Qt window with the controls" "$controls_ms" "$controls_kb"
