// Random patterns and subjects, as conformance lines, to compare the layer with Node beyond the
// patterns of the language: nested quantifiers, empty alternatives, look-arounds, back-references,
// Annex B escapes, folding traps and astral characters.
//   node outils/regex/fuzz.mjs [graine] [nombre de motifs] > fuzz.jsonl
// Only patterns that Node accepts are written; each comes with a few subjects and operations.
import { creerHasard } from './hasard.mjs';

const [, , graineTexte = '1', nombreTexte = '2000'] = process.argv;
const { hasard, choisir } = creerHasard(graineTexte);

const lettres = ['a', 'b', 'é', 'É', 's', 'ſ', 'k', 'K', 'K', ' ', '\u202f', '-', ',', '\ud83d', '\ude00'];
const atomes = [
  () => choisir(['a', 'b', 'é', 's', 'k', ' ', ',', '-']),
  () => choisir(['.', '\\s', '\\S', '\\w', '\\W', '\\d', '\\D']),
  () => choisir(['[ab]', '[^a]', '[a-z]', '[^a-z]', '[\\s,]', '[é-ê]', '[]', '[^]', '[\\w-]', '[\\d-z]']),
  () => choisir(['\\-', '\\:', '\\u00e9', '\\x41', '\\0', '\\cJ', '\\c1', '\\v', 'a{', '\\k', '\\8']),
  () => choisir(['😀', '\\ud83d', '\\ude00']),
];
const assertions = ['^', '$', '\\b', '\\B'];
const lookbehinds = ['a', 'é', 'a|bc', '\\s', '[ab]', 'a?', 'x(?:a|bc)', '[ab]{1,2}', '(?:é|ss)?k', 'a+b', '\\bé', '^a|b$'];
const quantificateurs = ['*', '+', '?', '{0,2}', '{1,3}', '{2}', '{0}', '{2,}'];

function terme(profondeur, etat) {
  const r = hasard(20);
  if (r < 8 || profondeur > 3) return quantifier(choisir(atomes)(), etat);
  if (r < 10) return choisir(assertions);
  if (r < 12 && etat.groupes > 0) return `\\${1 + hasard(etat.groupes + 1)}`;
  if (r < 13) return `(?${choisir(['=', '!'])}${disjonction(profondeur + 1, etat)})`;
  if (r < 14) return `(?${choisir(['<=', '<!'])}${choisir(lookbehinds)})`;
  if (r < 15) {
    const nom = `n${etat.noms++}`;
    etat.groupes++;
    return quantifier(`(?<${nom}>${disjonction(profondeur + 1, etat)})`, etat) + (hasard(2) ? `\\k<${nom}>` : '');
  }
  const capture = hasard(2) === 0;
  if (capture) etat.groupes++;
  return quantifier(`(${capture ? '' : '?:'}${disjonction(profondeur + 1, etat)})`, etat);
}

function quantifier(atome, etat) {
  if (hasard(3) !== 0) return atome;
  return atome + choisir(quantificateurs) + (hasard(3) === 0 ? '?' : '');
}

function suite(profondeur, etat) {
  let s = '';
  const n = hasard(4);
  for (let k = 0; k < n; k++) s += terme(profondeur, etat);
  return s;
}

function disjonction(profondeur, etat) {
  let s = suite(profondeur, etat);
  while (hasard(3) === 0) s += '|' + suite(profondeur, etat);
  return s;
}

function sujet() {
  let s = '';
  const n = hasard(9);
  for (let k = 0; k < n; k++) s += choisir(lettres);
  return s;
}

const drapeaux = ['', 'i', 'm', 's', 'im', 'y', 'gi'];
const remplacements = ['<$&>', '[$1|$2]', "$`$'", '$01$10$$'];
let ecrits = 0;
while (ecrits < Number(nombreTexte)) {
  const motif = disjonction(0, { groupes: 0, noms: 0 });
  const d = choisir(drapeaux);
  try {
    new RegExp(motif, d);
  } catch {
    continue;
  }
  ecrits++;
  for (let k = 0; k < 6; k++) {
    const ligne = { motif, drapeaux: d, texte: sujet() };
    const o = hasard(8);
    if (o === 0) ligne.operation = 'toutes';
    if (o === 1) ligne.operation = 'decouper';
    if (o === 2) Object.assign(ligne, { operation: 'remplacer', remplacement: choisir(remplacements) });
    // The UTF-8 operations cannot receive half of a surrogate pair; only exec works on UTF-16.
    if (ligne.operation) ligne.texte = ligne.texte.toWellFormed();
    process.stdout.write(JSON.stringify(ligne) + '\n');
  }
}
