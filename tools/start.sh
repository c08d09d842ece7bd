#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests or benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup.sh --program
exec build/app/zifferon "$@"
