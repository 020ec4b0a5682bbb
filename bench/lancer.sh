#!/usr/bin/env bash
# Les mesures de vitesse de Grivon : construit le programme de mesure en natif (build-bench, Release)
# et en WebAssembly (la cible seule, dans build/wasm déjà configuré), le lance dans les deux
# constructions et affiche un tableau des médianes avec les cibles.
set -euo pipefail

usage() {
  cat <<'AIDE'
Usage : bench/lancer.sh [--help] [--natif | --wasm] [--repetitions N] [--passes N]

Construit la cible grivon-mesures (natif : build-bench en Release ; WebAssembly : seulement cette
cible dans build/wasm, qui doit déjà être configuré par scripts/tester.sh), la lance et affiche :
  - la compilation de la bibliothèque des commandes de base seule ;
  - la bibliothèque suivie d'un scénario généré de 500 et de 5 000 lignes, et leur rapport ;
  - un tour de jeu dans un jeu généré de 1 000 objets.
Chaque chiffre est la médiane de compilations répétées (ou de tous les tours joués), en ms, après
deux secondes de compilations non mesurées ; la toute première compilation est donnée pour information.

  --natif           seulement la mesure native
  --wasm            seulement la mesure WebAssembly (sous Node)
  --repetitions N   compilations mesurées par cas (défaut : 15)
  --passes N        parties jouées pour la mesure des tours (défaut : 3)

Les cibles (bibliothèque < 10 ms, 5 000 lignes < 100 ms, tour < 1 ms, rapport < 12) sont jugées
sur les chiffres natifs ; les chiffres WebAssembly sont donnés pour comparaison. La charge de la
machine (uptime) est affichée avant et après : des chiffres pris sous charge sont bruités.

Code de sortie : 0 si toutes les cibles natives sont atteintes, 1 si une cible est manquée ou si
un scénario généré ne compile pas sans erreur, 2 si l'appel est incorrect ou si une construction
ou un lancement échoue.
AIDE
}

NATIF=1
WASM=1
ARGUMENTS=()
while (($#)); do
  case "$1" in
    -h | --help) usage; exit 0 ;;
    --natif) WASM=0 ;;
    --wasm) NATIF=0 ;;
    --repetitions | --passes)
      if (($# < 2)) || ! [[ "$2" =~ ^[1-9][0-9]*$ ]]; then
        echo "$1 attend un entier positif." >&2
        exit 2
      fi
      ARGUMENTS+=("$1" "$2")
      shift ;;
    *) echo "Option inconnue : $1" >&2; usage >&2; exit 2 ;;
  esac
  shift
done
if ((NATIF == 0 && WASM == 0)); then
  echo "--natif et --wasm s'excluent." >&2
  exit 2
fi

RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$RACINE"
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
TACHES=2
JOURNAUX=build-bench/journaux
mkdir -p "$JOURNAUX"

etape() { echo "==> $*"; }
echouer() { echo "Échec : $*" >&2; exit 2; }

etape "Charge de la machine avant les mesures : $(uptime | sed 's/.*load average: //')"

STATUT=0
declare -A RESULTATS=()

# Lance le programme de mesure et range ses lignes « MESURE » ; $1 natif|wasm, puis la commande.
mesurer() {
  local nom=$1 journal="$JOURNAUX/mesures-$1.txt" code=0
  shift
  "$@" --brut "${ARGUMENTS[@]}" >"$journal" 2>&1 || code=$?
  grep -v '^MESURE' "$journal" | sed -n '/^Grivon — mesures/,$p'
  if ((code == 1)); then
    echo "Un scénario généré ne compile pas sans erreur, ou un tour a échoué ($nom) : voir $journal" >&2
    STATUT=1
  elif ((code != 0)); then
    cat "$journal" >&2
    echouer "le programme de mesure $nom s'est arrêté avec le code $code."
  fi
  while IFS=$'\t' read -r _ cle mediane _ _ cible unite processeur; do
    RESULTATS["$nom/$cle"]="$mediane"
    RESULTATS["$nom-processeur/$cle"]="$processeur"
    RESULTATS["cible/$cle"]="$cible"
    RESULTATS["unite/$cle"]="$unite"
  done < <(grep '^MESURE' "$journal")
}

if ((NATIF)); then
  etape "Construction native (build-bench, Release)"
  if [[ ! -f build-bench/build.ninja ]]; then
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIVON_TESTS=OFF \
      >"$JOURNAUX/configuration.log" 2>&1 || { cat "$JOURNAUX/configuration.log" >&2; echouer "configuration native."; }
  fi
  cmake --build build-bench --target grivon-mesures -- -j"$TACHES" >"$JOURNAUX/construction-natif.log" 2>&1 \
    || { tail -n 40 "$JOURNAUX/construction-natif.log" >&2; echouer "construction native."; }
  etape "Mesures natives"
  mesurer natif build-bench/bench/grivon-mesures
fi

if ((WASM)); then
  etape "Construction WebAssembly (cible grivon-mesures dans build/wasm)"
  [[ -f build/wasm/build.ninja ]] || echouer "build/wasm n'est pas configuré : lancez d'abord scripts/tester.sh --wasm."
  cmake --build build/wasm --target grivon-mesures -- -j"$TACHES" >"$JOURNAUX/construction-wasm.log" 2>&1 \
    || { tail -n 40 "$JOURNAUX/construction-wasm.log" >&2; echouer "construction WebAssembly."; }
  etape "Mesures WebAssembly (Node $(node --version))"
  mesurer wasm node --no-experimental-fetch build/wasm/bench/grivon-mesures.js
fi

etape "Charge de la machine après les mesures : $(uptime | sed 's/.*load average: //')"

# Le tableau : une ligne par chiffre, natif et WebAssembly côte à côte.
echo
printf '%-26s %13s %13s %13s %8s %9s  %s\n' "mesure (médiane)" "natif" "natif proc." "WebAssembly" "WA/natif" \
  "cible" "verdict (natif, temps écoulé)"
for cle in premiereCompilation bibliotheque scenario500 scenario5000 rapport rapportSansBibliotheque tour tour-regarder \
  tour-examiner tour-prendre tour-action-du-scénario tour-parler tour-manger tour-jeter tour-aller; do
  [[ -n "${RESULTATS[cible/$cle]:-}" ]] || continue
  unite=${RESULTATS[unite/$cle]}
  natif=${RESULTATS[natif/$cle]:-}
  wasm=${RESULTATS[wasm/$cle]:-}
  processeur=${RESULTATS[natif-processeur/$cle]:-}
  [[ "$processeur" == "-" ]] && processeur=""
  cible=${RESULTATS[cible/$cle]}
  verdict="-"
  if [[ "$cible" != "-" && -n "$natif" ]]; then
    if awk -v v="$natif" -v c="$cible" 'BEGIN { exit !(v < c) }'; then
      verdict="atteinte"
    else
      verdict="MANQUÉE"
      STATUT=1
    fi
  fi
  rapport=""
  if [[ -n "$natif" && -n "$wasm" && "$unite" == "ms" ]]; then
    rapport=$(awk -v w="$wasm" -v n="$natif" 'BEGIN { if (n > 0) printf "%.1f×", w / n }')
  fi
  printf '%-26s %13s %13s %13s %8s %9s  %s\n' "$cle" "${natif:+$natif $unite}" "${processeur:+$processeur $unite}" \
    "${wasm:+$wasm $unite}" "$rapport" \
    "$([[ "$cible" == "-" ]] && echo "-" || echo "< $cible $unite")" "$verdict"
done
echo
echo "« natif proc. » : temps processeur du programme natif, moins sensible à la charge de la machine."
echo "« WA/natif » : WebAssembly sur natif, en temps écoulé (cible : 3× au plus ; premiereCompilation, code froid, pour information)."
echo "Journaux complets : $JOURNAUX/"
exit "$STATUT"
