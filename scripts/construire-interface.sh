#!/usr/bin/env bash
# Construit ce que sert l'atelier web : le moteur en WebAssembly (build/wasm, module grivon-moteur),
# les paquets npm de l'interface (npm ci, seulement s'ils ont changé) et l'interface (interface/dist).
# Suppose les dépendances installées (scripts/installer.sh) et PCRE2 pour WebAssembly construit
# (scripts/pcre2-wasm.sh).
set -euo pipefail

case "${1:-}" in
  -h | --help)
    echo "Utilisation : scripts/construire-interface.sh [--help]"
    echo "Construit le moteur WebAssembly (build/wasm) puis l'interface (interface/dist)."
    exit 0
    ;;
  "") ;;
  *) echo "Option inconnue : $1" >&2; exit 2 ;;
esac

RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$RACINE"
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
mkdir -p build

echo "==> Moteur WebAssembly de la page (build/wasm, cible grivon-moteur)"
if [[ ! -f build/wasm/CMakeCache.txt ]]; then
  emcmake cmake -S . -B build/wasm -G Ninja -DGRIVON_TESTS=OFF >build/configuration-wasm.log 2>&1 \
    || { cat build/configuration-wasm.log >&2; exit 1; }
fi
cmake --build build/wasm --target grivon-moteur -j 2

echo "==> Paquets npm de l'interface"
if [[ ! -f interface/node_modules/.package-lock.json \
  || interface/package-lock.json -nt interface/node_modules/.package-lock.json ]]; then
  (cd interface && npm ci --no-audit --no-fund)
else
  echo "Paquets npm : à jour."
fi

# ESLint has packages of its own (it needs TypeScript 5's JavaScript API, which the interface's native
# TypeScript 7 does not have).
if [[ ! -f interface/outils-lint/node_modules/.package-lock.json \
  || interface/outils-lint/package-lock.json -nt interface/outils-lint/node_modules/.package-lock.json ]]; then
  (cd interface/outils-lint && npm ci --no-audit --no-fund)
fi

echo "==> Interface (interface/dist)"
(cd interface && node scripts/construire.mjs --moteur "$RACINE/build/wasm/web")
