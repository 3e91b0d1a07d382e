#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail
# qt6-svg-dev: the picture as SVG (Qt's printing support and Qt Concurrent, the windows' work
# off their thread, come with qt6-base-dev);
# poppler-utils: the tests read the words of the PDF pictures back with pdftotext;
# tesseract-ocr: and the answer off the PNG pictures, as a text recogniser reads it.
# imagemagick: the SVG pictures drawn by ImageMagick's own renderer and compared with the PNG.
# librsvg2-bin: the PNG icons drawn from the SVG at build time; man-db, file and libglib2.0-bin
# (gio): the install test reads the manual pages, the icons and the file types back; lintian:
# CI checks the Debian package with it. texlive-latex-base (pdflatex, amsmath),
# texlive-latex-recommended (xcolor), texlive-pictures (TikZ, pgfplots) and lmodern: the
# handouts and exercise sheets become PDF through pdflatex, and their tests compile them.
packages=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev
          fonts-liberation clang libclang-rt-14-dev clang-format
          glpk-utils libglpk-dev libgmp-dev coinor-clp coinor-cbc
          desktop-file-utils appstream shared-mime-info dpkg-dev
          qt6-l10n-tools qt6-translations-l10n poppler-utils tesseract-ocr
          librsvg2-bin man-db file libglib2.0-bin lintian
          texlive-latex-base texlive-latex-recommended texlive-pictures lmodern locales
          imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
# locales: the window's tests open files with decimals under the locales that write a comma
# (German, Hungarian, Turkish); each is generated once, where it is missing.
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
for l in de_DE hu_HU tr_TR; do
  locale -a 2>/dev/null | grep -qix "$l.utf-\?8" || $sudo_cmd localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
