#!/usr/bin/env bash
# Plays the games of tests/cli/parties with the given grivon (native, or a .js run by Node), once by
# replaying each solution with --solution and once with the same commands on the standard input, both
# with the same seed, and compares both transcripts with the expected one; then checks the exit statuses of a scenario where
# nothing compiles (1) and of unreadable files or wrong calls (2).
set -euo pipefail
GRIVON=$1
DOSSIER=$(cd "$(dirname "${BASH_SOURCE[0]}")/parties" && pwd)
lancer() {
  if [[ $GRIVON == *.js ]]; then node --no-experimental-fetch "$GRIVON" "$@"; else "$GRIVON" "$@"; fi
}
echecs=0
comparer() {
  local attendu=$1 obtenu=$2 nom=$3
  if ! diff -u "$attendu" <(printf '%s\n' "$obtenu"); then
    echo "Différence pour $nom" >&2
    echecs=$((echecs + 1))
  fi
}
for scenario in "$DOSSIER"/*.gvn; do
  base="${scenario%.gvn}"
  obtenu=$(lancer jouer --graine 7 --solution "$base.sol" "$scenario" 2>/dev/null; echo "code de sortie : $?") || true
  comparer "$base.attendu" "$obtenu" "$(basename "$scenario") --solution"
  obtenu=$(lancer jouer --graine 7 "$scenario" <"$base.sol" 2>/dev/null; echo "code de sortie : $?") || true
  comparer "$base.attendu" "$obtenu" "$(basename "$scenario") < $(basename "$base.sol")"
done

TEMPORAIRE=$(mktemp -d)
trap 'rm -rf "$TEMPORAIRE"' EXIT
statut() {
  local attendu=$1
  shift
  local code=0
  lancer "$@" </dev/null >/dev/null 2>&1 || code=$?
  if [[ $code -ne $attendu ]]; then
    echo "grivon $* : code $code au lieu de $attendu" >&2
    echecs=$((echecs + 1))
  fi
}
printf 'Rien de tout cela ne se compile\n' >"$TEMPORAIRE/incompris.gvn"
printf 'Le salon est un lieu.\nLa cl\xe9 est ici.\n' >"$TEMPORAIRE/latin1.gvn"
statut 1 jouer "$TEMPORAIRE/incompris.gvn"
statut 2 jouer "$TEMPORAIRE/absent.gvn"
statut 2 jouer "$TEMPORAIRE/latin1.gvn"
statut 2 jouer --solution "$TEMPORAIRE/absent.sol" "$DOSSIER/cabane.gvn"
statut 2 jouer --graine douze "$DOSSIER/cabane.gvn"
statut 2 jouer
statut 0 jouer --help

# The engine's console never reaches a game's terminal, where the standard error shows among the answers;
# --verbeux is there to read it.
printf 'Le salon est un lieu.\naprès regarder:\n  si le dragon est rouge, dire "Un dragon.".\n' >"$TEMPORAIRE/dragon.gvn"
console=$(echo regarder | lancer jouer "$TEMPORAIRE/dragon.gvn" 2>&1 >/dev/null) || true
if [[ -n $console ]]; then
  echo "jouer sans --verbeux écrit sur la sortie d’erreur : « $console »" >&2
  echecs=$((echecs + 1))
fi
console=$(echo regarder | lancer jouer --verbeux "$TEMPORAIRE/dragon.gvn" 2>&1 >/dev/null) || true
if [[ $console != *"dragon"* ]]; then
  echo "jouer --verbeux ne dit pas que le dragon est introuvable" >&2
  echecs=$((echecs + 1))
fi
exit "$echecs"
