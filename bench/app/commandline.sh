#!/usr/bin/env bash
# Squares without the window, each as a whole process, against /bin/true and against the
# window's own start and Save, all measured in the same run: the 49 x 49 square as TSV, all
# 1,200 squares as CSV in one process, and the 49 x 49 square from 50 as PNG. Needs a build in
# build/ (tools/setup.sh).
#   bench/app/commandline.sh [RUNS]     (default 31 runs of each, medians reported)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
runs=${1:-31}
timer=build/bench/app/bench_ProcessTimer
zifferon=build/app/zifferon

. bench/app/own-xvfb.sh 640x480x24

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

true_ms=$("$timer" "$runs" /bin/true)
tsv_ms=$("$timer" "$runs" "$zifferon" --order 49)
all_ms=$("$timer" "$((runs / 3 + 1))" "$zifferon" --order 3..49 --start 1..50 --format csv)
# Into a file, as the window's Save writes one: complete, flushed to the disk, renamed.
png_ms=$("$timer" "$((runs / 3 + 1))" "$zifferon" --order 49 --start 50 --output "$scratch/q.png")

# The window's start on the Xvfb, to its first mapped window, and its own Save of the same PNG
# (the Export benchmark, offscreen).
build/bench/app/bench_StartupTimer "$zifferon" >/dev/null
: >"$scratch/window"
for _ in $(seq "$((runs / 3 + 1))"); do
    build/bench/app/bench_StartupTimer "$zifferon" >>"$scratch/window"
done
window_ms=$(median <"$scratch/window")
save_ms=$(QT_QPA_PLATFORM=offscreen build/bench/ui_Export_bench --benchmark_filter='^Save/0$' \
    --benchmark_repetitions=5 --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"?$/ { print $3 }')

awk -v t="$true_ms" -v tsv="$tsv_ms" -v all="$all_ms" -v png="$png_ms" -v w="$window_ms" \
    -v save="$save_ms" 'BEGIN {
    printf "whole processes, medians of %d runs (the window: its start to the first mapped window)\n", '"$runs"'
    printf "  /bin/true                                  %8.2f ms\n", t
    printf "  zifferon --order 49 (TSV)                  %8.2f ms   %.2f x /bin/true; bar 2 x + 1 ms = %.2f ms: %s\n", tsv, tsv / t, 2 * t + 1, (tsv <= 2 * t + 1 ? "met" : "MISSED")
    printf "  the window'"'"'s start                          %8.2f ms   %.1f x the TSV process; bar 10 x: %s\n", w, w / tsv, (w >= 10 * tsv ? "met" : "MISSED")
    printf "  all 1,200 squares as CSV                   %8.2f ms   bar 1000 ms: %s\n", all, (all < 1000 ? "met" : "MISSED")
    printf "  zifferon --order 49 --start 50 --output q.png %5.2f ms   the window'"'"'s Save of it %.2f ms (%.2f x): %s\n", png, save, png / save, (png <= save ? "met" : "MISSED")
}'
