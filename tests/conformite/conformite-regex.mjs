// Conformance test of the regular-expression layer against Node's own RegExp.
//   node tests/conformite/conformite-regex.mjs DRIVER [ARGS…]
// DRIVER is the grivon-regex program; a WebAssembly build (a .js file) is run with this Node, or give
// the whole command: node --no-experimental-fetch build/wasm/tests/grivon-regex.js.
// Every line of the corpus files beside this script (*.jsonl, *.jsonl.gz) is answered by Node and by
// the driver; the answers must be identical, byte for byte. The first differences are printed.
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gunzipSync } from 'node:zlib';
import { repondre } from '../../outils/regex/reponses.mjs';

const dossier = dirname(fileURLToPath(import.meta.url));
const differencesMontrees = 10;

function commandeDuPilote(args) {
  if (args.length === 0) {
    console.error('usage : node conformite-regex.mjs PILOTE [ARGUMENTS…]');
    process.exit(2);
  }
  if (args.length === 1 && /\.(c|m)?js$/.test(args[0])) {
    return [process.execPath, '--no-experimental-fetch', args[0]];
  }
  return args;
}

function lireCorpus() {
  const lignes = [];
  for (const nom of readdirSync(dossier).sort()) {
    if (!/\.jsonl(\.gz)?$/.test(nom)) continue;
    let contenu = readFileSync(join(dossier, nom));
    if (nom.endsWith('.gz')) contenu = gunzipSync(contenu);
    for (const ligne of contenu.toString('utf8').split('\n')) {
      if (ligne.trim()) lignes.push({ nom, ligne });
    }
  }
  return lignes;
}

function lancer(commande, entree) {
  return new Promise((resoudre, rejeter) => {
    const pilote = spawn(commande[0], commande.slice(1), { stdio: ['pipe', 'pipe', 'inherit'] });
    const morceaux = [];
    pilote.stdout.on('data', (m) => morceaux.push(m));
    pilote.on('error', rejeter);
    pilote.on('close', (code) => resoudre({ code, sortie: Buffer.concat(morceaux).toString('utf8') }));
    pilote.stdin.on('error', () => {});
    pilote.stdin.end(entree);
  });
}

const commande = commandeDuPilote(process.argv.slice(2));
const corpus = lireCorpus();
const cache = new Map();
const attendu = corpus.map(({ ligne }) => repondre(JSON.parse(ligne), cache));
const { code, sortie } = await lancer(commande, corpus.map(({ ligne }) => ligne).join('\n') + '\n');
const obtenu = sortie.split('\n');
if (obtenu[obtenu.length - 1] === '') obtenu.pop();

let differences = 0;
for (let k = 0; k < corpus.length; k++) {
  if (obtenu[k] === attendu[k]) continue;
  if (++differences <= differencesMontrees) {
    console.log(`${corpus[k].nom} : ${corpus[k].ligne}\n  Node   : ${attendu[k]}\n  pilote : ${obtenu[k]}`);
  }
}
if (obtenu.length !== corpus.length) {
  console.log(`le pilote a répondu ${obtenu.length} lignes pour ${corpus.length}`);
}
console.log(`${corpus.length} cas, ${differences} différence(s), code de sortie du pilote ${code}`);
process.exit(differences === 0 && obtenu.length === corpus.length && code === 0 ? 0 : 1);
