#!/usr/bin/env bash
# Golden transcripts: every shipped game and tutorial that has a solution beside it (NOM.sol next to
# NOM.gvn in ressources/) is replayed by the given grivon (native, or a .js run by Node) with a fixed
# seed, and its whole transcript must equal tests/cli/transcriptions/NOM.attendu, byte for byte. Any
# change of what a player reads in a shipped game shows here as a diff.
# After an intended change, write the transcripts anew and review the diff before committing:
#   GRIVON_TRANSCRIPTIONS=ecrire bash tests/cli/transcriptions.sh build/natif/grivon
set -euo pipefail
GRIVON=$1
RESSOURCES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../ressources" && pwd)
ATTENDUS=$(cd "$(dirname "${BASH_SOURCE[0]}")/transcriptions" && pwd)
lancer() {
  if [[ $GRIVON == *.js ]]; then node --no-experimental-fetch "$GRIVON" "$@"; else "$GRIVON" "$@"; fi
}
echecs=0
nombre=0
while IFS= read -r -d '' solution; do
  scenario="${solution%.sol}.gvn"
  [[ -f $scenario ]] || continue
  nom=$(basename "${solution%.sol}")
  nombre=$((nombre + 1))
  obtenu=$(lancer jouer --graine 7 --solution "$solution" "$scenario" 2>/dev/null; echo "code de sortie : $?") || true
  if [[ ${GRIVON_TRANSCRIPTIONS:-} == ecrire ]]; then
    printf '%s\n' "$obtenu" >"$ATTENDUS/$nom.attendu"
    continue
  fi
  if [[ ! -f $ATTENDUS/$nom.attendu ]]; then
    echo "$nom : pas de transcription attendue (GRIVON_TRANSCRIPTIONS=ecrire pour l’écrire)" >&2
    echecs=$((echecs + 1))
  elif ! diff -u "$ATTENDUS/$nom.attendu" <(printf '%s\n' "$obtenu"); then
    echo "$nom : la transcription diffère de la transcription attendue" >&2
    echecs=$((echecs + 1))
  fi
done < <(find "$RESSOURCES" -name '*.sol' -print0 | sort -z)
if [[ $nombre -eq 0 ]]; then
  echo "aucune partie avec solution dans ressources/" >&2
  exit 1
fi
echo "$nombre transcriptions comparées, $echecs différence(s)"
exit "$echecs"
