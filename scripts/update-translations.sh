#!/usr/bin/env bash
# Brings translations/tesselo_en.ts and tesselo_hu.ts up to date with the texts in the sources
# (lupdate from Debian's qt6-l10n-tools); new texts come in unfinished, for a translator to fill.
# Tr() and TESSELO_TR_NOOP() are the translation calls of the layers below the windows
# (model/Translate.h). With .ts files as arguments, brings those up to date instead (the
# translations test does so on copies, to find texts without a translation).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)"
ts=("$@")
[ ${#ts[@]} -gt 0 ] || ts=(translations/tesselo_en.ts translations/tesselo_hu.ts)
for i in "${!ts[@]}"; do
  ts[i]="$(realpath -m "${ts[i]}")"
done
cd "$root"
"$lupdate" -silent -no-obsolete -locations none \
    -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TESSELO_TR_NOOP \
    model exact solver ui tools translations -ts "${ts[@]}"
