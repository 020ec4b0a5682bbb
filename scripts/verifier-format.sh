#!/usr/bin/env bash
# Vérifie que chaque fichier C++ suivi par git est mis en forme selon .clang-format ; donne la liste
# de ceux qui ne le sont pas. Pour les remettre en forme : scripts/verifier-format.sh --corriger
set -euo pipefail
RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$RACINE"
case "${1:-}" in
  -h | --help)
    echo "Usage : scripts/verifier-format.sh [--corriger]"
    echo "Code de sortie 1 si un fichier C++ n'est pas mis en forme (sans --corriger)."
    exit 0 ;;
  --corriger) CORRIGER=1 ;;
  "") CORRIGER=0 ;;
  *) echo "Option inconnue : $1" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null || { echo "clang-format est absent (scripts/installer.sh l'installe)." >&2; exit 2; }
# Les tables générées (outils/) gardent la forme que leur générateur leur donne.
mapfile -d '' fichiers < <(git ls-files -z -- '*.cpp' '*.hpp' ':!:src/commun/TableCasseEcma.cpp')
if ((CORRIGER)); then
  clang-format -i "${fichiers[@]}"
  exit 0
fi
# Un seul passage : clang-format signale chaque écart par un avertissement qui nomme son fichier.
rapport=$(clang-format --dry-run "${fichiers[@]}" 2>&1 || true)
mapfile -t fautifs < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error)' <<<"$rapport" | cut -d: -f1 | sort -u)
for fichier in "${fautifs[@]}"; do
  echo "pas mis en forme : $fichier" >&2
done
echo "${#fichiers[@]} fichiers C++, ${#fautifs[@]} pas mis en forme"
((${#fautifs[@]} == 0))
