#!/usr/bin/env bash
# Starts the program with no display at hand: it must print one line saying so and exit with 1.
#   no-display.sh PROGRAM
set -u
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
expected="zifferon: no display: DISPLAY is not set, start Zifferon from a desktop session"
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
    echo "FAIL: exit status $status, output:"
    echo "$output"
    exit 1
fi
output=$(DISPLAY=:9999 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
if [ "$status" -ne 1 ] || [ "$(wc -l <<<"$output")" -ne 1 ] || [[ "$output" != *"cannot connect"* ]]; then
    echo "FAIL: unreachable display gave exit status $status, output:"
    echo "$output"
    exit 1
fi
echo "no display: exit status 1 with one line"
