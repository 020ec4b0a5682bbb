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
# Nothing a scenario, a solution or a compilation message holds drives the terminal: no control
# character reaches either stream raw, and a "<" typed does not swallow the answers after it.
printf 'Le salon est un lieu.\nSa description est "Un salon&#27;c &#x9b;31m\x1b(0titre\x07.".\nRien de \x1b(Bcela.\n' \
  >"$TEMPORAIRE/controles.gvn"
printf 'regarder\nregarder <b\nx \x1b(B\xc2\x9b\n' >"$TEMPORAIRE/controles.sol"
sortie=$(lancer jouer --solution "$TEMPORAIRE/controles.sol" "$TEMPORAIRE/controles.gvn" 2>&1) || true
if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]\|\xc2[\x80-\x9f]' <<<"$sortie"; then
  echo "jouer laisse passer un caractère de contrôle : $(cat -v <<<"$sortie")" >&2
  echecs=$((echecs + 1))
fi
if [[ $(grep -c 'Un salon\^\[c \\u009b31m\^\[(0titre\^G\.' <<<"$sortie") -ne 2 || $sortie != *'00003 : Rien de ^[(Bcela'* ||
  $sortie != *$'> regarder <b\nJe ne comprends pas'* ]]; then
  echo "jouer ne montre pas les descriptions, le message et l’écho « <b » suivi de sa réponse : $(cat -v <<<"$sortie")" >&2
  echecs=$((echecs + 1))
fi
sortie=$(lancer analyser "$TEMPORAIRE/controles.gvn" 2>&1) || true
if [[ $sortie != '00003 : Rien de ^[(Bcela' ]]; then
  echo "analyser écrit un caractère de contrôle brut : $(cat -v <<<"$sortie")" >&2
  echecs=$((echecs + 1))
fi

# A line too long to be a command is read to its end, refused with a message, and the game goes on.
sortie=$( (head -c 20000 /dev/zero | tr '\0' 'x'; printf '\nregarder\n') | lancer jouer "$DOSSIER/cabane.gvn" 2>&1) || true
if [[ $sortie != *"La ligne tapée dépasse 10"*"000 caractères"* || $(grep -c 'Une cabane en bois' <<<"$sortie") -ne 2 ]]; then
  echo "jouer ne refuse pas une ligne de 20 000 caractères ou s’arrête : ${sortie:0:300}" >&2
  echecs=$((echecs + 1))
fi

# A result that cannot be written is a failure (2), whichever stream and whatever the command found.
if [[ $GRIVON != *.js && -w /dev/full ]]; then
  plein() {
    local attendu=$1 flux=$2
    shift 2
    local code=0
    if [[ $flux == 1 ]]; then lancer "$@" </dev/null >/dev/full 2>/dev/null || code=$?; else
      lancer "$@" </dev/null 2>/dev/full >/dev/null || code=$?; fi
    if [[ $code -ne $attendu ]]; then
      echo "grivon $* vers /dev/full (sortie $flux) : code $code au lieu de $attendu" >&2
      echecs=$((echecs + 1))
    fi
  }
  plein 2 1 analyser "$TEMPORAIRE/controles.gvn"
  plein 2 1 analyser --help
  plein 2 2 jouer "$TEMPORAIRE/controles.gvn"
  plein 2 1 jouer --solution "$DOSSIER/cabane.sol" "$DOSSIER/cabane.gvn"
  plein 2 1 --version
  plein 2 2 jouer --graine douze "$DOSSIER/cabane.gvn"
fi
exit "$echecs"
