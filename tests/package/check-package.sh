#!/usr/bin/env bash
# Installs the built program into a scratch prefix and builds its Debian package, then checks
# what each holds: the program, its desktop entry and its icon, and the package's dependencies.
#   check-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expect_files() {
    local root=$1
    [ -x "$root/bin/zifferon" ] || fail "$root/bin/zifferon is missing or not executable"
    desktop-file-validate "$root/share/applications/zifferon.desktop" ||
        fail "the desktop entry does not validate"
    grep -qx 'StartupWMClass=Zifferon' "$root/share/applications/zifferon.desktop" ||
        fail "the desktop entry does not name the window's class"
    file "$root/share/icons/hicolor/32x32/apps/zifferon.png" | grep -q 'PNG image data, 32 x 32' ||
        fail "the icon is not a 32 x 32 PNG"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
expect_files "$work/prefix"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = zifferon ] || fail "the package is not called zifferon"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libc6; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
dpkg-deb -x "$deb" "$work/root"
expect_files "$work/root/usr"

if ((failures)); then
    exit 1
fi
echo "package $(basename "$deb"): $depends"
