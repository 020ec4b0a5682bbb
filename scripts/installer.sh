#!/usr/bin/env bash
# Installe les paquets Debian 12 nécessaires à la construction et aux tests de Grivon.
# Ne touche pas à apt quand tout est déjà installé (un second passage est immédiat).
set -euo pipefail

usage() {
  cat <<'AIDE'
Usage : scripts/installer.sh [--help]

Installe (apt-get, en root ou via sudo) ce qui manque parmi les paquets
nécessaires : compilateur, CMake, Ninja, PCRE2, nlohmann-json, zstd, libedit,
GoogleTest, Google Benchmark, Emscripten, Node.js, cpp-httplib, Chromium, GTK 3 et
WebKitGTK (la fenêtre), libcurl et libsodium (les mises à jour), Xvfb et minisign
(leurs tests), verbiste (la référence des tests de conjugaison), etc.
Si tout est déjà présent, apt n'est pas appelé.
AIDE
}

case "${1:-}" in
  -h | --help) usage; exit 0 ;;
  "") ;;
  *) echo "Option inconnue : $1" >&2; usage >&2; exit 2 ;;
esac

PAQUETS=(
  g++ cmake ninja-build pkg-config
  libpcre2-dev nlohmann-json3-dev libzstd-dev libedit-dev
  googletest libgtest-dev libbenchmark-dev
  emscripten nodejs
  libcpp-httplib-dev chromium curl
  ca-certificates dpkg-dev gzip
  libgtk-3-dev libwebkit2gtk-4.1-dev libcurl4-openssl-dev libsodium-dev
  xvfb xauth x11-utils imagemagick minisign openssl python3 desktop-file-utils
  verbiste clang-format ccache
)

manquants=()
for paquet in "${PAQUETS[@]}"; do
  etat=$(dpkg-query -W -f='${db:Status-Status}' "$paquet" 2>/dev/null || true)
  if [[ "$etat" != "installed" ]]; then
    manquants+=("$paquet")
  fi
done

if ((${#manquants[@]} == 0)); then
  echo "Dépendances : toutes présentes."
  exit 0
fi

if [[ "$(id -u)" -eq 0 ]]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Il faut être root (ou disposer de sudo) pour installer : ${manquants[*]}" >&2
  exit 1
fi

echo "Dépendances manquantes : ${manquants[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${manquants[@]}"
echo "Dépendances installées."
