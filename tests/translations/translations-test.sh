#!/usr/bin/env bash
# Every text of the sources has its English and its Hungarian translation: lupdate brings copies
# of the .ts files up to date with the sources (as scripts/update-translations.sh does), and any
# message that comes out unfinished, or with an empty translation, is a text a person would meet
# untranslated. Each is named with its context and the way to mend it.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for language in en hu; do
  cp "$root/translations/tesselo_$language.ts" "$work/"
done
bash "$root/scripts/update-translations.sh" "$work/tesselo_en.ts" "$work/tesselo_hu.ts"
failed=0
for language in en hu; do
  # One record per message: its context's name is the last <name> before it.
  awk -v ts="translations/tesselo_$language.ts" -v RS='</message>' '
    {
      if (match($0, /<name>[^<]*<\/name>/)) context = substr($0, RSTART + 6, RLENGTH - 13)
      if ($0 !~ /<source>/) next
      source = $0
      sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source)
      gsub(/&lt;/, "<", source); gsub(/&gt;/, ">", source); gsub(/&apos;/, "'\''", source)
      gsub(/&quot;/, "\"", source); gsub(/&amp;/, "\\&", source)
      unfinished = $0 ~ /type="unfinished"/
      empty = $0 ~ /<translation( type="[a-z]*")?><\/translation>/ || $0 ~ /<numerusform><\/numerusform>/
      if (unfinished || empty) {
        printf "%s: no translation of \"%s\" (context %s)\n", ts, source, context
        bad = 1
      }
    }
    END { exit bad }' "$work/tesselo_$language.ts" || failed=1
done
if [ "$failed" = 1 ]; then
  echo "To mend: run 'bash scripts/update-translations.sh', then write each text's translation" \
       "into its <translation> in translations/tesselo_en.ts and tesselo_hu.ts and remove" \
       "type=\"unfinished\" (Qt Linguist does both)." >&2
  exit 1
fi
echo "translations: every text has its English and Hungarian translation"
