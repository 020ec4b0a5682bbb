#!/usr/bin/env bash
# Compiles every scenario of tests/cli/scenarios with the given grivon (native, or a .js run by Node)
# and compares its messages and exit status with the expected ones: both builds must print exactly
# the same thing.
set -euo pipefail
GRIVON=$1
DOSSIER=$(cd "$(dirname "${BASH_SOURCE[0]}")/scenarios" && pwd)
lancer() {
  if [[ $GRIVON == *.js ]]; then node --no-experimental-fetch "$GRIVON" "$@"; else "$GRIVON" "$@"; fi
}
echecs=0
for scenario in "$DOSSIER"/*.gvn; do
  attendu="${scenario%.gvn}.attendu"
  obtenu=$(lancer analyser "$scenario" 2>/dev/null; echo "code de sortie : $?") || true
  if ! diff -u "$attendu" <(printf '%s\n' "$obtenu"); then
    echo "Différence pour $(basename "$scenario")" >&2
    echecs=$((echecs + 1))
  fi
done
# A file that cannot be read, or that is not UTF-8, stops with status 2 and a message naming it.
TEMPORAIRE=$(mktemp -d)
trap 'rm -rf "$TEMPORAIRE"' EXIT
printf 'Le salon est un lieu.\nLa cl\xe9 est ici.\n' >"$TEMPORAIRE/latin1.gvn"
# A NUL character (a UTF-16 file without its mark has one in every other byte) is refused the same way;
# both messages give the line.
printf 'Le salon est un lieu.\nLa cl\0 est ici.\n' >"$TEMPORAIRE/nul.gvn"
printf 'L\0e\0 \0s\0a\0l\0o\0n\0\n\0' >"$TEMPORAIRE/utf16.gvn"
declare -A LIGNE=([latin1.gvn]="ligne 2" [nul.gvn]="ligne 2" [utf16.gvn]="ligne 1")
for fichier in "$TEMPORAIRE/absent.gvn" "$TEMPORAIRE/latin1.gvn" "$TEMPORAIRE/nul.gvn" "$TEMPORAIRE/utf16.gvn"; do
  code=0
  message=$(lancer analyser "$fichier" 2>&1 >/dev/null) || code=$?
  ligne=${LIGNE[$(basename "$fichier")]:-}
  if [[ $code -ne 2 || $message != *"$(basename "$fichier")"* || $message != *"$ligne"* ]]; then
    echo "$(basename "$fichier") : code $code, message « $message »" >&2
    echecs=$((echecs + 1))
  fi
done
# A result that cannot be written (full disk, closed output) is a failure, said in French on the standard
# error; a game whose reader went away stops. Natively only: Node has its own idea of a closed stream.
if [[ $GRIVON != *.js ]]; then
  scenario=$(ls "$DOSSIER"/*.gvn | head -n 1)
  for redirection in full fermee; do
    code=0
    if [[ $redirection == full ]]; then
      message=$(lancer analyser --json "$scenario" 2>&1 >/dev/full) || code=$?
    else
      message=$(lancer analyser --json "$scenario" 2>&1 >&-) || code=$?
    fi
    if [[ $code -eq 0 || $message != *"impossible d’écrire sur la sortie standard"* ]]; then
      echo "sortie $redirection : code $code, message « $message »" >&2
      echecs=$((echecs + 1))
    fi
  done
  printf 'Le salon est un lieu.\n' >"$TEMPORAIRE/salon.gvn"
  code=0
  message=$(yes regarder | head -n 200000 | lancer jouer "$TEMPORAIRE/salon.gvn" 2>&1 >&-) || code=$?
  if [[ $code -eq 0 || $message != *"impossible d’écrire sur la sortie standard"* ]]; then
    echo "jouer, sortie fermée : code $code, message « $message »" >&2
    echecs=$((echecs + 1))
  fi
fi
exit "$echecs"
