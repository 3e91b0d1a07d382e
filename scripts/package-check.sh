#!/usr/bin/env bash
# Builds the Debian package from a build folder (default build/) and checks it as Debian does:
# lintian with no error and no warning, and the desktop entry and the AppStream metainfo as the
# package holds them. CI runs it on a Release build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cd "$build"
rm -f tesselo_*.deb
cpack -G DEB >/dev/null
deb="$(ls tesselo_*.deb)"
echo "package: $deb"
# Informational tags are printed too; errors and warnings fail.
lintian --info --display-info --fail-on error,warning "$deb"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
desktop-file-validate "$work/usr/share/applications/org.tesselo.Tesselo.desktop"
appstreamcli validate --no-net --explain "$work/usr/share/metainfo/org.tesselo.Tesselo.metainfo.xml"
echo "package: lintian, desktop-file-validate and appstreamcli validate pass"
