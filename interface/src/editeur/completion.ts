// What the editor offers as the author types: the names the scenario declares (elements, counters,
// actions), the types, the states and the words of the language, each with its kind in French. Pure: the
// editor's completer (editeur-code.ts) calls it with the text.

export interface Proposition {
  mot: string;
  genre: "élément" | "type" | "état" | "action" | "mot-clé";
}

const MOTS_CLES = [
  "avant", "après", "quand", "si", "sinon", "sinonsi", "fin si", "refuser", "exécuter", "terminer",
  "interpréter", "comme", "activer", "désactiver", "au hasard", "en boucle", "initialement", "puis",
  "fin choix", "ainsi que", "mais pas", "mais bien", "partie", "chapitre", "scène", "dire", "changer",
  "déplacer", "copier", "effacer", "attendre", "continuer", "stopper", "ouvrir", "fermer", "verrouiller",
  "déverrouiller", "remplacer", "ceci", "cela", "ici", "joueur", "inventaire", "description", "titre",
  "auteur", "version", "licence", "aperçu", "texte", "intitulé",
];

const TYPES = [
  "lieu", "objet", "personne", "animal", "porte", "obstacle", "clé", "décor", "contenant", "support",
  "nombre", "action",
];

const ETATS = [
  "présent", "absent", "intact", "déplacé", "modifié", "caché", "couvert", "décoratif", "mangeable",
  "buvable", "ouvrable", "ouvert", "fermé", "verrouillable", "verrouillé", "déverrouillé", "clair",
  "obscur", "allumé", "éteint", "opaque", "transparent", "fixé", "transportable", "porté", "possédé",
  "disponible", "occupé", "visible", "invisible", "accessible", "inaccessible", "adjacent", "parlant",
];

// "Le jardin est un lieu", "La lanterne (f) est un objet…", "Les pommes sont des objets…",
// "Le score est un compteur" : the declared name, without its determinant.
const DECLARATION =
  /^[ \t]*(?:(?:le|la|les)\s+|l[’']\s*)([^.,;:"\n()]+?)\s*(?:\([^)\n]*\)\s*)?(?:est|sont)\s+(?:un|une|des)\s+(\p{L}+)/gimu;
// "Action fouiller ceci :" or "fouiller ceci est une action".
const ACTION = /^[ \t]*(?:action\s+(\p{L}+)|(\p{L}+)(?:\s+(?:ceci|cela))*\s+est\s+une\s+action)/gimu;

export function nomsDeclares(texte: string): Proposition[] {
  const vus = new Map<string, Proposition>();
  const ajouter = (mot: string, genre: Proposition["genre"]) => {
    const propre = mot.trim().replace(/\s+/g, " ");
    if (propre !== "" && !vus.has(propre.toLowerCase())) vus.set(propre.toLowerCase(), { mot: propre, genre });
  };
  for (const trouve of texte.matchAll(DECLARATION)) ajouter(trouve[1], "élément");
  for (const trouve of texte.matchAll(ACTION)) ajouter(trouve[1] ?? trouve[2], "action");
  return [...vus.values()];
}

// Everything offered for a text: its own names first, then the language's.
export function propositions(texte: string): Proposition[] {
  const noms = nomsDeclares(texte);
  const connus = new Set(noms.map((nom) => nom.mot.toLowerCase()));
  const langue: Proposition[] = [
    ...TYPES.map((mot) => ({ mot, genre: "type" as const })),
    ...ETATS.map((mot) => ({ mot, genre: "état" as const })),
    ...MOTS_CLES.map((mot) => ({ mot, genre: "mot-clé" as const })),
  ].filter((proposition) => !connus.has(proposition.mot));
  return [...noms, ...langue];
}
