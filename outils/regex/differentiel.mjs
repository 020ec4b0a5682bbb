// Differential run of random conformance lines: Node's answers against the layer's driver.
//   node outils/regex/fuzz-catalogue.mjs 7 3000 | node outils/regex/differentiel.mjs PILOTE [ARGUMENTS…]
// Lines whose pattern the layer refuses ({"erreur": …}) are counted apart, with their reasons, and so
// are the searches it abandoned after too many tries (its console says so): both are stated limits of
// the layer, not wrong answers. Every other difference is printed (the first ones) and
// makes the exit status 1, so that a pattern found this way becomes a line of tests/conformite/.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { repondre } from './reponses.mjs';

const [, , ...pilote] = process.argv;
if (pilote.length === 0) {
  console.error('usage : … | node differentiel.mjs PILOTE [ARGUMENTS…]');
  process.exit(2);
}
const commande = pilote.length === 1 && /\.(c|m)?js$/.test(pilote[0])
  ? [process.execPath, '--no-experimental-fetch', pilote[0]]
  : pilote;

const lignes = readFileSync(0, 'utf8').split('\n').filter((l) => l.trim());
const cache = new Map();
const attendu = lignes.map((l) => repondre(JSON.parse(l), cache));
const execution = spawnSync(commande[0], commande.slice(1), {
  input: lignes.join('\n') + '\n',
  maxBuffer: 1 << 30,
  stdio: ['pipe', 'pipe', 'pipe'],
});
if (execution.error) throw execution.error;
const obtenu = execution.stdout.toString('utf8').split('\n');
const console_ = execution.stderr.toString('utf8');
const abandonne = (motif, drapeaux) => console_.includes(`abandonnée (trop d'essais), comptée sans correspondance : /${motif}/${drapeaux.replace('g', '')} sur`);

let refuses = 0;
let abandons = 0;
const motifsRefuses = new Set();
const raisons = new Map();
const divergents = new Map();
for (let k = 0; k < lignes.length; k++) {
  if (obtenu[k] === attendu[k]) continue;
  const { motif, drapeaux } = JSON.parse(lignes[k]);
  if (obtenu[k]?.startsWith('{"erreur":')) {
    refuses++;
    if (!motifsRefuses.has(drapeaux + '/' + motif)) {
      const raison = JSON.parse(obtenu[k]).erreur.replace(/^[^(]*\((.*?)\) : \/.*$/s, '$1');
      raisons.set(raison, (raisons.get(raison) ?? 0) + 1);
    }
    motifsRefuses.add(drapeaux + '/' + motif);
    continue;
  }
  if (abandonne(motif, drapeaux)) {
    abandons++;
    continue;
  }
  if (!divergents.has(motif)) divergents.set(motif, { ligne: lignes[k], node: attendu[k], pilote: obtenu[k] });
}
for (const [, d] of [...divergents].slice(0, 10)) {
  console.log(`${d.ligne}\n  Node   : ${d.node}\n  pilote : ${d.pilote}`);
}
for (const [raison, n] of [...raisons].sort((a, b) => b[1] - a[1])) console.log(`  refusé ${n} fois : ${raison}`);
console.log(`${lignes.length} cas ; ${refuses} sur ${motifsRefuses.size} motif(s) refusé(s) ; ${abandons} abandonné(s) ; ` +
  `${divergents.size} motif(s) en écart ; code de sortie du pilote ${execution.status}`);
process.exit(divergents.size === 0 && execution.status === 0 ? 0 : 1);
