// Whether the scenario was changed since it was loaded or saved, so that loading another text over it
// asks first. The reference is kept with the session, so that it survives a reload of the page.
const CLE_REFERENCE = "CodeSourceReference";

function empreinte(texte: string): string {
  // FNV-1a over the UTF-16 units: enough to tell two texts apart, without storing the text twice.
  let h = 0x811c9dc5;
  for (let i = 0; i < texte.length; i++) {
    h ^= texte.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return `${texte.length}:${h.toString(16)}`;
}

export function marquerReference(texte: string): void {
  try {
    sessionStorage.setItem(CLE_REFERENCE, empreinte(texte));
  } catch {
    /* without storage every text counts as changed, which only asks more often */
  }
}

export function estModifie(texte: string): boolean {
  if (texte.trim() === "") return false;
  try {
    return sessionStorage.getItem(CLE_REFERENCE) !== empreinte(texte);
  } catch {
    return true;
  }
}
