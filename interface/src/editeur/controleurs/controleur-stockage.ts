// Keeps the scenario being edited on the author's computer: a short pause after each change, when the
// page is hidden or left, and asks before leaving with changes that no file holds. The drafts live in
// IndexedDB (services/base-brouillons.ts), one per tab, and come back after a reload, a closed tab or a
// restarted browser.
import type { ReactiveController, ReactiveControllerHost } from "lit";
import {
  aDesChangementsNonSauves,
  brouillonARestaurer,
  brouillonsAOublier,
  differer,
  empreinte,
  type Brouillon,
} from "../../services/brouillons";
import { ecrireBrouillon, lireBrouillons, oublierBrouillons } from "../../services/base-brouillons";
import { lireSession } from "../../services/stockage";

// What the workspace hands over to be kept; null while nothing may be written (a file is loading).
export interface ContenuAGarder {
  codeSource: string;
  partie: number | null;
  chapitre: number | null;
  scene: number | null;
}

export interface HoteStockage extends ReactiveControllerHost {
  contenuAGarder(): ContenuAGarder | null;
}

export const DELAI_ECRITURE_MS = 400;
const CLE_ONGLET = "GrivonOnglet";

export const MESSAGE_STOCKAGE_REFUSE =
  "Le navigateur n’a pas pu garder votre scénario sur cet ordinateur (espace plein ou stockage refusé)\u202f: " +
  "la dernière version gardée reste, mais vos dernières modifications seront perdues si vous fermez la page. " +
  "Sauvegardez-le (bouton «\u202fSauvegarder\u202f»).";

export class ControleurStockage implements ReactiveController {
  // The file the text came from or was saved to, for "Sauvegarder".
  nomFichier: string | null = null;
  // Set while the browser refuses to keep the text; the workspace shows it.
  refus: string | null = null;
  private reference: string | null = null;
  private readonly onglet = identifiantOnglet();
  private derniereEcriture: Promise<void> = Promise.resolve();
  private readonly ecriture = differer(() => void this.ecrire(), DELAI_ECRITURE_MS);

  constructor(private readonly hote: HoteStockage) {
    hote.addController(this);
  }

  hostConnected(): void {
    window.addEventListener("pagehide", this.surDepart);
    window.addEventListener("beforeunload", this.surAvantDepart);
    document.addEventListener("visibilitychange", this.surVisibilite);
  }

  hostDisconnected(): void {
    window.removeEventListener("pagehide", this.surDepart);
    window.removeEventListener("beforeunload", this.surAvantDepart);
    document.removeEventListener("visibilitychange", this.surVisibilite);
    this.ecriture.maintenant();
  }

  // The draft this page takes back, or null for a first visit (or a browser that keeps nothing).
  async restaurer(): Promise<Brouillon | null> {
    try {
      const brouillons = await this.avecSecours(await lireBrouillons());
      void oublierBrouillons(brouillonsAOublier(brouillons)).catch(() => {});
      const brouillon = brouillonARestaurer(brouillons, this.onglet) ?? this.brouillonAncien();
      if (brouillon) {
        this.nomFichier = brouillon.nomFichier;
        this.reference = brouillon.reference;
      }
      return brouillon;
    } catch (erreur) {
      console.warn("Les brouillons n’ont pas pu être lus :", erreur);
      return this.brouillonAncien();
    }
  }

  // The copies made while leaving replace older drafts of their tab, and go into IndexedDB.
  private async avecSecours(brouillons: Brouillon[]): Promise<Brouillon[]> {
    const secours = lireSecours();
    if (secours.length === 0) return brouillons;
    const resultat = [...brouillons];
    for (const copie of secours) {
      const index = resultat.findIndex((brouillon) => brouillon.onglet === copie.onglet);
      if (index >= 0 && resultat[index].date >= copie.date) continue;
      if (index >= 0) resultat[index] = copie;
      else resultat.push(copie);
      await ecrireBrouillon(copie);
    }
    oublierSecours(secours);
    return resultat;
  }

  // What an older version left in the session storage (the desktop window keeps it on disk).
  private brouillonAncien(): Brouillon | null {
    const session = lireSession();
    if (!session) return null;
    return { ...session, onglet: this.onglet, nomFichier: null, reference: null, date: 0 };
  }

  // The text changed: it is kept after a short pause.
  modifie(): void {
    this.ecriture.planifier();
  }

  // Keeps the text now (before compiling, on leaving); resolves once written.
  maintenant(): Promise<void> {
    this.ecriture.maintenant();
    return this.derniereEcriture;
  }

  // The text as loaded from a file or an example, or as just saved to a file: no change to lose.
  marquerReference(texte: string, nomFichier?: string | null): void {
    this.reference = empreinte(texte);
    if (nomFichier !== undefined) this.nomFichier = nomFichier;
    this.ecriture.planifier();
  }

  aDesChangements(texte: string): boolean {
    return aDesChangementsNonSauves(texte, this.reference);
  }

  // The draft as the workspace holds it now, or null while nothing may be kept.
  private brouillonActuel(): Brouillon | null {
    const contenu = this.hote.contenuAGarder();
    if (!contenu) return null;
    const texte = (valeur: number | null) => (valeur === null ? "" : String(valeur));
    return {
      onglet: this.onglet,
      codeSource: contenu.codeSource,
      partie: texte(contenu.partie),
      chapitre: texte(contenu.chapitre),
      scene: texte(contenu.scene),
      nomFichier: this.nomFichier,
      reference: this.reference,
      date: Date.now(),
    };
  }

  private ecrire(): Promise<void> {
    const brouillon = this.brouillonActuel();
    if (!brouillon) return this.derniereEcriture;
    // One write at a time, in order: a slow large write is never overtaken by an older one.
    this.derniereEcriture = this.derniereEcriture.then(async () => {
      try {
        await ecrireBrouillon(brouillon);
        if (this.refus) {
          this.refus = null;
          this.hote.requestUpdate();
        }
      } catch (erreur) {
        console.warn("Le scénario n’a pas pu être gardé :", erreur);
        this.refus = MESSAGE_STOCKAGE_REFUSE;
        this.hote.requestUpdate();
      }
    });
    return this.derniereEcriture;
  }

  // The page goes (closed, reloaded): IndexedDB may not finish a write started now, so the draft is
  // also copied, at once, into the local storage, when it fits there; the next start takes it back.
  private surDepart = () => {
    this.ecriture.maintenant();
    const brouillon = this.brouillonActuel();
    if (brouillon) ecrireSecours(brouillon);
  };

  private surVisibilite = () => {
    if (document.visibilityState === "hidden") this.ecriture.maintenant();
  };

  // Leaving with changes that no file holds asks first; the text is kept either way.
  private surAvantDepart = (evenement: BeforeUnloadEvent) => {
    this.ecriture.maintenant();
    const contenu = this.hote.contenuAGarder();
    if (contenu && this.aDesChangements(contenu.codeSource)) {
      evenement.preventDefault();
      evenement.returnValue = "";
    }
  };
}

// The tab's own name, kept by the session storage, which a reload keeps and a new tab does not.
function identifiantOnglet(): string {
  try {
    const existant = sessionStorage.getItem(CLE_ONGLET);
    if (existant) return existant;
    const nouveau = nomAuHasard();
    sessionStorage.setItem(CLE_ONGLET, nouveau);
    return nouveau;
  } catch {
    return nomAuHasard();
  }
}

// crypto.randomUUID exists only in secure contexts; the desktop window's own scheme may not be one.
function nomAuHasard(): string {
  if (typeof crypto.randomUUID === "function") return crypto.randomUUID();
  return Array.from(crypto.getRandomValues(new Uint32Array(4)), (n) => n.toString(16)).join("-");
}

const PREFIXE_SECOURS = "GrivonSecours:";

function ecrireSecours(brouillon: Brouillon): void {
  try {
    localStorage.setItem(PREFIXE_SECOURS + brouillon.onglet, JSON.stringify(brouillon));
  } catch {
    // Too large for the local storage: the last IndexedDB write, a moment older, is what comes back.
    try {
      localStorage.removeItem(PREFIXE_SECOURS + brouillon.onglet);
    } catch {
      /* no storage at all */
    }
  }
}

function lireSecours(): Brouillon[] {
  const copies: Brouillon[] = [];
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const cle = localStorage.key(i);
      if (!cle?.startsWith(PREFIXE_SECOURS)) continue;
      try {
        const copie = JSON.parse(localStorage.getItem(cle) ?? "null") as Brouillon | null;
        if (copie && typeof copie.codeSource === "string" && typeof copie.onglet === "string") copies.push(copie);
      } catch {
        /* a damaged copy is left out */
      }
    }
  } catch {
    /* no storage */
  }
  return copies;
}

function oublierSecours(copies: readonly Brouillon[]): void {
  try {
    for (const copie of copies) localStorage.removeItem(PREFIXE_SECOURS + copie.onglet);
  } catch {
    /* no storage */
  }
}
