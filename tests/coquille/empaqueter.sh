#!/usr/bin/env bash
# The packer on a small tree: hidden names are skipped, a missing folder is reported without failing,
# a second run with nothing changed rewrites nothing (the outputs keep their inode, since every write
# goes through a rename), and a changed file is the only one compressed again.
set -euo pipefail
EMPAQUETER=$1
TEMPORAIRE=$(mktemp -d)
trap 'rm -rf "$TEMPORAIRE"' EXIT
echecs=0
echouer() {
  echo "$*" >&2
  echecs=$((echecs + 1))
}

SOURCE=$TEMPORAIRE/source
mkdir -p "$SOURCE/sous/dossier" "$SOURCE/.git"
echo "<!doctype html>" >"$SOURCE/index.html"
echo "texte" >"$SOURCE/sous/dossier/f.txt"
echo "caché" >"$SOURCE/.cache"
echo "ref" >"$SOURCE/.git/HEAD"
TABLE=$TEMPORAIRE/table.cpp
TRAMES=$TEMPORAIRE/trames.bin
empaqueter() {
  "$EMPAQUETER" --cpp "$TABLE" --donnees "$TRAMES" --niveau 3 / "$SOURCE" /assets/modeles/ "$TEMPORAIRE/absent"
}
identite() { stat -c '%i %Y' "$TABLE" "$TRAMES"; }

sortie=$(empaqueter)
grep -q "absent" <<<"$sortie" || echouer "le dossier absent n’est pas signalé : $sortie"
grep -q '"/index.html"' "$TABLE" || echouer "/index.html manque à la table"
grep -q '"/sous/dossier/f.txt"' "$TABLE" || echouer "/sous/dossier/f.txt manque à la table"
! grep -q '"/\.' "$TABLE" || echouer "un fichier caché est dans la table"
avant=$(identite)

sortie=$(empaqueter)
[[ -z $sortie ]] || echouer "rien n’a changé, mais : $sortie"
[[ $(identite) == "$avant" ]] || echouer "rien n’a changé, mais une sortie a été réécrite"

echo "texte changé" >"$SOURCE/sous/dossier/f.txt"
sortie=$(empaqueter)
grep -q "(recompressés : 1)" <<<"$sortie" || echouer "un seul fichier a changé, mais : $sortie"
[[ $(identite) != "$avant" ]] || echouer "un fichier a changé, mais les sorties sont les mêmes"

rm "$SOURCE/index.html"
empaqueter >/dev/null
! grep -q '"/index.html"' "$TABLE" || echouer "un fichier retiré reste dans la table"

code=0
"$EMPAQUETER" --cpp "$TABLE" / "$SOURCE" >/dev/null 2>&1 || code=$?
[[ $code -eq 2 ]] || echouer "appel incorrect : code $code au lieu de 2"

echo "$echecs échec(s)."
exit "$echecs"
