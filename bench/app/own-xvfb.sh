# shellcheck shell=bash
# Sourced by the benchmarks that need an X server: starts an Xvfb of the caller's own with a
# screen of the given size on a display number the server picks itself (-displayfd, so that two
# runs side by side never share one), points DISPLAY at it, and leaves $xvfb (its process) and
# $scratch (a temporary folder) to the caller; both are cleaned up when the caller exits.
#   . bench/app/own-xvfb.sh WIDTHxHEIGHTxDEPTH
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT
# The server writes its display number once it accepts connections.
for _ in $(seq 200); do
    [ -s "$scratch/display" ] && break
    sleep 0.05
done
if [ ! -s "$scratch/display" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(head -n 1 "$scratch/display")"
export DISPLAY
unset QT_QPA_PLATFORM
