#!/usr/bin/env bash
# The Debian package: built by CPack from the build folder, it holds what the desktop needs and declares
# its dependencies; unpacked, its executable starts.
#   paquet.sh DOSSIER_CONSTRUCTION
set -euo pipefail
CONSTRUCTION=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

(cd "$CONSTRUCTION" && cpack -G DEB -B "$TMP/sortie" --config CPackConfig.cmake >"$TMP/cpack.log" 2>&1) \
  || { cat "$TMP/cpack.log" >&2; echec "cpack"; }
PAQUET="$TMP/sortie/grivon-creer_0.200.0_amd64.deb"
[[ -f "$PAQUET" ]] || echec "pas de $(basename "$PAQUET") : $(ls "$TMP/sortie")"
cp "$PAQUET" "$CONSTRUCTION/"

dpkg-deb --info "$PAQUET" >"$TMP/info"
for attendu in "Package: grivon-creer" "Version: 0.200.0" "Architecture: amd64" "Section: games"; do
  grep -qF " $attendu" "$TMP/info" || { cat "$TMP/info"; echec "info : « $attendu » manque"; }
done
depends=$(grep '^ Depends:' "$TMP/info")
for dependance in libwebkit2gtk-4.1-0 libgtk-3-0 libcurl4 libsodium23 libzstd1 libpcre2-16-0 bubblewrap shared-mime-info; do
  [[ "$depends" == *"$dependance"* ]] || echec "dépendance $dependance absente : $depends"
done

dpkg-deb --contents "$PAQUET" >"$TMP/contenu"
for attendu in "./usr/bin/grivon -> ../lib/grivon-creer/grivon" "./usr/lib/grivon-creer/grivon" \
  "./usr/lib/grivon-creer/grivon-fenetre" "./usr/lib/grivon-creer/ressources/modeles/commandes.gvn" \
  "./usr/share/applications/grivon-creer.desktop" \
  "./usr/share/mime/packages/grivon-creer.xml" "./usr/share/icons/hicolor/32x32/apps/grivon-creer.png" \
  "./usr/share/icons/hicolor/128x128/apps/grivon-creer.png" "./usr/share/icons/hicolor/256x256/apps/grivon-creer.png" \
  "./usr/share/icons/hicolor/512x512/apps/grivon-creer.png" "./usr/share/icons/hicolor/scalable/apps/grivon-creer.svg"; do
  grep -qF "$attendu" "$TMP/contenu" || { cat "$TMP/contenu"; echec "contenu : « $attendu » manque"; }
done

dpkg-deb -x "$PAQUET" "$TMP/racine"
entree="$TMP/racine/usr/share/applications/grivon-creer.desktop"
grep -qx "MimeType=text/x-grivon;" "$entree" || echec "type de fichier de l’entrée"
grep -qx "Categories=Development;Education;" "$entree" || echec "catégories de l’entrée"
grep -qx "Exec=grivon %f" "$entree" || echec "commande de l’entrée"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entree" || echec "entrée de bureau invalide"; fi
grep -q 'glob pattern="\*.gvn"' "$TMP/racine/usr/share/mime/packages/grivon-creer.xml" || echec "motif .gvn"
[[ "$("$TMP/racine/usr/bin/grivon" --version)" == "grivon 0.200.0" ]] || echec "grivon --version"
# The command line finds the base library beside the real executable.
printf 'Le salon est un lieu.\r\n' >"$TMP/salon.gvn"
"$TMP/racine/usr/bin/grivon" analyser "$TMP/salon.gvn" >"$TMP/analyse.out" 2>&1 || { cat "$TMP/analyse.out"; echec "analyser depuis le paquet"; }
# Through the link in /usr/bin, grivon finds the window's program beside its real executable: without a
# display, that program is the one that answers.
code=0
env -u DISPLAY -u WAYLAND_DISPLAY "$TMP/racine/usr/bin/grivon" --sans-mise-a-jour >"$TMP/fenetre.out" 2>&1 || code=$?
[[ $code -eq 2 ]] && grep -q "aucun écran" "$TMP/fenetre.out" || echec "fenêtre depuis le paquet : code $code, $(cat "$TMP/fenetre.out")"
echo "paquet : $(basename "$PAQUET") ($(stat -c %s "$PAQUET") octets)"
