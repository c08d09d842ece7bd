#!/usr/bin/env bash
# zifferon --check on the 49 x 49 square as a whole process, against zifferon --order 49 and
# /bin/true, in the same run: from the program's own TSV and from the bare square. Needs a build
# in build/ (tools/setup.sh).
#   bench/app/check.sh [RUNS]     (default 51 runs of each, medians reported)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
runs=${1:-51}
timer=build/bench/app/bench_ProcessTimer
zifferon=build/app/zifferon
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$zifferon" --order 49 >"$scratch/table.tsv"
head -49 "$scratch/table.tsv" | cut -f1-49 >"$scratch/square.txt"

true_ms=$("$timer" "$runs" /bin/true)
order_ms=$("$timer" "$runs" "$zifferon" --order 49)
table_ms=$("$timer" "$runs" "$zifferon" --check "$scratch/table.tsv")
square_ms=$("$timer" "$runs" "$zifferon" --check "$scratch/square.txt")

awk -v t="$true_ms" -v o="$order_ms" -v tab="$table_ms" -v sq="$square_ms" 'BEGIN {
    printf "whole processes, medians of %d runs\n", '"$runs"'
    printf "  /bin/true                              %6.2f ms\n", t
    printf "  zifferon --order 49                    %6.2f ms\n", o
    printf "  zifferon --check 49 x 49 table (TSV)   %6.2f ms   %+.2f ms against --order 49; bar 2 ms: %s\n", tab, tab - o, (tab - o <= 2 ? "met" : "MISSED")
    printf "  zifferon --check 49 x 49 square        %6.2f ms   %+.2f ms against --order 49; bar 2 ms: %s\n", sq, sq - o, (sq - o <= 2 ? "met" : "MISSED")
}'
