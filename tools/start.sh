#!/usr/bin/env bash
# Installs what is missing, builds Zifferon and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/setup.sh
exec build/app/zifferon "$@"
