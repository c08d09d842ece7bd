#!/usr/bin/env bash
# Prepares a Debian 12 machine for Zifferon and builds it.
#
#   tools/setup.sh            install what is missing, configure and build into build/
#   tools/setup.sh --sanitize also build build-sanitize/ with AddressSanitizer and UBSan
#   tools/setup.sh --install-only  only install what is missing
#   tools/setup.sh --program  build only the program (no tests or benchmarks), for tools/start.sh
#
# The plain build uses g++, the sanitized one clang, so that both compilers see the code.
# Installing is idempotent: apt-get runs only when a package is missing, with sudo only when
# the caller is not root. The build treats warnings as errors.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
    g++ clang libclang-rt-14-dev cmake make clang-format clang-tidy shellcheck
    qt6-base-dev qt6-qpa-plugins qt6-wayland libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev
    pkg-config
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth xfonts-base xdotool x11-utils openbox wmctrl fonts-liberation fonts-dejavu-core
    desktop-file-utils dpkg-dev file time qt6-translations-l10n
    lintian devscripts appstream man-db python3
    qt6-svg-dev poppler-utils xclip valgrind
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "${1:-}" = "--install-only" ]; then
    exit 0
fi

jobs=$(nproc)

configure() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -DZIFFERON_WERROR=ON "$@" >/dev/null
}

configure build -DCMAKE_CXX_COMPILER=g++
if [ "${1:-}" = "--program" ]; then
    # The program, the window program it starts and the export module it loads.
    cmake --build build --parallel "$jobs" --target zifferon zifferon_window zifferon_export
    exit 0
fi
cmake --build build --parallel "$jobs"
if [ "${1:-}" = "--sanitize" ]; then
    configure build-sanitize -DZIFFERON_SANITIZE=ON -DZIFFERON_BENCHMARKS=OFF \
        -DCMAKE_CXX_COMPILER=clang++
    cmake --build build-sanitize --parallel "$jobs"
fi
