#!/usr/bin/env bash
# La commande de test de Grivon : installe les dépendances, construit PCRE2 pour
# WebAssembly, le moteur WebAssembly et l'interface, le projet natif (build/natif) et
# WebAssembly (build/wasm), puis lance tous les tests des deux constructions avec CTest
# (les tests de l'atelier dans Chromium font partie des tests natifs).
set -euo pipefail

usage() {
  cat <<'AIDE'
Usage : scripts/tester.sh [--help] [--natif | --wasm | --sanitize]

Sans option : installation, construction native et WebAssembly, puis tous les tests
(dont ceux de l'atelier dans Chromium, avec la construction native), puis les tests
unitaires et les transcriptions des jeux livrés sous les sanitizers (build/sanitize).
  --natif     seulement la construction native et ses tests (le moteur WebAssembly de la
              page et l'interface sont construits aussi : la construction native les sert)
  --wasm      seulement la construction WebAssembly et ses tests
  --sanitize  seulement la construction sous sanitizers et ses tests
Le code de sortie est non nul si une construction ou un test échoue.
AIDE
}

NATIF=1
WASM=1
SANITIZE=1
for arg in "$@"; do
  case "$arg" in
    -h | --help) usage; exit 0 ;;
    --natif) WASM=0; SANITIZE=0 ;;
    --wasm) NATIF=0; SANITIZE=0 ;;
    --sanitize) NATIF=0; WASM=0 ;;
    *) echo "Option inconnue : $arg" >&2; usage >&2; exit 2 ;;
  esac
done
if ((NATIF + WASM + SANITIZE == 0)); then
  echo "--natif, --wasm et --sanitize s'excluent." >&2
  exit 2
fi

RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$RACINE"
# Emscripten, avec le Node de Debian, a besoin de trouver ses modules (acorn…).
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
export CTEST_OUTPUT_ON_FAILURE=1
TACHES=2
DEBUT=$SECONDS
mkdir -p build

# Le cache de compilation, s'il est là, rend une reconstruction propre presque gratuite.
LANCEUR=()
if command -v ccache >/dev/null; then
  LANCEUR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Chemins relatifs à la racine : deux copies du dépôt partagent le même cache.
  export CCACHE_BASEDIR="$RACINE" CCACHE_NOHASHDIR=1
fi

etape() { echo "==> $*"; }
duree() { echo "    ($((SECONDS - $1)) s)"; }

etape "Installation des dépendances"
t=$SECONDS
scripts/installer.sh
duree "$t"

if ((NATIF || WASM)); then
  etape "PCRE2 pour WebAssembly (build/pcre2-wasm)"
  t=$SECONDS
  scripts/pcre2-wasm.sh
  duree "$t"
fi

# La construction native range l'interface dans sa table de ressources, et l'interface embarque le
# moteur construit en WebAssembly : le moteur de la page et l'interface passent d'abord.
if ((WASM)); then
  etape "Configuration WebAssembly (build/wasm)"
  emcmake cmake -S . -B build/wasm -G Ninja -DGRIVON_TESTS=ON >build/configuration-wasm.log 2>&1 \
    || { cat build/configuration-wasm.log >&2; exit 1; }
fi
if ((NATIF)); then
  etape "Moteur WebAssembly et interface"
  t=$SECONDS
  scripts/construire-interface.sh
  duree "$t"
fi

if ((NATIF)); then
  etape "Construction native (build/natif)"
  t=$SECONDS
  cmake -S . -B build/natif -G Ninja -DGRIVON_TESTS=ON "${LANCEUR[@]}" >build/configuration-natif.log 2>&1 \
    || { cat build/configuration-natif.log >&2; exit 1; }
  cmake --build build/natif -j "$TACHES"
  duree "$t"
fi

if ((WASM)); then
  etape "Construction WebAssembly (build/wasm)"
  t=$SECONDS
  cmake --build build/wasm -j "$TACHES"
  duree "$t"
fi

# Sous les sanitizers, seulement ce qui exerce le moteur : les tests unitaires, le pilote des
# expressions régulières et la commande grivon qui rejoue les jeux livrés ; et le serveur de grivon
# servir, qui lit des requêtes venues d’ailleurs (plages, en-têtes).
if ((SANITIZE)); then
  etape "Construction sous sanitizers (build/sanitize)"
  t=$SECONDS
  cmake -S . -B build/sanitize -G Ninja -DGRIVON_TESTS=ON -DGRIVON_SANITIZE=ON "${LANCEUR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    >build/configuration-sanitize.log 2>&1 || { cat build/configuration-sanitize.log >&2; exit 1; }
  cmake --build build/sanitize -j "$TACHES" --target grivon_tests grivon_tests_coquille grivon
  duree "$t"
fi

# Les séries de tests passent même si la première échoue ; le bilan les additionne.
REUSSIS=0
ECHOUES=0
STATUT=0
lancer_tests() {
  local nom=$1 dossier=$2 journal
  journal="build/ctest-$nom.log"
  etape "Tests $nom ($dossier)"
  local t=$SECONDS code=0
  ctest --test-dir "$dossier" --output-on-failure -j "$TACHES" "${@:3}" 2>&1 | tee "$journal" || code=$?
  duree "$t"
  local ligne total echoues
  ligne=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$journal" | tail -n 1 || true)
  if [[ -z "$ligne" ]]; then
    echo "Aucun test exécuté dans $dossier." >&2
    STATUT=1
    return
  fi
  echoues=$(sed -E 's/^.* passed, ([0-9]+) tests? failed.*$/\1/' <<<"$ligne")
  total=$(sed -E 's/^.* out of ([0-9]+).*$/\1/' <<<"$ligne")
  REUSSIS=$((REUSSIS + total - echoues))
  ECHOUES=$((ECHOUES + echoues))
  if ((code != 0 || echoues != 0)); then
    STATUT=1
  fi
}

if ((NATIF)); then lancer_tests natifs build/natif; fi
if ((WASM)); then lancer_tests WebAssembly build/wasm; fi
if ((SANITIZE)); then lancer_tests sanitizers build/sanitize -R '^(grivon_tests|grivon_tests_coquille|transcriptions|partie_attendue)$'; fi

etape "Bilan en $((SECONDS - DEBUT)) s"
echo "Bilan: $REUSSIS passed, $ECHOUES failed"
exit "$STATUT"
