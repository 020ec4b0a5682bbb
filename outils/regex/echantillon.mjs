// Picks the committed conformance corpus out of a corpus written by the team's corpus generator
// (patterns.tsv, cases.tsv and cases_meta.tsv, texts in hexadecimal UTF-8):
//   node outils/regex/echantillon.mjs premier DIR > tests/conformite/premier-genere.jsonl
//   node outils/regex/echantillon.mjs operations DIR > tests/conformite/operations-genere.jsonl
// Keeps every case written for its own pattern and every mutation (case, apostrophes, spaces, line
// terminators, folding traps, astral characters…), every case that Node matches, and one in
// `PAS` (default 10) of the others. Patterns this layer refuses on purpose are left out.
import { readFileSync } from 'node:fs';
import { repondre } from './reponses.mjs';

const [, , sorte, dossier, pas = '10'] = process.argv;
const refuses = new Set(['^(?:(a)|b)*$']);
const hexa = (h) => Buffer.from(h, 'hex').toString('utf8');
const lignes = (nom) => readFileSync(`${dossier}/${nom}`, 'utf8').split('\n').filter(Boolean);

const motifs = new Map();
for (const l of lignes('patterns.tsv')) {
  const [id, , drapeaux, source] = l.split('\t');
  motifs.set(id, { motif: hexa(source), drapeaux: drapeaux || '' });
}
const origines = new Map();
for (const l of lignes('cases_meta.tsv')) {
  const [id, , , origine] = l.split('\t');
  origines.set(id, origine);
}
const remplacements = ['<$&>', '[$1|$2]', "$`$'", '$$1$0$01$10', '$<x>$9$99'];
const cache = new Map();
let autres = 0;
let n = 0;
for (const l of lignes('cases.tsv')) {
  const [id, pid, op, sujet] = l.split('\t');
  const m = motifs.get(pid);
  if (!m || refuses.has(m.motif)) continue;
  const base = { motif: m.motif, drapeaux: m.drapeaux, texte: hexa(sujet) };
  let cas;
  if (sorte === 'premier' && op === 'exec') {
    cas = [{ ...base, drapeaux: m.drapeaux.replace('g', '') }];
  } else if (sorte === 'operations' && op === 'split') {
    cas = [{ ...base, operation: 'decouper' }];
  } else if (sorte === 'operations' && op === 'all') {
    cas = [{ ...base, operation: 'toutes' },
      { ...base, operation: 'remplacer', remplacement: remplacements[n++ % remplacements.length] }];
  } else {
    continue;
  }
  const origine = origines.get(id) || '';
  const trouve = !repondre(cas[0], cache).includes('"trouve":false') &&
    !repondre(cas[0], cache).includes('"resultats":[]}');
  if (origine === 'hand' || origine.startsWith('mut:') || trouve || autres++ % Number(pas) === 0) {
    for (const c of cas) process.stdout.write(JSON.stringify(c) + '\n');
  }
}
