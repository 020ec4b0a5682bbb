#!/usr/bin/env bash
# grivon servir as a user runs it: the help and the wrong calls, then for Ctrl+C and for SIGTERM a server
# on a free port that prints its address, serves a model byte for byte with its security header, makes a
# second server on the same port fail with exit status 1, and stops with exit status 0.
set -euo pipefail
GRIVON=$1
MODELES=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../ressources/modeles" && pwd)
TEMPORAIRE=$(mktemp -d)
serveur=""
nettoyer() {
  [[ -z $serveur ]] || kill "$serveur" 2>/dev/null || true
  rm -rf "$TEMPORAIRE"
}
trap nettoyer EXIT
echecs=0
echouer() {
  echo "$*" >&2
  echecs=$((echecs + 1))
}

"$GRIVON" --help | grep -q "servir \[--port N\]" || echouer "l’aide générale ne cite pas servir"

# expected status | arguments
appels=("0|--help" "2|--port" "2|--port abc" "2|--port 65536" "2|--port -1" "2|--inconnu" "2|--port 80 81")
for appel in "${appels[@]}"; do
  attendu=${appel%%|*}
  read -ra arguments <<<"${appel#*|}"
  code=0
  "$GRIVON" servir "${arguments[@]}" >/dev/null 2>&1 || code=$?
  [[ $code -eq $attendu ]] || echouer "grivon servir ${appel#*|} : code $code au lieu de $attendu"
done

# Starts a server on a free port; sets serveur (its process) and adresse, or fails when no address came.
demarrer() {
  "$GRIVON" servir --port 0 >"$TEMPORAIRE/sortie" 2>"$TEMPORAIRE/erreurs" &
  serveur=$!
  adresse=""
  for _ in $(seq 200); do
    adresse=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$TEMPORAIRE/sortie" || true)
    [[ -z $adresse ]] || return 0
    kill -0 "$serveur" 2>/dev/null || break
    sleep 0.05
  done
  return 1
}

for signal in INT TERM; do
  if ! demarrer; then
    echouer "SIG$signal : aucune adresse annoncée ($(cat "$TEMPORAIRE/erreurs"))"
    continue
  fi
  curl -sS --fail "${adresse}assets/modeles/commandes.gvn" -D "$TEMPORAIRE/entetes" -o "$TEMPORAIRE/corps" ||
    echouer "SIG$signal : le modèle n’a pas été servi"
  cmp -s "$TEMPORAIRE/corps" "$MODELES/commandes.gvn" || echouer "SIG$signal : le modèle servi diffère du fichier"
  grep -qi "^Content-Security-Policy: default-src " "$TEMPORAIRE/entetes" ||
    echouer "SIG$signal : pas de politique de sécurité"

  port=${adresse##*:}
  port=${port%/}
  code=0
  "$GRIVON" servir --port "$port" >/dev/null 2>"$TEMPORAIRE/refus" || code=$?
  [[ $code -eq 1 ]] || echouer "port $port déjà pris : code $code au lieu de 1"
  grep -q "déjà utilisé" "$TEMPORAIRE/refus" || echouer "port $port déjà pris : message « $(cat "$TEMPORAIRE/refus") »"

  kill -"$signal" "$serveur"
  code=0
  wait "$serveur" || code=$?
  serveur=""
  [[ $code -eq 0 ]] || echouer "SIG$signal : code de sortie $code au lieu de 0"
done

echo "$echecs échec(s)."
exit "$echecs"
