// The answer of Node's RegExp to one conformance line (see reference.mjs), as the JSON text to print.
// `cache` keeps the compiled expressions between lines.

function expression(motif, drapeaux, cache) {
  const cle = drapeaux + '\u0000' + motif;
  let re = cache.get(cle);
  if (!re) {
    re = new RegExp(motif, drapeaux);
    cache.set(cle, re);
  }
  re.lastIndex = 0;
  return re;
}

// Byte offset in the UTF-8 form of a unit offset; inside a surrogate pair, the start of the character
// for a start and its end for an end.
function octets(texte, unite, versLaFin) {
  const coupe = unite > 0 && unite < texte.length && /[\ud800-\udbff]/.test(texte[unite - 1]) &&
    /[\udc00-\udfff]/.test(texte[unite]);
  const borne = coupe ? (versLaFin ? unite + 1 : unite - 1) : unite;
  return Buffer.byteLength(texte.slice(0, borne).toWellFormed(), 'utf8');
}

const bienForme = (g) => (g === undefined ? null : g.toWellFormed());

function premier({ motif, drapeaux = '', texte }, cache) {
  const m = expression(motif, drapeaux.replace('g', ''), cache).exec(texte);
  if (!m) return { trouve: false, debut: null, groupes: [] };
  const debut = Array.from(texte.slice(0, m.index)).length;
  return { trouve: true, debut, groupes: Array.from(m, (g) => (g === undefined ? null : g)) };
}

function toutes({ motif, drapeaux = '', texte }, cache) {
  const re = expression(motif, drapeaux.includes('g') ? drapeaux : drapeaux + 'g', cache);
  const resultats = [];
  for (const m of texte.matchAll(re)) {
    resultats.push({
      debut: octets(texte, m.index, false),
      fin: octets(texte, m.index + m[0].length, true),
      groupes: Array.from(m, bienForme),
    });
  }
  return { resultats };
}

function decouper({ motif, drapeaux = '', texte }, cache) {
  const pieces = texte.split(expression(motif, drapeaux, cache));
  return { pieces: pieces.map((p) => (p === undefined ? '' : p.toWellFormed())) };
}

function remplacer({ motif, drapeaux = '', texte, remplacement = '' }, cache) {
  return { texte: texte.replace(expression(motif, drapeaux, cache), remplacement).toWellFormed() };
}

const operations = { toutes, decouper, remplacer };

export function repondre(ligne, cache) {
  const operation = ligne.operation ? operations[ligne.operation] : premier;
  if (!operation) return JSON.stringify({ erreur: 'operation inconnue' });
  return JSON.stringify(operation(ligne, cache));
}
