#!/usr/bin/env bash
# The desktop window under a virtual display (Xvfb), driven by check scripts run in its page.
#   fenetre.sh GRIVON DOSSIER_ARTEFACTS
set -euo pipefail
GRIVON=$1
ARTEFACTS=$2
SOURCES=$(cd "$(dirname "${BASH_SOURCE[0]}")/fenetre" && pwd)
TMP=$(mktemp -d)
XVFB_PID=""
fin() {
  if [[ -n "$XVFB_PID" ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$TMP"
}
trap fin EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

# Without a display there is no window, and the author is told why.
code=0
env -u DISPLAY -u WAYLAND_DISPLAY "$GRIVON" --sans-mise-a-jour >"$TMP/sans-ecran.out" 2>&1 || code=$?
[[ $code -eq 2 ]] || echec "sans écran : code $code"
grep -q "impossible d’ouvrir la fenêtre : aucun écran" "$TMP/sans-ecran.out" || echec "sans écran : $(cat "$TMP/sans-ecran.out")"

# A display of its own: Xvfb picks a free number and writes it on descriptor 3.
exec 3>"$TMP/ecran"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [[ -s "$TMP/ecran" ]] && break; sleep 0.1; done
[[ -s "$TMP/ecran" ]] || echec "Xvfb ne démarre pas"
export DISPLAY=":$(head -n1 "$TMP/ecran")"
unset WAYLAND_DISPLAY

# The author's browser, as the desktop finds it: here a program that notes the addresses it is given.
mkdir -p "$TMP/xdg/applications" "$TMP/config"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$TMP/navigateur.log" >"$TMP/navigateur.sh"
chmod +x "$TMP/navigateur.sh"
cat >"$TMP/xdg/applications/essai-navigateur.desktop" <<ENTREE
[Desktop Entry]
Type=Application
Name=Navigateur d’essai
Exec=$TMP/navigateur.sh %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
ENTREE
printf '[Default Applications]\nx-scheme-handler/https=essai-navigateur.desktop\nx-scheme-handler/http=essai-navigateur.desktop\n' \
  >"$TMP/config/mimeapps.list"
mkdir -p "$TMP/telechargements"
printf 'XDG_DOWNLOAD_DIR="%s"\n' "$TMP/telechargements" >"$TMP/config/user-dirs.dirs"
export XDG_DATA_HOME="$TMP/xdg" XDG_CONFIG_HOME="$TMP/config"

# Runs the window with a check script; its outputs are kept under $TMP/NAME.*.
fenetre() {
  local nom=$1 script=$2
  shift 2
  cat "$SOURCES/commun.js" "$SOURCES/$script" >"$TMP/$nom.js"
  local code=0
  "$GRIVON" --sans-mise-a-jour --limite=120 --essai="$TMP/$nom.js" "$@" >"$TMP/$nom.out" 2>"$TMP/$nom.err" || code=$?
  cat "$TMP/$nom.out"
  if [[ $code -ne 0 ]]; then
    cat "$TMP/$nom.err" >&2
    echec "$nom : code $code"
  fi
}

# First run, in the background to look at the window from outside while it works.
mkdir -p "$ARTEFACTS"
fenetre premiere page.js --donnees="$TMP/profil" --capture="$ARTEFACTS/fenetre.png" &
PREMIERE=$!
geometrie=""
for _ in $(seq 100); do
  # The window appears before the window system gives it its size.
  fenetres=$(xwininfo -root -tree 2>/dev/null | grep '"Grivon - Créer"' || true)
  geometrie=$(grep ' 1280x720+' <<<"$fenetres" | head -n1 || true)
  [[ -n "$geometrie" ]] && break
  sleep 0.2
done
wait "$PREMIERE" || exit 1
[[ -n "$geometrie" ]] || echec "pas de fenêtre « Grivon - Créer » de 1280 × 720 : $fenetres"
for _ in $(seq 50); do [[ -s "$TMP/navigateur.log" ]] && break; sleep 0.1; done
grep -qx "https://grivon.fr/wiki" "$TMP/navigateur.log" 2>/dev/null || { cat "$TMP/premiere.err"; ls -la "$TMP" "$TMP/xdg/applications"; cat "$TMP/navigateur.sh"; echec "le Wiki n’est pas allé au navigateur"; }
[[ -s "$ARTEFACTS/fenetre.png" ]] || echec "pas de capture"
echo "fenêtre : $geometrie"

# The same data folder after a restart.
fenetre reprise reprise.js --donnees="$TMP/profil"

# A scenario opened from the file manager, on a fresh profile.
printf 'La cave voûtée est un lieu.\r\n' >"$TMP/cave.gvn"
fenetre ouvert ouvert.js --donnees="$TMP/profil-2" "$TMP/cave.gvn"
for _ in $(seq 50); do [[ -s "$TMP/telechargements/grivon.gvn" ]] && break; sleep 0.1; done
grep -q "La cave voûtée est un lieu." "$TMP/telechargements/grivon.gvn" 2>/dev/null || { find "$TMP" -name "*.gvn*"; cat "$TMP/ouvert.err"; echec "le scénario sauvegardé n’est pas arrivé"; }
echo "fenêtre : tout est passé"
