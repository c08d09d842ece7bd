#!/usr/bin/env bash
# Installs the built program into a scratch prefix and builds its Debian package, then checks
# what each holds: the hardened program, its desktop entry, AppStream metadata, icons and manual
# page, and that the package has the dependencies it needs and passes lintian.
#   check-package.sh BUILD_DIR
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The hardening every build of the program has. Control-flow protection is looked for in the
# code itself: Debian 12's C start files lack its marks, so the linker leaves the program's mark
# out and hardening-check cannot tell.
expect_hardened() {
    local program=$1
    hardening-check --nocfprotection "$program" >"$work/hardening" ||
        fail "$program is not hardened: $(grep -v ': yes' "$work/hardening" | tr '\n' ' ')"
}

expect_files() {
    local root=$1
    [ -x "$root/bin/zifferon" ] || fail "$root/bin/zifferon is missing or not executable"
    # Where the program looks for its export module: ../lib/zifferon/modules from its own folder.
    file "$root/lib/zifferon/modules/zifferon-export.so" | grep -q 'ELF.*shared object' ||
        fail "the export module is missing"
    # The window program, which the program starts in its place for the window and pictures.
    file "$root/libexec/zifferon/zifferon-window" | grep -q 'ELF.*executable' ||
        fail "the window program is missing"
    # The program itself maps no Qt library: the window program has them.
    if readelf -d "$root/bin/zifferon" | grep NEEDED | grep -q -i qt; then
        fail "the program links Qt: $(readelf -d "$root/bin/zifferon" | grep NEEDED | tr '\n' ' ')"
    fi
    "$root/bin/zifferon" --order 3 --format csv |
        cmp -s - <(printf '8,1,6,15\n3,5,7,15\n4,9,2,15\n15,15,15,15\n') ||
        fail "the installed program does not write the 3 x 3 square"
    local completion=$root/share/bash-completion/completions/zifferon
    [ -f "$completion" ] || fail "no bash completion"
    completed=$(bash -c 'source "$1"; COMP_WORDS=(zifferon --format p); COMP_CWORD=2; _zifferon
                         echo "${COMPREPLY[*]}"' bash "$completion")
    [ "$completed" = "png pdf" ] || fail "the completion of --format p gives '$completed'"
    local entry=$root/share/applications/zifferon.desktop
    desktop-file-validate "$entry" || fail "the desktop entry does not validate"
    for line in StartupWMClass=Zifferon StartupNotify=true 'Comment=.*' 'Comment\[de\]=.*' \
        'Keywords=.*'; do
        grep -qx "$line" "$entry" || fail "the desktop entry lacks $line"
    done
    # Pedantic, and not even a remark: every line of a finding starts with its letter and a colon.
    if ! appstreamcli validate --pedantic --no-net \
        "$root/share/metainfo/org.zifferon.zifferon.metainfo.xml" >"$work/appstream" ||
        grep -q '^[EWIP]: ' "$work/appstream"; then
        fail "the AppStream metadata does not validate: $(cat "$work/appstream")"
    fi
    for size in 16 22 24 32 48 64 128 256; do
        file "$root/share/icons/hicolor/${size}x$size/apps/zifferon.png" |
            grep -q "PNG image data, $size x $size," || fail "no $size x $size icon"
    done
    file "$root/share/icons/hicolor/scalable/apps/zifferon.svg" | grep -q 'SVG' ||
        fail "no scalable icon"
    cmp -s "$root/share/icons/hicolor/32x32/apps/zifferon.png" "$source_dir/ui/zifferon.png" ||
        fail "the 32 x 32 icon is not the window's own"
    local manual=$root/share/man/man1/zifferon.1.gz
    [ -f "$manual" ] || fail "no manual page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
    # Every option that --help lists is in the manual page.
    local rendered option
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$manual" 2>/dev/null)
    for option in $("$root/bin/zifferon" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
        grep -qe "$option" <<<"$rendered" || fail "the manual page lacks $option of --help"
    done
    [ -f "$root/share/doc/zifferon/copyright" ] || fail "no copyright file"
}

# The icons are what tools/draw-icon.py draws, and so come from its one design.
python3 "$source_dir/tools/draw-icon.py" "$work/drawn"
for icon in "$source_dir"/ui/zifferon.png "$source_dir"/packaging/icons/*; do
    icon=${icon#"$source_dir/"}
    cmp -s "$work/drawn/$icon" "$source_dir/$icon" || fail "$icon is not what draw-icon.py draws"
done

expect_hardened "$build/app/zifferon"
expect_hardened "$build/libexec/zifferon/zifferon-window"
objdump -d "$build/app/zifferon" | grep -A1 '^[0-9a-f]* <main>:' | grep -q endbr64 ||
    fail "the program was built without control-flow protection"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
expect_files "$work/prefix"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = zifferon ] || fail "the package is not called zifferon"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libc6; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -q qt6-wayland <<<"$(dpkg-deb -f "$deb" Depends Recommends)" ||
    fail "the package neither depends on nor recommends qt6-wayland"
dpkg-deb -x "$deb" "$work/root"
expect_files "$work/root/usr"
expect_hardened "$work/root/usr/bin/zifferon"
if readelf -S "$work/root/usr/bin/zifferon" | grep -q '\.comment'; then
    fail "the packaged program keeps its .comment section"
fi

# Everything lintian reports, pedantic and informational notes included, counts.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian: $(cat "$work/lintian")"

if ((failures)); then
    exit 1
fi
echo "package $(basename "$deb"): $depends; lintian clean"
