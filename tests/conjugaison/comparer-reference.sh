#!/usr/bin/env bash
# Conjugates the common verbs of verbes-courants.txt with Grivon (the driver given, native or a .js run by
# Node) and with Debian's french-conjugator, in every simple tense of the [v …] tags (third persons) and
# the past participle in its four agreements. Fails when fewer than 99 % of the forms are identical, or
# when a difference is not listed with its reason in ecarts-acceptes.txt (or a listed one is gone).
# Exit status 77 (skipped) when french-conjugator is not installed.
set -euo pipefail
PILOTE=$1
if ! command -v french-conjugator >/dev/null 2>&1; then
  echo "french-conjugator absent (paquet verbiste) : comparaison sautée."
  exit 77
fi
DOSSIER=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SEUIL=99
lancer() {
  if [[ $PILOTE == *.js ]]; then node --no-experimental-fetch "$PILOTE" "$@"; else "$PILOTE" "$@"; fi
}
TEMPORAIRE=$(mktemp -d)
trap 'rm -rf "$TEMPORAIRE"' EXIT
VERBES=$DOSSIER/verbes-courants.txt

lancer <"$VERBES" | sort >"$TEMPORAIRE/grivon.tsv"

# The reference prints, for each verb, its infinitive and then one section a tense, one form a line
# (variants separated by ", "; nothing where the form does not exist), and a line "-" after the verb.
french-conjugator --mode=infinitive,indicative,conditional,subjunctive,participle \
  --tense=present,imperfect,future,past <"$VERBES" | awk -v OFS='\t' '
  /^- / {
    section = substr($0, 3); sub(/:$/, "", section); ligne = 0
    code = ""
    if (section == "indicative present") code = "ipr"
    else if (section == "indicative imperfect") code = "iimp"
    else if (section == "indicative past") code = "ipas"
    else if (section == "indicative future") code = "ifus"
    else if (section == "conditional present") code = "cpr"
    else if (section == "subjunctive present") code = "spr"
    else if (section == "subjunctive imperfect") code = "simp"
    else if (section == "participle past") code = "pp"
    next
  }
  /^-$/ { next }
  {
    ligne++
    # "asseoir, assoir": the verb is the first spelling, the one of the list.
    if (section == "infinitive present") { verbe = $0; sub(/, .*/, "", verbe); next }
    if (code == "" || $0 == "") next
    if (code == "pp") {
      split("ms mp fs fp", accords, " ")
      if (ligne <= 4) print verbe, code, accords[ligne], $0
    } else if (ligne == 3) print verbe, code, "3ps", $0
    else if (ligne == 6) print verbe, code, "3pp", $0
  }' | sort >"$TEMPORAIRE/reference.tsv"

# Forms the reference gives, compared with Grivon's: identical when Grivon's is one of its variants.
awk -F'\t' -v OFS='\t' '
  FNR == NR { grivon[$1 FS $2 FS $3] = $4; next }
  {
    cle = $1 FS $2 FS $3
    total++
    n = split($4, variantes, /, /)
    pareil = 0
    for (i = 1; i <= n; i++) if (variantes[i] == grivon[cle]) pareil = 1
    if (pareil) identiques++
    else print $1, $2, $3, grivon[cle], $4
  }
  END { printf "%d %d\n", identiques, total > "/dev/stderr" }' \
  "$TEMPORAIRE/grivon.tsv" "$TEMPORAIRE/reference.tsv" 2>"$TEMPORAIRE/compte" | sort >"$TEMPORAIRE/ecarts.tsv"

read -r identiques total <"$TEMPORAIRE/compte"
if ((total == 0)); then
  echo "La référence n’a donné aucune forme." >&2
  exit 1
fi
# Accepted differences: verb, tense, person and Grivon's form, tab-separated, then the reason.
grep -v '^#' "$DOSSIER/ecarts-acceptes.txt" | grep -v '^$' | cut -f1-4 | sort >"$TEMPORAIRE/acceptes.tsv" || true
cut -f1-4 "$TEMPORAIRE/ecarts.tsv" >"$TEMPORAIRE/ecarts-cles.tsv"
statut=0
nouveaux=$(comm -23 "$TEMPORAIRE/ecarts-cles.tsv" "$TEMPORAIRE/acceptes.tsv")
if [[ -n $nouveaux ]]; then
  echo "Formes qui diffèrent de la référence sans raison donnée (verbe, temps, personne, Grivon, référence) :" >&2
  grep -F -f <(printf '%s\n' "$nouveaux") "$TEMPORAIRE/ecarts.tsv" >&2
  statut=1
fi
perimes=$(comm -13 "$TEMPORAIRE/ecarts-cles.tsv" "$TEMPORAIRE/acceptes.tsv")
if [[ -n $perimes ]]; then
  echo "Écarts acceptés qui n’existent plus (à retirer de ecarts-acceptes.txt) :" >&2
  printf '%s\n' "$perimes" >&2
  statut=1
fi
pourmille=$((identiques * 1000 / total))
echo "Accord avec la référence : $identiques formes identiques sur $total ($((pourmille / 10)),$((pourmille % 10)) %), $(wc -l <"$TEMPORAIRE/ecarts.tsv") écarts."
if ((identiques * 100 < total * SEUIL)); then
  echo "Moins de $SEUIL % de formes identiques." >&2
  statut=1
fi
exit "$statut"
