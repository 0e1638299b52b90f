#!/usr/bin/env bash
# Packs this build with `cpack -G DEB`, unpacks the .deb into a scratch root and checks what it
# installs: the launcher and the program, a valid desktop entry and AppStream metainfo, the icons
# in hicolor, the manual page, dependencies computed from the binary; and that lintian finds no
# error or warning.
# $1: the build's CPackConfig.cmake; $2: the application id.
set -euo pipefail
config=$1 id=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tovanel-deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/out/tovanel_*.deb)
[ -f "${debs[0]}" ] || fail "no tovanel_*.deb made"
deb=${debs[0]}
dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root

[ -x "$root/usr/bin/tovanel" ] || fail "no /usr/bin/tovanel"
[ -x "$root/usr/libexec/tovanel/tovanel" ] || fail "no /usr/libexec/tovanel/tovanel"
# The command a desktop shortcut runs must not load Qt.
if readelf -d "$root/usr/bin/tovanel" | grep -q 'NEEDED.*libQt'; then
    fail "/usr/bin/tovanel links Qt"
fi
desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop entry invalid"
grep -qx "Exec=tovanel" "$desktop" || fail "desktop entry does not start tovanel from the PATH"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry does not name the icon $id"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "metainfo invalid"
[ -s "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no icon in hicolor"
[ -s "$root/usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg" ] \
    || fail "no symbolic tray icon in hicolor"

man --warnings -l "$root/usr/share/man/man1/tovanel.1.gz" 2>&1 >/dev/null | grep . \
    && fail "the manual page has warnings"
zcat "$root/usr/share/doc/tovanel/changelog.Debian.gz" | head -1 \
    | grep -qF "tovanel ($(dpkg-deb -f "$deb" Version))" \
    || fail "the changelog's last entry is not the package's version"
for binary in "$root/usr/bin/tovanel" "$root/usr/libexec/tovanel/tovanel"; do
    readelf -S "$binary" | grep -q '\.comment' && fail "$binary keeps its .comment"
    readelf -d "$binary" | grep -q 'FLAGS.*BIND_NOW' || fail "$binary binds lazily"
done

# Errors and warnings fail; the pedantic and informational tags are shown.
lintian --pedantic --info --fail-on error,warning "$deb" || fail "lintian"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6svg6 qt6-wayland libc6; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package"
done
"$root/usr/bin/tovanel" --version | grep -q "^tovanel " || fail "the packaged tovanel does not run"
echo "ok: $(basename "$deb")"
