#!/usr/bin/env bash
# Construit la bibliothèque PCRE2 16 bits pour WebAssembly à partir du paquet source
# Debian de la même version que libpcre2-dev installé, et l'installe dans build/pcre2-wasm.
# Le paquet source est téléchargé par une configuration apt privée (liste de sources,
# listes et cache propres) : l'état apt de la machine n'est pas modifié.
set -euo pipefail

usage() {
  cat <<'AIDE'
Usage : scripts/pcre2-wasm.sh [--help] [--forcer]

Construit PCRE2 (16 bits seulement, sans JIT, statique, Release) avec Emscripten
depuis le paquet source Debian de la version de libpcre2-dev installée.
Résultat : build/pcre2-wasm/include/pcre2.h et build/pcre2-wasm/lib/libpcre2-16.a.
L'étape est sautée si la bibliothèque existe déjà (sauf avec --forcer).
AIDE
}

FORCER=0
for arg in "$@"; do
  case "$arg" in
    -h | --help) usage; exit 0 ;;
    --forcer) FORCER=1 ;;
    *) echo "Option inconnue : $arg" >&2; usage >&2; exit 2 ;;
  esac
done

RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DESTINATION="$RACINE/build/pcre2-wasm"
TRAVAIL="$RACINE/build/pcre2-wasm-travail"
BIBLIOTHEQUE="$DESTINATION/lib/libpcre2-16.a"

if [[ -f "$BIBLIOTHEQUE" && $FORCER -eq 0 ]]; then
  echo "PCRE2 WebAssembly : déjà construit."
  exit 0
fi

# Emscripten, avec le Node de Debian, a besoin de trouver ses modules (acorn…).
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# Version exacte à reproduire : celle du paquet source de libpcre2-dev installé.
read -r SOURCE VERSION < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' libpcre2-dev)
echo "PCRE2 WebAssembly : paquet source $SOURCE $VERSION"

# Dépôts : les archives que les sources apt de la machine utilisent déjà,
# pour la distribution installée, reprises en deb-src.
NOM_CODE=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [[ -z "$NOM_CODE" ]]; then
  echo "Impossible de connaître le nom de code de la distribution (/etc/os-release)." >&2
  exit 1
fi

lire_sources() {
  # Sortie : une ligne « URI SUITE SIGNATAIRE » par dépôt binaire actif (SIGNATAIRE vaut - si absent).
  local fichier
  shopt -s nullglob
  for fichier in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$fichier" ]] || continue
    awk '
      /^[[:space:]]*#/ || NF == 0 { next }
      $1 != "deb" { next }
      {
        signataire = "-"; i = 2
        if ($2 ~ /^\[/) {
          options = ""
          while (i <= NF) { options = options " " $i; if ($i ~ /\]$/) { i++; break } i++ }
          if (match(options, /signed-by=[^] ]+/)) signataire = substr(options, RSTART + 10, RLENGTH - 10)
        }
        if (i + 1 <= NF) print $i, $(i + 1), signataire
      }' "$fichier"
  done
  for fichier in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$fichier" ]] || continue
    awk '
      function vider(   n, m, u, s, lu, ls) {
        if (types ~ /(^| )deb( |$)/ && actif != "no") {
          n = split(uris, lu, " "); m = split(suites, ls, " ")
          for (u = 1; u <= n; u++) for (s = 1; s <= m; s++) print lu[u], ls[s], (signataire == "" ? "-" : signataire)
        }
        types = ""; uris = ""; suites = ""; signataire = ""; actif = ""
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { vider(); next }
      /^[[:space:]]/ { next }
      {
        cle = tolower($1); sub(/:$/, "", cle); valeur = $0; sub(/^[^:]*:[[:space:]]*/, "", valeur)
        if (cle == "types") types = valeur
        else if (cle == "uris") uris = valeur
        else if (cle == "suites") suites = valeur
        else if (cle == "enabled") actif = tolower(valeur)
        else if (cle == "signed-by" && valeur !~ /^-----/ && valeur != "") signataire = valeur
      }
      END { vider() }' "$fichier"
  done
}

mkdir -p "$TRAVAIL/apt/lists/partial" "$TRAVAIL/apt/cache/archives/partial" "$TRAVAIL/apt/parts"
LISTE="$TRAVAIL/apt/sources.list"
: >"$LISTE"
while read -r uri suite signataire; do
  [[ "$suite" == "$NOM_CODE" || "$suite" == "$NOM_CODE"-* ]] || continue
  if [[ "$signataire" != "-" ]]; then
    echo "deb-src [signed-by=$signataire] $uri $suite main" >>"$LISTE"
  else
    echo "deb-src $uri $suite main" >>"$LISTE"
  fi
done < <(lire_sources | sort -u)
if [[ ! -s "$LISTE" ]]; then
  echo "Aucun dépôt Debian « $NOM_CODE » trouvé dans les sources apt de la machine." >&2
  exit 1
fi

APT=(
  -o "Dir::Etc::SourceList=$LISTE"
  -o "Dir::Etc::SourceParts=$TRAVAIL/apt/parts"
  -o "Dir::State::Lists=$TRAVAIL/apt/lists"
  -o "Dir::Cache=$TRAVAIL/apt/cache"
  -o "Debug::NoLocking=1"
)
if [[ "$(id -u)" -eq 0 ]]; then
  # Le répertoire de travail n'est pas forcément lisible par l'utilisateur _apt.
  APT+=(-o "APT::Sandbox::User=root")
fi

echo "PCRE2 WebAssembly : téléchargement du paquet source"
apt-get "${APT[@]}" -q update >"$TRAVAIL/apt-update.log" 2>&1 || {
  cat "$TRAVAIL/apt-update.log" >&2
  exit 1
}
SOURCES="$TRAVAIL/sources"

# Révisions candidates : d'abord celle installée, puis, si son paquet source n'est pas
# téléchargeable, les autres révisions Debian de la même version amont (la plus récente d'abord).
AMONT=${VERSION%-*}
CANDIDATES=("$VERSION")
while read -r autre; do
  [[ "$autre" != "$VERSION" && "${autre%-*}" == "$AMONT" ]] && CANDIDATES+=("$autre")
done < <(apt-cache "${APT[@]}" showsrc "$SOURCE" 2>/dev/null | sed -n 's/^Version: *//p' | sort -u -V -r)

OBTENUE=""
for candidate in "${CANDIDATES[@]}"; do
  rm -rf "$SOURCES"
  mkdir -p "$SOURCES"
  if (cd "$SOURCES" && apt-get "${APT[@]}" -q source --download-only "$SOURCE=$candidate") \
    >"$TRAVAIL/apt-source.log" 2>&1; then
    OBTENUE=$candidate
    break
  fi
  echo "PCRE2 WebAssembly : le paquet source $SOURCE $candidate n'est pas téléchargeable." >&2
  grep -E '^(E|Err):' "$TRAVAIL/apt-source.log" | head -n 4 >&2 || true
done
if [[ -z "$OBTENUE" ]]; then
  echo "Aucune révision du paquet source $SOURCE $AMONT n'a pu être téléchargée." >&2
  exit 1
fi
if [[ "$OBTENUE" != "$VERSION" ]]; then
  echo "ATTENTION : PCRE2 WebAssembly construit depuis $SOURCE $OBTENUE au lieu de $VERSION (même version amont)." >&2
fi

echo "PCRE2 WebAssembly : extraction et correctifs Debian"
DSC=$(ls "$SOURCES"/*.dsc)
(cd "$SOURCES" && dpkg-source -q -x "$DSC" arbre)

echo "PCRE2 WebAssembly : construction avec Emscripten"
CONSTRUCTION="$TRAVAIL/construction"
rm -rf "$CONSTRUCTION" "$DESTINATION.tmp"
emcmake cmake -S "$SOURCES/arbre" -B "$CONSTRUCTION" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$DESTINATION.tmp" \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON \
  -DPCRE2_BUILD_PCRE2_8=OFF -DPCRE2_BUILD_PCRE2_16=ON -DPCRE2_BUILD_PCRE2_32=OFF \
  -DPCRE2_SUPPORT_JIT=OFF -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF \
  -DPCRE2_SUPPORT_LIBZ=OFF -DPCRE2_SUPPORT_LIBBZ2=OFF \
  -DPCRE2_SUPPORT_LIBEDIT=OFF -DPCRE2_SUPPORT_LIBREADLINE=OFF \
  >"$TRAVAIL/cmake.log" 2>&1 || {
  cat "$TRAVAIL/cmake.log" >&2
  exit 1
}
cmake --build "$CONSTRUCTION" -j2 >"$TRAVAIL/construction.log" 2>&1 || {
  tail -n 50 "$TRAVAIL/construction.log" >&2
  exit 1
}
cmake --install "$CONSTRUCTION" >"$TRAVAIL/installation.log" 2>&1 || {
  cat "$TRAVAIL/installation.log" >&2
  exit 1
}

# Remplacement d'un seul coup : une construction interrompue ne passe jamais pour terminée.
rm -rf "$DESTINATION"
mv "$DESTINATION.tmp" "$DESTINATION"
test -f "$DESTINATION/include/pcre2.h"
test -f "$BIBLIOTHEQUE"
echo "$SOURCE $OBTENUE" >"$DESTINATION/VERSION-DEBIAN"
echo "PCRE2 WebAssembly : $OBTENUE installé dans build/pcre2-wasm"
