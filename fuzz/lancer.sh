#!/usr/bin/env bash
# Runs a fuzz target for a given time: builds it with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz, seeds its corpus with the shipped scenarios and the
# regression inputs, and stops at the first finding (kept in build/fuzz/trouvailles/).
set -euo pipefail

usage() {
  cat <<'AIDE'
Usage : fuzz/lancer.sh [--help] [DUREE_EN_SECONDES] [CIBLE]

Construit et lance une cible de fuzzing pendant la durée donnée (300 secondes par défaut).
Cibles : compilation (par défaut) : un texte quelconque compilé comme scénario ;
         commandes : des lignes quelconques jouées comme commandes dans fuzz/parties/manoir.gvn ;
         partie : un texte compilé comme scénario puis joué quelques tours (commandes après « %% »).
Une entrée qui fait échouer la cible est copiée dans build/fuzz/trouvailles/ ; le code de
sortie est alors non nul. Ajoutez-la à fuzz/regressions/ une fois le défaut corrigé.
AIDE
}

case "${1:-}" in -h | --help) usage; exit 0 ;; esac
DUREE=${1:-300}
CIBLE=${2:-compilation}
case "$CIBLE" in
  compilation) DICTIONNAIRE=scenario ;;
  commandes) DICTIONNAIRE=commandes ;;
  partie) DICTIONNAIRE=scenario ;;
  *) echo "Cible inconnue : $CIBLE (voir --help)." >&2; exit 2 ;;
esac

RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CONSTRUCTION="$RACINE/build/fuzz"
CORPUS="$CONSTRUCTION/corpus-$CIBLE"
TROUVAILLES="$CONSTRUCTION/trouvailles"

echo "==> Construction de fuzz-$CIBLE (clang, sanitizers)"
cmake -S "$RACINE" -B "$CONSTRUCTION" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGRIVON_TESTS=OFF -DGRIVON_FUZZ=ON >/dev/null
cmake --build "$CONSTRUCTION" --target "fuzz-$CIBLE" -- -j2

mkdir -p "$CORPUS" "$TROUVAILLES"
if [ "$CIBLE" = partie ]; then
  find "$RACINE/ressources" "$RACINE/fuzz/regressions" "$RACINE/fuzz/graines-partie" -type f \
    \( -name '*.gvn' -o -name '*.txt' \) -exec cp -n {} "$CORPUS/" \; 2>/dev/null || true
elif [ "$CIBLE" = compilation ]; then
  find "$RACINE/ressources" "$RACINE/fuzz/regressions" -type f \( -name '*.gvn' -o -name '*.txt' \) \
    -exec cp -n {} "$CORPUS/" \; 2>/dev/null || true
else
  find "$RACINE/ressources" "$RACINE/fuzz/parties" -type f \( -name '*.sol' -o -name '*.txt' \) \
    -exec cp -n {} "$CORPUS/" \; 2>/dev/null || true
fi

echo "==> fuzz-$CIBLE pendant $DUREE s"
"$CONSTRUCTION/fuzz/fuzz-$CIBLE" "$CORPUS" -max_total_time="$DUREE" -max_len=8192 -timeout=10 \
  -rss_limit_mb=2048 -dict="$RACINE/fuzz/dictionnaire/$DICTIONNAIRE.dict" -artifact_prefix="$TROUVAILLES/" -print_final_stats=1
