// The editor's preferences (local storage, kept across sessions). The work in progress lives in
// IndexedDB (base-brouillons.ts); what older versions kept in the session storage is still read once,
// so that an update loses nothing.

import { THEMES } from "../editeur/themes";

export const CLES_PREFERENCES = {
  corrigerSinonSi: "CorrigerSinonSi",
  sansMiseEnForme: "SansMiseEnForme",
  tailleTexte: "EditeurTailleTexte",
  theme: "EditeurTheme",
} as const;

export const CLES_SESSION = {
  codeSource: "CodeSource",
  partie: "SelPartieIndex",
  chapitre: "SelChapitreIndex",
  scene: "SelSceneIndex",
} as const;

export interface Preferences {
  corrigerSinonSi: boolean;
  sansMiseEnForme: boolean;
  tailleTexte: number;
  theme: string;
}

export const PREFERENCES_PAR_DEFAUT: Preferences = {
  corrigerSinonSi: true,
  sansMiseEnForme: false,
  tailleTexte: 18,
  theme: "monokai",
};

function lire(stockage: Storage | null, cle: string): string | null {
  try {
    return stockage?.getItem(cle) ?? null;
  } catch {
    return null;
  }
}

function stockageLocal(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

function stockageSession(): Storage | null {
  try {
    return window.sessionStorage;
  } catch {
    return null;
  }
}

// True when the value was written.
function ecrire(stockage: Storage | null, cle: string, valeur: string): boolean {
  try {
    if (!stockage) return false;
    stockage.setItem(cle, valeur);
    return true;
  } catch {
    return false;
  }
}

export function lirePreferences(): Preferences {
  const preferences = { ...PREFERENCES_PAR_DEFAUT };
  const local = stockageLocal();
  const corriger = lire(local, CLES_PREFERENCES.corrigerSinonSi);
  if (corriger !== null) preferences.corrigerSinonSi = corriger !== "0";
  const sansMiseEnForme = lire(local, CLES_PREFERENCES.sansMiseEnForme);
  if (sansMiseEnForme !== null) preferences.sansMiseEnForme = sansMiseEnForme === "1";
  const taille = lire(local, CLES_PREFERENCES.tailleTexte);
  if (taille !== null && Number.isFinite(Number(taille)) && taille.trim() !== "") {
    preferences.tailleTexte = Number(taille);
  }
  const theme = lire(local, CLES_PREFERENCES.theme);
  // A theme no longer offered gives way to the default one.
  if (theme !== null && THEMES.includes(theme)) preferences.theme = theme;
  return preferences;
}

export function ecrirePreference(cle: keyof Preferences, valeur: boolean | number | string): void {
  const texte = typeof valeur === "boolean" ? (valeur ? "1" : "0") : String(valeur);
  ecrire(stockageLocal(), CLES_PREFERENCES[cle], texte);
}

export interface Session {
  codeSource: string;
  partie: string;
  chapitre: string;
  scene: string;
}

// The work in progress as older versions kept it.
export function lireSession(): Session | null {
  const session = stockageSession();
  const codeSource = lire(session, CLES_SESSION.codeSource);
  if (codeSource === null) return null;
  return {
    codeSource,
    partie: lire(session, CLES_SESSION.partie) ?? "",
    chapitre: lire(session, CLES_SESSION.chapitre) ?? "",
    scene: lire(session, CLES_SESSION.scene) ?? "",
  };
}
