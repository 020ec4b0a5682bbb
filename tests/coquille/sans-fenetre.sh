#!/usr/bin/env bash
# The command line works without a display and never loads the window's libraries (GTK, the web view):
# only the window's own program links them, and grivon starts it only for the window.
#   sans-fenetre.sh GRIVON GRIVON_FENETRE
set -euo pipefail
GRIVON=$1
FENETRE=$2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

fenetre_liee() { readelf -d "$1" | grep -E 'NEEDED.*(libgtk-3|libwebkit2gtk|libjavascriptcoregtk)'; }
fenetre_liee "$FENETRE" >/dev/null || echec "$FENETRE ne lie pas les bibliothèques de la fenêtre"
if fenetre_liee "$GRIVON"; then echec "grivon lie les bibliothèques de la fenêtre"; fi

# What the dynamic loader actually maps, dlopen included, during each command of the command line.
printf 'Le salon est un lieu.\nLa pomme est un objet dans le salon.\n' >"$TMP/salon.gvn"
printf 'regarder\n' >"$TMP/salon.sol"
commandes=(
  "analyser $TMP/salon.gvn"
  "analyser --json $TMP/salon.gvn"
  "jouer --solution $TMP/salon.sol $TMP/salon.gvn"
  "--help"
  "--version"
)
for commande in "${commandes[@]}"; do
  code=0
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=libs LD_DEBUG_OUTPUT="$TMP/chargement" "$GRIVON" $commande \
    >"$TMP/sortie" 2>&1 || code=$?
  [[ $code -eq 0 ]] || echec "grivon $commande sans écran : code $code, $(cat "$TMP/sortie")"
  if grep -hE 'calling init: .*(libgtk-3|libwebkit2gtk|libjavascriptcoregtk)' "$TMP"/chargement.*; then
    echec "grivon $commande charge les bibliothèques de la fenêtre"
  fi
  grep -qh 'calling init: .*libpcre2-16' "$TMP"/chargement.* || echec "grivon $commande : journal du chargeur vide"
  rm -f "$TMP"/chargement.*
done
