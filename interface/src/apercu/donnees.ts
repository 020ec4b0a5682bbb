// The compiled world as the engine's JSON document describes it (docs/format-json.md), as far as the
// preview reads it.

export interface GroupeNominal {
  determinant: string | null;
  nom: string;
  epithete: string | null;
}

export interface ProprieteElement {
  nom: string;
  type: string;
  valeur: string;
}

export interface ElementGenerique {
  determinant: string | null;
  nom: string;
  epithete: string | null;
  classe: string | null;
  genre: string;
  nombre: string;
  quantite: number;
  nomS: string | null;
  epitheteS: string | null;
  nomP: string | null;
  epitheteP: string | null;
  position: { sujet: string; position: string; complement: string } | null;
  ligne?: number; // of the scenario sentence that declares it; 0 for the base library's
  attributs: string[];
  description: string | null;
  proprietes: ProprieteElement[];
  reactions: Reaction[];
  capacites: { verbe: string; complement: string | null }[];
  synonymes: GroupeNominal[];
  categorie?: "classique" | "porteOuObstacle" | "special";
}

export interface Reaction {
  sujets: GroupeNominal[];
  instructions: Instruction[];
}

export interface InstructionSimple {
  infinitif: string;
  sujet: GroupeNominal | null;
  verbe: string | null;
  negation: string | null;
  complement1: string | null;
  preposition1: string | null;
  sujetComplement1: GroupeNominal | null;
  proprieteSujet: string | null;
}

export interface InstructionConditionnelle {
  si: ConditionMulti | null;
  alors: Instruction[];
  sinon: Instruction[];
}

export type Instruction = InstructionSimple | InstructionConditionnelle;

export interface Condition {
  sujet: GroupeNominal | null;
  verbe: string;
  negation: string | null;
  complement: string | null;
  sujetComplement: GroupeNominal | null;
}

export interface ConditionMulti {
  lienFrereAine: string;
  condition?: Condition;
  typeLienSousConditions?: string;
  sousConditions?: ConditionMulti[];
}

export interface Evenement {
  type: "action" | "deplacement" | "jeu";
  infinitif: string | null;
  ceci: string | null;
  prepositionCeci: string | null;
  classeCeci: string | null;
  cela: string | null;
  prepositionCela: string | null;
  classeCela: string | null;
}

export interface Regle {
  type: string;
  evenements: Evenement[];
  instructions: Instruction[];
  ligne?: number;
}

export interface Action {
  infinitif: string;
  ceci: boolean;
  cela: boolean;
  cibleCeci: GroupeNominal | null;
  cibleCela: GroupeNominal | null;
  verifications: { conditions: ConditionMulti[]; resultats: Instruction[] }[];
  instructions: Instruction[];
  instructionsFinales: Instruction[];
  ligne?: number;
}

export interface Classe {
  nom: string;
  intitule: string;
  parent: string | null;
}

export interface MondeCompile {
  lieux: ElementGenerique[];
  objets: ElementGenerique[];
  speciaux: ElementGenerique[];
  compteurs: ElementGenerique[];
  types: Classe[];
  regles: Regle[];
  actions: Action[];
}

// The world as the preview shows it: the world's lists, and the counters, rules and actions beside it.
export interface Monde {
  lieux: ElementGenerique[];
  portesEtObstacles: ElementGenerique[];
  classiques: ElementGenerique[];
  speciaux: ElementGenerique[];
  classes: Map<string, Classe>;
}

export function lireMonde(json: MondeCompile): Monde {
  const objets = (categorie: ElementGenerique["categorie"]) => json.objets.filter((o) => o.categorie === categorie);
  return {
    lieux: json.lieux,
    portesEtObstacles: objets("porteOuObstacle"),
    classiques: objets("classique"),
    speciaux: [...objets("special"), ...json.speciaux],
    classes: new Map(json.types.map((classe) => [classe.nom, classe])),
  };
}

// The class and its ancestors, "objet → élément" style; "?" when the class is not resolved.
export function hierarchieClasse(classes: Map<string, Classe> | null, nom: string | null): string {
  if (!nom || !classes) return "?";
  const noms: string[] = [];
  for (let classe = classes.get(nom); classe && noms.length < 50; classe = classe.parent ? classes.get(classe.parent) : undefined) {
    noms.push(classe.intitule);
  }
  return noms.length > 0 ? noms.join(" → ") : "?";
}

export function estConditionnelle(ins: Instruction): ins is InstructionConditionnelle {
  return "si" in ins;
}
