# Sourced by the benchmarks that need an X server: starts Xvfb on the first free display with a
# screen of the given size, points DISPLAY at it, and leaves $xvfb (its process) and $scratch (a
# temporary folder) to the caller; both are cleaned up when the caller exits.
#   . bench/app/own-xvfb.sh WIDTHxHEIGHTxDEPTH
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 "$1" -nolisten tcp &
xvfb=$!
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

scratch=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT
