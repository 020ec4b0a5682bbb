#!/usr/bin/env bash
# The update check against a local HTTPS server (a throw-away certificate authority made here) with
# packages signed here by minisign; no private key is kept anywhere.
#   mise-a-jour.sh GRIVON_ESSAI_MISE_A_JOUR GRIVON [DOSSIER_ARTEFACTS]
set -euo pipefail
ESSAI=$1
GRIVON=$2
ARTEFACTS=${3:-}
TMP=$(mktemp -d)
SERVEUR_PID=""
XVFB_PID=""
fin() {
  if [[ -n "$SERVEUR_PID" ]]; then kill "$SERVEUR_PID" 2>/dev/null || true; fi
  if [[ -n "$XVFB_PID" ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$TMP"
}
trap fin EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }
cd "$TMP"

# The authority and the server's certificate for 127.0.0.1.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "/CN=Essai Grivon" \
  -keyout ca.key -out ca.pem 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=127.0.0.1" \
  -keyout serveur.key -out serveur.csr 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\n' >san.ext
openssl x509 -req -in serveur.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -extfile san.ext \
  -out serveur.pem 2>/dev/null

# The release's key, another key, a package and its signatures.
minisign -G -W -p cle.pub -s cle.key >/dev/null
minisign -G -W -p autre.pub -s autre.key >/dev/null
mkdir -p site
head -c 200000 /dev/urandom >site/grivon-creer_0.201.0_amd64.deb
head -c 1000 /dev/urandom >site/autre.deb
minisign -S -s cle.key -m site/grivon-creer_0.201.0_amd64.deb -t "grivon-creer 0.201.0 linux-x86_64" >/dev/null
minisign -S -s cle.key -m site/autre.deb -t "grivon-creer 0.201.0 linux-x86_64" >/dev/null
# An older release, soundly signed, that a document offers as the new one.
head -c 1000 /dev/urandom >site/grivon-creer_0.199.0_amd64.deb
minisign -S -s cle.key -m site/grivon-creer_0.199.0_amd64.deb -t "grivon-creer 0.199.0 linux-x86_64" >/dev/null
minisign -S -s autre.key -m site/grivon-creer_0.201.0_amd64.deb -x autre-cle.minisig -t "grivon-creer 0.201.0" >/dev/null
rm -f cle.key autre.key

python3 - <<'PY'
import base64, json
def sig(f): return open(f).read()
paquet = "grivon-creer_0.201.0_amd64.deb"
def doc(version, **plateforme):
    return {"version": version, "notes": "Des corrections.", "pub_date": "2026-12-01T10:00:00Z",
            "platforms": {"win64": {"url": "https://127.0.0.1/x.zip"}, "linux-x86_64": plateforme}}
bon = sig(f"site/{paquet}.minisig")
docs = {
  "egal": doc("0.200.0", url="URL", signature=bon),
  "ancien": doc("0.199.3", url="URL", signature=bon),
  "nouveau": doc("0.201.0", url="URL", signature=bon),
  "nouveau-base64": {"name": "0.201.0", "url": "URL", "signature": base64.b64encode(bon.encode()).decode()},
  "sans-signature": doc("0.201.0", url="URL"),
  "mauvaise-signature": doc("0.201.0", url="URL", signature=sig("site/autre.deb.minisig")),
  "autre-cle": doc("0.201.0", url="URL", signature=sig("autre-cle.minisig")),
  "sans-version": {"notes": "x", "url": "URL"},
  "sans-plateforme": {"version": "0.201.0", "platforms": {"win64": {"url": "URL"}}},
  "paquet-absent": doc("0.201.0", url="URL-ABSENT", signature=bon),
  "ancien-signe": doc("0.201.0", url="URL-ANCIEN", signature=sig("site/grivon-creer_0.199.0_amd64.deb.minisig")),
}
for nom, d in docs.items():
    json.dump(d, open(f"site/{nom}.json", "w"))
open("site/illisible.json", "w").write('{"version": "0.201.0", ')
PY

cat >serveur.py <<'PY'
import http.server, ssl, sys, os
os.chdir("site")
class Gestion(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *a): pass
serveur = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Gestion)
contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexte.load_cert_chain("../serveur.pem", "../serveur.key")
serveur.socket = contexte.wrap_socket(serveur.socket, server_side=True)
print(serveur.server_address[1], flush=True)
serveur.serve_forever()
PY
timeout 300 python3 serveur.py >port &
SERVEUR_PID=$!
for _ in $(seq 50); do [[ -s port ]] && break; sleep 0.1; done
PORT=$(head -n1 port)
[[ -n "$PORT" ]] || echec "le serveur HTTPS ne démarre pas"
BASE="https://127.0.0.1:$PORT"
sed -i "s#\"URL-ABSENT\"#\"$BASE/absent.deb\"#; s#\"URL-ANCIEN\"#\"$BASE/grivon-creer_0.199.0_amd64.deb\"#; s#\"URL\"#\"$BASE/grivon-creer_0.201.0_amd64.deb\"#" site/*.json
# Reached only when the address's placeholders are replaced.
mkdir -p site/linux-x86_64
cp site/nouveau.json site/linux-x86_64/0.200.0.json

# NAME DOCUMENT KEY ANSWER EXPECTED-OUTCOME [TEXT EXPECTED IN THE OUTPUT]
verifier() {
  local nom=$1 document=$2 cle=$3 reponse=$4 issue=$5 attendu=${6:-}
  rm -rf "recus-$nom"
  "$ESSAI" "$BASE/$document" ca.pem "$cle" "recus-$nom" "$reponse" >"$nom.out" 2>&1 || echec "$nom : code $?"
  grep -qx "ISSUE $issue" "$nom.out" || { cat "$nom.out"; echec "$nom : issue attendue $issue"; }
  if [[ -n "$attendu" ]]; then grep -qF -- "$attendu" "$nom.out" || { cat "$nom.out"; echec "$nom : « $attendu » manque"; }; fi
  case "$issue" in
    installee) cmp -s "recus-$nom/installe.deb" site/grivon-creer_0.201.0_amd64.deb \
        || echec "$nom : le paquet installé n’est pas celui qui est signé" ;;
    *) [[ ! -e "recus-$nom" ]] || [[ -z "$(ls -A "recus-$nom")" ]] || echec "$nom : un fichier a été gardé"
       ! grep -q '^INSTALLE' "$nom.out" || echec "$nom : installé" ;;
  esac
  # The question comes only for a newer release read from a sound document.
  if [[ "$issue" == a-jour || ("$issue" == echec && "$nom" != paquet-absent) ]]; then
    ! grep -q '^QUESTION' "$nom.out" || echec "$nom : question posée"
  fi
  echo "mise à jour : $nom → $issue"
}

verifier egal egal.json cle.pub oui a-jour
verifier ancien ancien.json cle.pub oui a-jour
verifier nouveau nouveau.json cle.pub oui installee "QUESTION A new version of grivon-creer is available!"
grep -qF "grivon-creer 0.201.0 is now available -- you have 0.200.0." nouveau.out || echec "texte de la question"
grep -qx "QUESTION Ready to Restart" nouveau.out || echec "pas de question de redémarrage"
verifier gabarit "{{target}}/{{current_version}}.json" cle.pub oui installee
verifier nouveau-base64 nouveau-base64.json cle.pub oui installee
verifier refusee nouveau.json cle.pub non refusee
verifier sans-signature sans-signature.json cle.pub oui non-verifiee "Verify signature error: "
verifier mauvaise-signature mauvaise-signature.json cle.pub oui non-verifiee "Verify signature error: le fichier ne correspond pas"
verifier autre-cle autre-cle.json cle.pub oui non-verifiee "Verify signature error: signé par une autre clé"
verifier cle-inconnue nouveau.json autre.pub oui non-verifiee "Verify signature error: signé par une autre clé"
verifier sans-cle nouveau.json - oui non-verifiee "Verify signature error: this build has no public key"
verifier illisible illisible.json cle.pub oui echec "Unable to extract update metadata from the remote server."
verifier sans-version sans-version.json cle.pub oui echec "Unable to extract \`version\` from remote server"
verifier sans-plateforme sans-plateforme.json cle.pub oui echec "Platform not available"
verifier statut absent.json cle.pub oui echec "Download request failed with status: 404"
verifier paquet-absent paquet-absent.json cle.pub oui echec "Download request failed with status: 404"
# The version offered is the signed one: an older signed release offered as new is refused unasked.
verifier ancien-signe ancien-signe.json cle.pub oui non-verifiee "la version signée (« grivon-creer 0.199.0 linux-x86_64 »)"
! grep -q '^QUESTION' ancien-signe.out || echec "ancien-signe : question posée"

# A verified package replaced by another program before the privileged step: that step verifies its
# own copy again, and refuses it.
"$ESSAI" "$BASE/nouveau.json" ca.pem cle.pub recus-remplace oui remplacer >remplace.out 2>&1 || echec "remplacé : code $?"
grep -qx "ISSUE echec" remplace.out || { cat remplace.out; echec "remplacé : issue"; }
grep -qF "étape privilégiée : le fichier ne correspond pas à sa signature" remplace.out || { cat remplace.out; echec "remplacé : raison"; }
! grep -q '^INSTALLE' remplace.out || echec "remplacé : installé"
[[ -z "$(ls -A recus-remplace.protege 2>/dev/null)" ]] || echec "remplacé : une copie est restée"
echo "mise à jour : un paquet remplacé après la vérification est refusé"

# An authority the build does not trust: the system's store does not know the tests' one.
"$ESSAI" "$BASE/nouveau.json" "" cle.pub recus-inconnue oui >inconnue.out 2>&1 || true
grep -qx "ISSUE echec" inconnue.out || echec "autorité inconnue acceptée"

# The window lives on while its update check fails.
if command -v Xvfb >/dev/null && "$GRIVON" --help 2>&1 | grep -q "FICHIER.gvn"; then
  exec 3>ecran
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [[ -s ecran ]] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 ecran)"
  cat >vivante.js <<'JS'
const attendre = async (c) => { for (let i = 0; i < 600 && !c(); i++) await new Promise((r) => setTimeout(r, 100)); return c(); };
(async () => {
  const pret = await attendre(() => document.querySelector("#editeurAce")?.env?.editor.getValue().includes("Nouveau jeu"));
  await new Promise((r) => setTimeout(r, 2000));
  window.webkit.messageHandlers.grivon.postMessage({ fini: true, reussi: Boolean(pret), detail: "la fenêtre vit" });
})();
JS
  for document in illisible.json sans-plateforme.json absent.json; do
    code=0
    "$GRIVON" --limite=90 --donnees="$TMP/profil" --essai=vivante.js --mise-a-jour="$BASE/$document" \
      --mise-a-jour-autorite="$TMP/ca.pem" >vivante.out 2>vivante.err || code=$?
    [[ $code -eq 0 ]] || { cat vivante.out vivante.err; echec "fenêtre après $document : code $code"; }
    grep -q "grivon : mise à jour : echec" vivante.err || { cat vivante.err; echec "fenêtre après $document : pas d’échec journalisé"; }
    echo "mise à jour : la fenêtre vit après $document"
  done

  # A newer release: the window asks its question in a dialog of its own, over the interface. The
  # window is then stopped from outside, the question unanswered; the dialog is kept as a picture.
  printf '' >attente.js
  "$GRIVON" --limite=60 --donnees="$TMP/profil" --essai=attente.js --mise-a-jour="$BASE/nouveau.json" \
    --mise-a-jour-autorite="$TMP/ca.pem" >question.out 2>question.err &
  FENETRE=$!
  dialogue=""
  for _ in $(seq 150); do
    dialogue=$(xwininfo -root -tree 2>/dev/null | grep '"A new version of grivon-creer is available!"' || true)
    [[ -n "$dialogue" ]] && break
    sleep 0.2
  done
  if [[ -n "$dialogue" && -n "${ARTEFACTS:-}" ]] && [[ -x /usr/bin/import ]]; then
    sleep 0.5
    /usr/bin/import -window root "$ARTEFACTS/mise-a-jour-question.png" 2>/dev/null || true
  fi
  kill "$FENETRE" 2>/dev/null || true
  wait "$FENETRE" 2>/dev/null || true
  [[ -n "$dialogue" ]] || { cat question.err; echec "pas de question dans la fenêtre pour une version plus récente"; }
  echo "mise à jour : la fenêtre pose la question"
fi
echo "mise à jour : tout est passé"
