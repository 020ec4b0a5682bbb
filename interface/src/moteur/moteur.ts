// The C++ engine compiled to WebAssembly. It is loaded once, on first need, so that the editor is ready
// before the engine has arrived.
import adresseWasm from "grivon-moteur/grivon-moteur.wasm";

// One message of the compiler: its stable name in the compiler's table, its severity, the line it names
// (0 when none) and its text as the page shows it, "00042 : " included.
export interface MessageCompilation {
  code: string;
  gravite: 'erreur'|'avertissement';
  ligne: number;
  texte: string;
}

export interface EtatLecteur {
  sortieJoueur: string;
  commande: string;
  indication: string;
  sortieEnAttente: boolean;
  commandeEnCours: boolean;
  actionsDifferees: boolean;
  jeuTermine: boolean;
}

// The state with only what the transcript gained since `recommencements` and `longueurSortie` (as given
// by the previous call); `recommence` when `suiteSortie` is the whole transcript.
export interface EtatLecteurDepuis extends Omit<EtatLecteur, "sortieJoueur"> {
  suiteSortie: string;
  recommence: boolean;
  recommencements: number;
  longueurSortie: number;
}

export interface Compilation {
  messages(): MessageCompilation[];
  avertissements(): MessageCompilation[];
  nombreDeLieux(): number;
  titreJeu(): string | null;
  actions(): { infinitif: string; ceci: boolean; cela: boolean }[];
  mondeJson(): string;
  carteJson(): string;
  delete(): void;
}

export interface Lecteur {
  changerJeu(compilation: Compilation | null): void;
  etat(): EtatLecteur;
  etatDepuis(recommencements: number, longueurSortie: number): EtatLecteurDepuis;
  setCommande(commande: string): void;
  onKeyDownEnter(): void;
  onKeyDown(): boolean;
  onClickValidate(): boolean;
  onKeyDownArrowUp(): void;
  onKeyDownArrowDown(): void;
  onKeyDownTab(): void;
  setAutoCommandes(texte: string): void;
  executerActionsDifferees(): boolean;
  delete(): void;
}

export type ModeSection = "tout" | "partie" | "chapitre" | "scène";

// One level of sections: titles (null when the shown text has no header of that level), the first line
// of each section in the whole scenario, the chosen index and the shown one (null for "all").
export interface NiveauSections {
  intitules: string[] | null;
  premieresLignes: number[];
  sel: number | null;
  act: number | null;
}

export interface EtatSections {
  mode: ModeSection;
  premierNumeroLigne: number;
  parties: NiveauSections;
  chapitres: NiveauSections;
  scenes: NiveauSections;
}

export interface SectionsScenario {
  initCodeSource(texte: string): void;
  changerTexteVisible(texte: string): void;
  rassemblerSource(): void;
  onMajSections(): void;
  onChangerSelPartie(index: number | null): void;
  onChangerSelChapitre(index: number | null): void;
  onChangerSelScene(index: number | null): void;
  codeSource(): string;
  texteVisible(): string;
  etat(): EtatSections;
  delete(): void;
}

export interface Moteur {
  SectionsScenario: new () => SectionsScenario;
  Compilation: new (scenario: string, bibliotheque: string | null) => Compilation;
  Lecteur: new (verbeux: boolean, debogueur: boolean) => Lecteur;
}

let chargement: Promise<Moteur> | null = null;

export function chargerMoteur(): Promise<Moteur> {
  chargement ??= import("grivon-moteur/grivon-moteur.mjs").then((module) =>
    module.default({ locateFile: () => new URL(adresseWasm, new URL("/", location.href)).href }),
  );
  return chargement;
}
