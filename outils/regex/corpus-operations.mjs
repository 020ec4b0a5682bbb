// Turns the "all" and "split" cases of a corpus written by the team's corpus generator (patterns.tsv and
// cases.tsv, texts in hexadecimal UTF-8) into conformance lines for the other operations of the layer:
// "toutes" and "remplacer" (with a few replacement texts) from "all", "decouper" from "split".
//   node outils/regex/corpus-operations.mjs patterns.tsv cases.tsv [one line in N] > operations.jsonl
import { readFileSync } from 'node:fs';

const [, , fichierMotifs, fichierCas, pas = '1'] = process.argv;
const hexa = (h) => Buffer.from(h, 'hex').toString('utf8');
const remplacements = ['<$&>', '[$1|$2]', "$`$'", '$$1$0$01$10', '$<x>$9$99'];

const motifs = new Map();
for (const l of readFileSync(fichierMotifs, 'utf8').split('\n')) {
  if (!l) continue;
  const [id, , drapeaux, source] = l.split('\t');
  motifs.set(id, { motif: hexa(source), drapeaux: drapeaux || '' });
}
let n = 0;
for (const l of readFileSync(fichierCas, 'utf8').split('\n')) {
  if (!l) continue;
  const [, id, op, sujet] = l.split('\t');
  const m = motifs.get(id);
  if (!m || (op !== 'all' && op !== 'split') || n++ % Number(pas) !== 0) continue;
  const base = { motif: m.motif, drapeaux: m.drapeaux, texte: hexa(sujet) };
  if (op === 'split') {
    process.stdout.write(JSON.stringify({ ...base, operation: 'decouper' }) + '\n');
    continue;
  }
  process.stdout.write(JSON.stringify({ ...base, operation: 'toutes' }) + '\n');
  const remplacement = remplacements[n % remplacements.length];
  process.stdout.write(JSON.stringify({ ...base, operation: 'remplacer', remplacement }) + '\n');
}
