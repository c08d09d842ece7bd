#!/usr/bin/env bash
# A worksheet of 40 variants of 5 x 5, 2 a page, with the key, as a whole process from the
# command line (no display): the median of RUNS runs, and the file's size a page.
#
#   bash bench/app/worksheet.sh [RUNS]    (after tools/setup.sh; default 21 runs)
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/../.."
runs=${1:-21}
program=build/app/zifferon
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

times=()
for ((i = 0; i < runs; ++i)); do
    start=$(date +%s%N)
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" --worksheet --order 5 --variants 40 \
        --difficulty mittel --per-page 2 --seed "$i" --output "$folder/blatt.pdf"
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
pages=$(pdfinfo "$folder/blatt.pdf" | awk '/^Pages:/ {print $2}')
bytes=$(stat -c %s "$folder/blatt.pdf")
echo "worksheet, 40 variants of 5 x 5, 2 a page, with the key: median of $runs runs" \
    "$((median / 1000)).$(((median % 1000) / 100)) ms; $pages pages, $bytes bytes," \
    "$((bytes / pages)) bytes a page"
