#!/usr/bin/env bash
# Checks the formatting, installs what is missing, builds Zifferon twice (plain with g++, and with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test in both builds, then
# builds the fuzzers and runs each for a short while (tools/fuzz.sh). The last thing it prints is
# CTest's summary; any failure makes it fail.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

tools/setup.sh --install-only
# The formatting is checked first, so that a fault there shows before the long builds.
echo "== formatting"
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
    xargs -0 -r clang-format --dry-run --Werror
echo "== shell scripts"
git ls-files -z --cached --others --exclude-standard -- '*.sh' | xargs -0 -r shellcheck

tools/setup.sh --sanitize

jobs=$(nproc)
# The static checks of .clang-tidy over the production code, from the plain build's compile
# commands; any finding fails the check.
echo "== clang-tidy"
run-clang-tidy -p build -j "$jobs" -quiet "$PWD/(square|table|files|vcl|ui|app)/.*\.cpp\$" >build/clang-tidy.log 2>&1 ||
    { grep -E "(warning|error):" build/clang-tidy.log | sort -u; exit 1; }
# Qt wants a private runtime folder; CI machines and containers often have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

echo "== tests, sanitized build"
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
echo "== fuzzers, 20 seconds each"
tools/fuzz.sh
echo "== tests"
ctest --test-dir build --output-on-failure --parallel "$jobs"
