#!/usr/bin/env bash
# The manual pages render without a warning of man or groff, tesselo-solve's names every option
# its --help lists, and the bash completion offers them, the examples and the problem files.
set -euo pipefail
root="$1"
solve="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for page in tesselo tesselo-solve; do
  file="$root/data/man/$page.1"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "$page.1 renders with warnings: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "^NAME" || fail "$page.1 has no NAME"
done

options="$("$solve" --help | grep -o -- '--[a-z0-9-]*' | sort -u)"
[ -n "$options" ] || fail "tesselo-solve --help lists no option"
page="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/data/man/tesselo-solve.1" 2>/dev/null)"
for option in $options; do
  grep -Eq -- "^ *(-[a-z], )?$option( |,|$)" <<<"$page" ||
    fail "tesselo-solve.1 does not describe $option: give it an entry (.TP) under OPTIONS in data/man/tesselo-solve.1"
done

# The completion, as bash calls it: COMP_WORDS and COMP_CWORD set, COMPREPLY read back.
# shellcheck source=/dev/null
source "$root/data/tesselo-solve.bash-completion"
complete_line() {
  read -r -a COMP_WORDS <<<"$solve $1"
  [[ "$1" == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tesselo_solve 2>/dev/null
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
expect() {
  local got
  got="$(complete_line "$1")"
  [ "$got" = "$2" ] || fail "completing '$1': expected '$2', got '$got'"
}
cd "$work"
touch plan.tsc mix.lp big.mps notes.txt pic.png
mkdir sub
expect "--st" "--status-exit --step --steps-dir "
expect "--example pro" "product-mix "
expect "--example " "$(printf '%s\n' list $("$solve" --list-examples | cut -d' ' -f1) | sort | tr '\n' ' ')"
expect "--lang " "en hu "
expect "--hide numbers,le" "numbers,legend "
expect "--c1 " ""
expect "--png " "pic.png sub "
expect "--steps-dir " "sub "
expect "--max " "big.mps mix.lp plan.tsc sub "
expect "--" "$(printf '%s\n' $options | sort | tr '\n' ' ')"
echo "conventions: manual pages and completion pass"
