#!/usr/bin/env bash
# From an input to the window's pixels: Generate (a click on "Erzeugen!") for n = 3, 25, 49 at
# the designed client size 288 x 191, at 1920 x 1080 and (n = 49) at 3400 x 3300; the full repaint
# when the window is uncovered, n = 49 at 1920 x 1080 and 3400 x 3300; one mouse-wheel step,
# n = 49 at 1920 x 1080. Each against a plain Qt peer in the same run (bench/app/PixmapPeer.cpp:
# two cached pixmaps swapped on a click, or a QScrollArea holding the pixmap), on an Xvfb server
# of its own, driven with XTEST and timed with XDamage (see bench/app/ClickToPixels.cpp for how).
# Needs a build in build/ (tools/setup.sh).
#   bench/app/click-to-pixels.sh [RUNS [QUIET_MS]]     (default 15 runs of each, medians reported)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
runs=${1:-15}
quiet=${2:-250}

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
# Large enough for the largest window at the top left corner, which nothing clips.
Xvfb ":$display" -screen 0 3500x3400x24 -nolisten tcp &
xvfb=$!
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

scratch=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT
# Qt wants a private runtime folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$scratch
fi

build/bench/app/bench_ClickToPixels build/app/zifferon build/bench/app/bench_PixmapPeer "$runs" "$quiet"
