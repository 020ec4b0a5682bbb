#!/usr/bin/env bash
# Checks the scenarios shipped in ressources/ with the given grivon (native, or a .js run by Node):
# every scenario (except the base command library) compiles without error, and every game that has a
# solution beside it (NOM.sol next to NOM.gvn) is replayed with --graine 1 up to its end. A replay fails
# when its transcript shows an error text of the engine, or when the game has not ended exactly with the
# last command of the solution: one more command, added after the solution, must be the only one that
# meets the end of the game.
set -euo pipefail
GRIVON=$1
RESSOURCES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../ressources" && pwd)
lancer() {
  if [[ $GRIVON == *.js ]]; then node --no-experimental-fetch "$GRIVON" "$@"; else "$GRIVON" "$@"; fi
}
TEMPORAIRE=$(mktemp -d)
trap 'rm -rf "$TEMPORAIRE"' EXIT
FIN="Le jeu est terminé."
# Texts that the engine shows in place of what it could not produce. Error texts between {+[ and ]+}
# reach the terminal as [ … ]: a game text never shows square brackets, which are tags.
ERREURS=(
  "[" "?!?" "!?!" "???" "(propriété « " "(compteur « " "(forme pas prise en charge" "pas encore pris en charge"
  "Je n’ai pas trouvé" "Désolé, je n’ai pas compris" "Erreur:" "Aïe:" "est null)" "(Je ne sais pas où je suis)"
)
echecs=0
nbScenarios=0
nbParties=0
while IFS= read -r -d '' scenario; do
  nom=${scenario#"$RESSOURCES"/}
  nbScenarios=$((nbScenarios + 1))
  code=0
  messages=$(lancer analyser "$scenario" 2>&1) || code=$?
  if [[ $code -ne 0 ]]; then
    printf '%s : la compilation signale des erreurs (code %s) :\n%s\n' "$nom" "$code" "$messages" >&2
    echecs=$((echecs + 1))
  fi
  solution="${scenario%.gvn}.sol"
  [[ -f $solution ]] || continue
  nbParties=$((nbParties + 1))
  # The solution, then one more command that must find the game over.
  rejeu="$TEMPORAIRE/rejeu.sol"
  { cat "$solution"; [[ -z $(tail -c 1 "$solution") ]] || echo; echo "regarder"; } >"$rejeu"
  code=0
  transcription=$(lancer jouer --graine 1 --solution "$rejeu" "$scenario" 2>/dev/null) || code=$?
  probleme=""
  [[ $code -eq 0 ]] || probleme+="code de sortie $code ; "
  for erreur in "${ERREURS[@]}"; do
    if [[ $transcription == *"$erreur"* ]]; then
      ligne=$(grep -F -m 1 -- "$erreur" <<<"$transcription" || true)
      probleme+="texte d’erreur « $erreur » : $ligne ; "
    fi
  done
  fins=$(grep -c -F -- "$FIN" <<<"$transcription" || true)
  if [[ $fins -eq 0 ]]; then
    probleme+="la partie ne se termine pas ; "
  elif [[ $fins -gt 1 ]]; then
    probleme+="la partie se termine avant la dernière commande de la solution ; "
  fi
  if [[ -n $probleme ]]; then
    printf '%s : %s\n' "$nom" "$probleme" >&2
    echecs=$((echecs + 1))
  fi
done < <(find "$RESSOURCES" -name '*.gvn' ! -name 'commandes.gvn' -print0 | sort -z)
if [[ $nbParties -eq 0 ]]; then
  echo "Aucune partie avec solution dans $RESSOURCES" >&2
  echecs=$((echecs + 1))
fi
echo "$nbScenarios scénarios compilés, $nbParties parties rejouées, $echecs échec(s)."
exit "$echecs"
