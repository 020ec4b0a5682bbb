#!/usr/bin/env bash
# La commande de lancement de Grivon : installe les dépendances, construit la commande
# grivon (build/natif) et analyse un scénario.
set -euo pipefail

usage() {
  cat <<'AIDE'
Usage : scripts/lancer.sh [--help] [FICHIER.gvn]

Construit grivon puis lance « grivon analyser FICHIER.gvn ».
Sans fichier : ressources/modeles/nouveau.gvn s'il existe,
sinon l'exemple ressources/exemples/demo.gvn.
Le code de sortie est celui de grivon (1 si le scénario contient des erreurs).
AIDE
}

FICHIER=""
for arg in "$@"; do
  case "$arg" in
    -h | --help) usage; exit 0 ;;
    -*) echo "Option inconnue : $arg" >&2; usage >&2; exit 2 ;;
    *)
      if [[ -n "$FICHIER" ]]; then
        echo "Un seul fichier à la fois." >&2
        exit 2
      fi
      FICHIER=$arg
      ;;
  esac
done

RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ -z "$FICHIER" ]]; then
  if [[ -f "$RACINE/ressources/modeles/nouveau.gvn" ]]; then
    FICHIER="$RACINE/ressources/modeles/nouveau.gvn"
  else
    FICHIER="$RACINE/ressources/exemples/demo.gvn"
  fi
fi
if [[ ! -f "$FICHIER" ]]; then
  echo "Fichier introuvable : $FICHIER" >&2
  exit 2
fi

echo "==> Installation des dépendances"
"$RACINE/scripts/installer.sh"

echo "==> Construction de grivon (build/natif)"
if [[ ! -f "$RACINE/build/natif/CMakeCache.txt" ]]; then
  # Les tests ne sont pas nécessaires pour lancer ; scripts/tester.sh les active.
  cmake -S "$RACINE" -B "$RACINE/build/natif" -G Ninja -DGRIVON_TESTS=OFF >/dev/null
fi
cmake --build "$RACINE/build/natif" --target grivon -j 2

echo "==> grivon analyser $FICHIER"
exec "$RACINE/build/natif/grivon" analyser "$FICHIER"
