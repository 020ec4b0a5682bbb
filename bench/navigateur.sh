#!/usr/bin/env bash
# Les mesures de vitesse de l'atelier web : lance interface/scripts/mesurer.mjs, qui mesure la page
# dans Chromium sans fenêtre, servie par « grivon servir ». Les options sont passées au script.
set -euo pipefail

usage() {
  cat <<'AIDE'
Usage : bench/navigateur.sh [--help] [--construire] [OPTIONS DU SCRIPT…]

Mesure l'atelier web dans Chromium (éditeur prêt, analyse du modèle et du plus grand jeu,
tour de jeu, octets d'une première visite) par interface/scripts/mesurer.mjs, contre
« grivon servir » (build/natif/grivon, ou la variable GRIVON). Les autres options sont
passées au script : voir ci-dessous.

  --construire   reconstruit d'abord le moteur WebAssembly et l'interface
                 (scripts/construire-interface.sh) puis grivon (build/natif), qui
                 embarque l'interface construite

Code de sortie : celui du script (0 cibles atteintes, 1 cible manquée, 2 appel incorrect ou
lancement impossible) ; 2 aussi s'il manque de quoi mesurer.

AIDE
}

# A GRIVON or CHROMIUM given relative to the caller's folder still points at the same file after the cd.
for variable in GRIVON CHROMIUM; do
  if [[ -n "${!variable:-}" && "${!variable}" != /* ]]; then
    export "$variable=$PWD/${!variable}"
  fi
done
RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$RACINE"

CONSTRUIRE=0
ARGUMENTS=()
AVEC_ADRESSE=0
for argument in "$@"; do
  case "$argument" in
    -h | --help)
      usage
      exec node interface/scripts/mesurer.mjs --help ;;
    --construire) CONSTRUIRE=1 ;;
    *)
      [[ "$argument" == "--adresse" ]] && AVEC_ADRESSE=1
      ARGUMENTS+=("$argument") ;;
  esac
done

echouer() { echo "Échec : $*" >&2; exit 2; }

command -v node >/dev/null || echouer "node est introuvable."
[[ -d interface/node_modules/playwright-core ]] \
  || echouer "playwright-core manque : lancez « npm ci » dans interface/ (ou scripts/construire-interface.sh)."
CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
[[ -x "$CHROMIUM" ]] \
  || echouer "Chromium est introuvable ($CHROMIUM) : installez le paquet chromium ou donnez CHROMIUM."

if ((CONSTRUIRE)); then
  scripts/construire-interface.sh
  echo "==> Construction de grivon (build/natif)"
  if [[ ! -f build/natif/CMakeCache.txt ]]; then
    cmake -S . -B build/natif -G Ninja -DGRIVON_TESTS=OFF >/dev/null
  fi
  cmake --build build/natif --target grivon -j 2
fi

if ((AVEC_ADRESSE == 0)); then
  GRIVON=${GRIVON:-$RACINE/build/natif/grivon}
  [[ -x "$GRIVON" ]] || echouer "$GRIVON n'existe pas : construisez grivon ou relancez avec --construire."
  # grivon embarque l'interface au moment où il est lié : une interface plus récente n'est pas servie.
  if [[ -f interface/dist/.construit && interface/dist/.construit -nt "$GRIVON" ]]; then
    echo "Attention : interface/dist est plus récente que $GRIVON, qui sert donc une interface plus ancienne" \
      "(--construire, ou cmake --build build/natif --target grivon)." >&2
  fi
  export GRIVON
fi

exec node interface/scripts/mesurer.mjs ${ARGUMENTS[@]+"${ARGUMENTS[@]}"}
