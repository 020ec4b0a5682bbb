#!/usr/bin/env bash
# La commande de lancement de Grivon : installe les dépendances, construit le moteur WebAssembly,
# l'interface et la commande grivon, puis ouvre l'atelier dans sa fenêtre quand un écran est là
# ($DISPLAY ou $WAYLAND_DISPLAY), et sinon le sert à un navigateur (grivon servir).
set -euo pipefail

usage() {
  cat <<'AIDE'
Usage : scripts/lancer.sh [--help] [--port N]

Installe ce qui manque, construit l'atelier (moteur WebAssembly, interface, commande
grivon) puis l'ouvre dans sa fenêtre si un écran est disponible ($DISPLAY ou
$WAYLAND_DISPLAY). Sans écran, lance « grivon servir » : ouvrez dans un navigateur
l'adresse affichée (par défaut http://127.0.0.1:8080/). Ctrl+C arrête le serveur.
  --port N     le port de grivon servir (sans écran)
  --servir     sert l'atelier à un navigateur même quand un écran est disponible
AIDE
}

PORT=8080
SERVIR=0
while (($# > 0)); do
  case "$1" in
    -h | --help) usage; exit 0 ;;
    --servir) SERVIR=1 ;;
    --port)
      if (($# < 2)); then echo "Il manque le numéro de port après --port." >&2; exit 2; fi
      PORT=$2
      shift
      ;;
    *) echo "Option inconnue : $1" >&2; usage >&2; exit 2 ;;
  esac
  shift
done

RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$RACINE"

echo "==> Installation des dépendances"
scripts/installer.sh
echo "==> PCRE2 pour WebAssembly (build/pcre2-wasm)"
scripts/pcre2-wasm.sh
scripts/construire-interface.sh

echo "==> Construction de grivon (build/natif)"
if [[ ! -f build/natif/CMakeCache.txt ]]; then
  # Les tests ne sont pas nécessaires pour lancer ; scripts/tester.sh les active.
  cmake -S . -B build/natif -G Ninja -DGRIVON_TESTS=OFF >/dev/null
fi
cmake --build build/natif --target grivon -j 2

if ((SERVIR == 0)) && [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "==> grivon (fenêtre de l'atelier)"
  exec build/natif/grivon
fi
echo "==> grivon servir --port $PORT"
exec build/natif/grivon servir --port "$PORT"
