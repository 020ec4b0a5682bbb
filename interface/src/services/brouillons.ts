// The work in progress of each browser tab, kept on the author's computer (IndexedDB) so that closing
// the tab, the browser or the computer loses nothing. This module only decides; base-brouillons.ts
// reads and writes.

export interface Brouillon {
  // The tab that wrote it: a reload of the page finds its own text, even with several tabs open.
  onglet: string;
  codeSource: string;
  // The selected part, chapter and scene, as decimal text; empty for none.
  partie: string;
  chapitre: string;
  scene: string;
  // The file the text came from or was last saved to, to save it again under the same name.
  nomFichier: string | null;
  // The fingerprint of the text as last loaded or saved to a file: the text differs from it when the
  // author has changes that no file holds.
  reference: string | null;
  // When it was written (milliseconds since 1970).
  date: number;
}

// How many drafts are kept: the newest ones, whatever their tab.
export const BROUILLONS_GARDES = 20;

// The draft a starting page takes back: its own tab's when it has one (a reload), otherwise the newest
// of all (a new tab, or the browser started again).
export function brouillonARestaurer(brouillons: readonly Brouillon[], onglet: string): Brouillon | null {
  const propre = brouillons.find((brouillon) => brouillon.onglet === onglet);
  if (propre) return propre;
  return plusRecents(brouillons)[0] ?? null;
}

// The tabs whose drafts are forgotten: all but the newest `garder`.
export function brouillonsAOublier(brouillons: readonly Brouillon[], garder = BROUILLONS_GARDES): string[] {
  return plusRecents(brouillons)
    .slice(garder)
    .map((brouillon) => brouillon.onglet);
}

function plusRecents(brouillons: readonly Brouillon[]): Brouillon[] {
  return [...brouillons].sort((a, b) => b.date - a.date);
}

// FNV-1a over the UTF-16 units: enough to tell two texts apart without storing the text twice.
export function empreinte(texte: string): string {
  let h = 0x811c9dc5;
  for (let i = 0; i < texte.length; i++) {
    h ^= texte.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return `${texte.length}:${h.toString(16)}`;
}

// Whether the text holds changes that no file holds. A blank text has nothing worth asking about.
export function aDesChangementsNonSauves(texte: string, reference: string | null): boolean {
  return texte.trim() !== "" && empreinte(texte) !== reference;
}

// Calls `action` once the calls have stopped for `delai` ms; `maintenant` runs it at once if pending.
export function differer(action: () => void, delai: number) {
  let minuterie: ReturnType<typeof setTimeout> | undefined;
  let enAttente = false;
  return {
    planifier(): void {
      enAttente = true;
      clearTimeout(minuterie);
      minuterie = setTimeout(() => {
        enAttente = false;
        action();
      }, delai);
    },
    maintenant(): void {
      clearTimeout(minuterie);
      if (!enAttente) return;
      enAttente = false;
      action();
    },
    annuler(): void {
      clearTimeout(minuterie);
      enAttente = false;
    },
    get enAttente(): boolean {
      return enAttente;
    },
  };
}

// The part, chapter and scene shown when the draft was kept.
export interface Selection {
  partie: number | null;
  chapitre: number | null;
  scene: number | null;
}

// The selection kept by a draft (decimal indexes, empty for none); null when none is chosen.
export function selectionDuBrouillon(brouillon: Pick<Brouillon, "partie" | "chapitre" | "scene">): Selection | null {
  const lire = (texte: string) => (/^\d+$/.test(texte) ? Number(texte) : null);
  const selection = { partie: lire(brouillon.partie), chapitre: lire(brouillon.chapitre), scene: lire(brouillon.scene) };
  return selection.partie === null && selection.chapitre === null && selection.scene === null ? null : selection;
}
