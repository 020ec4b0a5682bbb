// Node's own answers to the conformance lines of the regular-expression layer (the reference).
//   node outils/regex/reference.mjs < corpus.jsonl > attendu.jsonl
// Input: JSON lines {"motif": "...", "drapeaux": "i", "texte": "..."}; output: one JSON line each,
// {"trouve": bool, "debut": code points before the match, "groupes": [null | text, ...]} (group 0 first),
// from RegExp.prototype.exec at index 0 (the g flag is ignored).
// A line with "operation" asks for the other operations of the layer's UTF-8 interface, whose texts are
// UTF-8 (a lone half of a surrogate pair becomes U+FFFD) and whose positions are byte offsets:
//   "toutes"    {"resultats": [{"debut", "fin", "groupes"}, ...]}   String.prototype.matchAll
//   "decouper"  {"pieces": [...]}  String.prototype.split (an absent group gives the empty text)
//   "remplacer" {"texte": "..."}   String.prototype.replace with "remplacement" (every match under g)
import { createInterface } from 'node:readline';
import { repondre } from './reponses.mjs';

const rl = createInterface({ input: process.stdin, crlfDelay: Infinity });
const cache = new Map();
for await (const ligne of rl) {
  if (!ligne.trim()) continue;
  console.log(repondre(JSON.parse(ligne), cache));
}
