#!/usr/bin/env bash
# Compiles every scenario of tests/cli/scenarios with the given grivon (native, or a .js run by Node)
# and compares its messages and exit status with the expected ones: both builds must print exactly
# the same thing.
set -euo pipefail
GRIVON=$1
DOSSIER=$(cd "$(dirname "${BASH_SOURCE[0]}")/scenarios" && pwd)
lancer() {
  if [[ $GRIVON == *.js ]]; then node --no-experimental-fetch "$GRIVON" "$@"; else "$GRIVON" "$@"; fi
}
echecs=0
for scenario in "$DOSSIER"/*.gvn; do
  attendu="${scenario%.gvn}.attendu"
  obtenu=$(lancer analyser "$scenario" 2>/dev/null; echo "code de sortie : $?") || true
  if ! diff -u "$attendu" <(printf '%s\n' "$obtenu"); then
    echo "Différence pour $(basename "$scenario")" >&2
    echecs=$((echecs + 1))
  fi
done
exit "$echecs"
