#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop reads from it: the
# desktop entry, the AppStream metainfo, the MIME types and how they tell files apart, the icons,
# the manual pages, the completion, the package's documents, the examples and the programs.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
id=org.tesselo.Tesselo
fail() { echo "FAIL: $*" >&2; exit 1; }
for f in "bin/tesselo" "bin/tesselo-solve" "share/applications/$id.desktop" \
         "share/metainfo/$id.metainfo.xml" "share/mime/packages/$id.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg" "share/tesselo/examples/product-mix.lp" \
         "share/man/man1/tesselo.1.gz" "share/man/man1/tesselo-solve.1.gz" \
         "share/bash-completion/completions/tesselo-solve" \
         "share/doc/tesselo/copyright" "share/doc/tesselo/changelog.gz"; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" || fail "metainfo"
# The icons the theme asks for, drawn from the SVG at the size they are named for.
for size in 16 22 24 32 48 64 128 256 512; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || fail "no ${size}x${size} icon"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
# The installed manual page is the one man finds.
MANPATH="$share/man" MANWIDTH=80 man tesselo-solve 2>/dev/null | grep -q "^EXIT STATUS" ||
  fail "man tesselo-solve"
# The MIME package must compile into a database that maps the file names to our types.
update-mime-database "$share/mime" 2>/dev/null || fail "MIME package"
for pair in "application/x-tesselo-conditions:*.tsc" "text/x-cplex-lp:*.lp" "text/x-mps:*.mps"; do
  grep -qF "$pair" "$share/mime/globs" || fail "MIME glob $pair"
done
# The desktop entry opens every type the MIME package declares.
for type in application/x-tesselo-conditions text/x-cplex-lp text/x-mps; do
  grep -q "^MimeType=.*$type;" "$share/applications/$id.desktop" || fail "desktop entry lacks $type"
done

# How a desktop tells the files apart (GLib's gio, as GNOME's file manager and xdg-open ask it;
# Qt 6.4's own database lets the first folder of XDG_DATA_DIRS with a *.lp glob win): another
# program's claim on *.lp (lp_solve's, clingo's) stands for its files, the content wins CPLEX LP
# files for Tesselo, and LP and MPS files without an ending are known by their content.
files="$prefix/files"
other="$prefix/other"
mkdir -p "$files" "$other/mime/packages"
cat >"$other/mime/packages/other-lp.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-other-lp"><sub-class-of type="text/plain"/><glob pattern="*.lp"/></mime-type>
</mime-info>
XML
update-mime-database "$other/mime" 2>/dev/null
cp "$share/tesselo/examples/product-mix.lp" "$files/mix.lp"
cp "$share/tesselo/examples/product-mix.lp" "$files/mix-problem"
printf 'Minimize\n cost: 2 x1 + 3 x2\nSubject To\n a: x1 + x2 >= 4\nEnd\n' >"$files/diet.lp"
printf '/* Objective function */\nmax: +143 x +60 y;\n\n/* Constraints */\n+120 x +210 y <= 15000;\n' \
  >"$files/lpsolve.lp"
printf 'node(1..3).\n{ color(X,C) : col(C) } = 1 :- node(X).\n' >"$files/clingo.lp"
printf 'NAME          PLANT\nROWS\n N  COST\n L  LIM1\nCOLUMNS\n    X1  COST  1  LIM1  1\nRHS\n    RHS  LIM1  4\nENDATA\n' \
  >"$files/plant"
expect_types() { # XDG_DATA_DIRS, then file:type pairs
  local dirs="$1"
  shift
  for pair in "$@"; do
    local got
    got="$(XDG_DATA_DIRS="$dirs" XDG_DATA_HOME="$prefix/none" \
             gio info -a standard::content-type "$files/${pair%%:*}" | sed -n 's/^ *standard::content-type: //p')"
    [ "$got" = "${pair#*:}" ] || fail "with $dirs: ${pair%%:*} is $got, not ${pair#*:}"
  done
}
expect_types "$share:/usr/share" mix.lp:text/x-cplex-lp diet.lp:text/x-cplex-lp \
  lpsolve.lp:text/x-cplex-lp clingo.lp:text/x-cplex-lp mix-problem:text/x-cplex-lp \
  plant:text/x-mps
for dirs in "$share:$other:/usr/share" "$other:$share:/usr/share"; do
  expect_types "$dirs" mix.lp:text/x-cplex-lp diet.lp:text/x-cplex-lp \
    lpsolve.lp:text/x-other-lp clingo.lp:text/x-other-lp
done
echo "install: 1 passed, 0 failed"
