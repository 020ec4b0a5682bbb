// Random patterns in the style of the language's catalogue, as conformance lines: anchored sentences
// of French words, optional articles, lazy nouns, word lists, negative look-aheads on link words,
// captures inside repetitions that can match empty, and subjects made of the pattern's own words so
// that most lines match somewhere. Where fuzz.mjs explores the syntax, this one explores the shapes
// the compiler and the player really use.
//   node outils/regex/fuzz-catalogue.mjs [graine] [nombre de motifs] > lignes.jsonl
import { creerHasard } from './hasard.mjs';

const [, , graineTexte = '1', nombreTexte = '2000'] = process.argv;
const { hasard, choisir } = creerHasard(graineTexte);

const mots = ['pomme', 'table', 'clé', 'ceci', 'cela', 'porte', 'est', 'sont', 'un', 'une', 'objet', 'lieu', 'x', '9',
  'a', 'b', 'ouvrir', 'prendre', 'avec', 'dans', 'sur', 'de', 'la', 'le', 'l’', "l'", 'chêne', 'miel', 'Hortense'];
const articles = ['le ', 'la ', 'l(?:’|\')', 'les ', 'un ', 'une ', 'des ', 'du ', 'de la ', 'de l(?:’|\')', ''];
const liens = ['ne', 'n’', 'd’', 'et', 'ou', 'de', 'du', 'dans', 'sur', 'avec'];

// A fragment of the catalogue's vocabulary; `etat.groupes` counts the captures written so far.
const fragments = [
  () => choisir(mots),
  () => `(?:${choisir(mots)}|${choisir(mots)})`,
  () => `(${articles.slice(0, 1 + hasard(articles.length)).join('|')})?`,
  () => choisir(['\\S+?', '\\S+', '.+', '.+?', '\\d+', '[1-9]\\d*', '\\s?', ' ', '(?: )?', '\\w+', '[^,]+']),
  () => `(?!${liens.slice(hasard(5), 5 + hasard(5)).join('|')})\\b`,
  () => `(?!\\d|un |une )`,
  () => `(\\S+?|(?:\\S+? (?:à |en |de (?:la |l’)?|du |d’)\\S+?))`,
  () => `((?:.+?)(?:(?:, (?:.+?))*(?: et (?:.+?)))?)`,
  () => choisir(['^', '$', '\\b', '(?: |$)']),
];

// V8 backtracks without limit: an unbounded repetition around something of variable length
// ((?:\S+?)+) could run for hours on a subject that does not match. Only bounded quantifiers go
// around what already varies in length; the fragments of fixed words may take any.
const bornes = ['?', '??', '{0,2}', '{1,3}?', '{2}'];
const sansBorne = ['*', '+', '*?', '+?', '{2,}'];
const varie = (texte) => /[*+]|\{\d+,\}/.test(texte);

function quantifier(atome) {
  if (hasard(6) > 2) return atome;
  return atome + choisir(varie(atome) ? bornes : [...bornes, ...sansBorne]);
}

function terme(profondeur, etat) {
  const r = hasard(10);
  if (r < 6 || profondeur > 2) {
    // Two pieces of variable length at most, or V8 itself may backtrack for minutes.
    let f = choisir(fragments)();
    while (varie(f) && etat.variables >= 2) f = choisir(fragments)();
    if (varie(f)) etat.variables++;
    etat.groupes += (f.match(/\((?!\?)/g) || []).length;
    return f;
  }
  const capture = hasard(2) === 0;
  if (capture) etat.groupes++;
  let corps = suite(profondeur + 1, etat);
  // An empty alternative inside a group is how the catalogue writes "optional here".
  while (hasard(3) === 0) corps += '|' + (hasard(3) === 0 ? '' : suite(profondeur + 1, etat));
  return quantifier(`(${capture ? '' : '?:'}${corps})`);
}

function suite(profondeur, etat) {
  let s = '';
  const n = 1 + hasard(3);
  for (let k = 0; k < n; k++) s += (k > 0 && hasard(2) ? ' ' : '') + terme(profondeur, etat);
  return s;
}

function motif() {
  const etat = { groupes: 0, variables: 0 };
  const corps = suite(0, etat);
  return hasard(2) ? `^${corps}$` : corps;
}

// A subject made of words of the pattern and of the vocabulary, with the catalogue's separators.
function sujet(source) {
  const propres = source.match(/[a-zéèêàçôœ’']+/gi) || [];
  const n = hasard(7);
  const morceaux = [];
  for (let k = 0; k < n; k++) morceaux.push(hasard(2) && propres.length ? choisir(propres) : choisir(mots));
  return morceaux.join(choisir([' ', ' ', ', ', ' et ', '']));
}

const drapeaux = ['', 'i', 'i', 'g', 'gi'];
let ecrits = 0;
while (ecrits < Number(nombreTexte)) {
  const m = motif();
  const d = choisir(drapeaux);
  try {
    new RegExp(m, d);
  } catch {
    continue;
  }
  ecrits++;
  for (let k = 0; k < 6; k++) {
    const ligne = { motif: m, drapeaux: d, texte: sujet(m) };
    const o = hasard(6);
    if (o === 0) ligne.operation = 'toutes';
    if (o === 1) ligne.operation = 'decouper';
    if (o === 2) Object.assign(ligne, { operation: 'remplacer', remplacement: choisir(['<$&>', '[$1|$2]', '$3']) });
    process.stdout.write(JSON.stringify(ligne) + '\n');
  }
}
