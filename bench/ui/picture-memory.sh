#!/usr/bin/env bash
# Peak memory of a window holding the largest picture (a 49 x 49 table) against the same window
# with an empty picture. Needs a build in build/ (tools/setup.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
bench=build/bench/ui_Picture_bench
peak() {
    /usr/bin/time -v "$bench" --hold-picture "$1" 2>&1 >/dev/null |
        awk -F': ' '/Maximum resident set size/ { print $2 }'
}
empty=$(peak empty)
full=$(peak full)
awk -v e="$empty" -v f="$full" 'BEGIN {
    printf "peak memory: empty picture %.1f MB, 49 x 49 picture %.1f MB, difference %.2f MB\n", e / 1024, f / 1024, (f - e) / 1024
}'
