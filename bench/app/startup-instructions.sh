#!/usr/bin/env bash
# Instructions from the program's first one to its first painted window (the end of Qt's first
# flush of the window to the X server), counted by callgrind, against a bare Qt window of the
# same size and that window holding the same controls (bench/app/BareWindow.cpp). Counts, unlike
# times, repeat exactly whatever else the machine is doing. Needs a build in build/
# (tools/setup.sh) and valgrind. zifferon starts its window program in its place (exec), which
# callgrind follows; what zifferon itself ran before (0.19 M) is not counted.
#   bench/app/startup-instructions.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

. bench/app/own-xvfb.sh 640x480x24

# Prints the instructions of a program up to its first painted window, in millions.
instructions() {
    local out=$scratch/callgrind.$#.$RANDOM
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out" \
        --dump-after='QWidgetRepaintManager::flush*' "$@" >/dev/null 2>"$out.log" &
    local program=$!
    # callgrind writes the counts up to the first flush into "$out.1" when it leaves it.
    for _ in $(seq 1200); do
        [ -s "$out.1" ] && grep -q '^summary:' "$out.1" && break
        sleep 0.1
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    awk '/^summary:/ { printf "%.2f\n", $2 / 1e6; exit }' "$out.1"
}

app=$(instructions build/app/zifferon)
bare=$(instructions build/bench/app/bench_BareWindow)
controls=$(instructions build/bench/app/bench_BareWindow --controls)
echo "instructions to the first painted window (callgrind):"
printf '  %-28s %7.2f M\n' zifferon "$app"
awk -v a="$app" -v b="$bare" -v c="$controls" 'BEGIN {
    printf "  %-28s %7.2f M   zifferon: %.3f x\n", "bare Qt window", b, a / b
    printf "  %-28s %7.2f M   zifferon: %.3f x\n", "Qt window with the controls", c, a / c
}'
