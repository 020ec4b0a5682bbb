// Reading the files that the author opens, resources of the application, and saving as a download.

export class ErreurFichier extends Error {}

// The text of a UTF-8 file; a file that is not valid UTF-8 is refused rather than shown garbled.
export async function lireFichierTexte(fichier: Blob & { name: string }): Promise<string> {
  const octets = new Uint8Array(await fichier.arrayBuffer());
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(octets);
  } catch {
    throw new ErreurFichier(
      `Le fichier «\u202f${fichier.name}\u202f» n’est pas un texte en UTF-8\u202f: il n’a pas été chargé et votre scénario est resté tel quel.`,
    );
  }
}

// A resource of the application by its path from the root ("assets/modeles/nouveau.gvn"), or null when
// absent. The page has no <base>: the path is taken from the origin's root, whatever the route shown.
export async function lireRessource(chemin: string): Promise<string | null> {
  try {
    const reponse = await fetch(new URL(chemin, new URL("/", location.href)), { cache: "no-cache" });
    if (!reponse.ok) {
      console.error("Fichier modèle pas trouvé:", chemin, reponse.status, reponse.statusText);
      return null;
    }
    return await reponse.text();
  } catch (erreur) {
    console.error("Fichier modèle pas trouvé:", chemin, erreur);
    return null;
  }
}

export function telecharger(texte: string, nom: string): void {
  const blob = new Blob([texte], { type: "text/plain;charset=utf-8" });
  const adresse = URL.createObjectURL(blob);
  const lien = document.createElement("a");
  lien.href = adresse;
  lien.download = nom;
  lien.style.display = "none";
  document.body.append(lien);
  lien.click();
  lien.remove();
  setTimeout(() => URL.revokeObjectURL(adresse), 1000);
}

// nameToSafeFileName: only ASCII letters, digits, "-" and "_" are kept.
export function nomDeFichierSur(nom: string): string {
  return nom.replace(/[^a-zA-Z0-9_-]/g, "");
}

// Every "sinon si" becomes "sinonsi". Only the two words themselves: "sinon simple" stays as written.
export function corrigerSinonSi(texte: string): string {
  return texte.replace(/(?<![\p{L}\p{N}_])sinon si(?![\p{L}\p{N}_])/giu, "sinonsi");
}
