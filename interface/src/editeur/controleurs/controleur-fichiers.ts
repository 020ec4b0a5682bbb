// The scenario's files: the example models shipped with the application, the files the author opens,
// and "Sauvegarder". Where the browser offers the File System Access API, a file opened by the author is
// saved back to that same file; elsewhere "Sauvegarder" downloads the text under the file's own name.
import type { ReactiveController, ReactiveControllerHost } from "lit";
import { ErreurFichier, lireFichierTexte, lireRessource, nomDeFichierSur, telecharger } from "../../services/fichiers";

export const NOM_PAR_DEFAUT = "grivon.gvn";
export const TYPES_ACCEPTES = ".gvn,.sol,.txt";

// What the browser's file pickers give (File System Access), reduced to what is used here.
interface PoigneeFichier {
  name: string;
  getFile(): Promise<File>;
  createWritable(): Promise<{ write(texte: string): Promise<void>; close(): Promise<void> }>;
}
type ChoisirFichiers = (options: object) => Promise<PoigneeFichier[]>;

// A file chosen by the author: its text, or, for a solution file, the commands to replay.
export type FichierLu =
  | { genre: "scenario"; nom: string; texte: string }
  | { genre: "solution"; nom: string; texte: string }
  | { genre: "ignore" };

export class ControleurFichiers implements ReactiveController {
  // The file that "Sauvegarder" writes back to, when the browser gave one.
  private poignee: PoigneeFichier | null = null;

  constructor(hote: ReactiveControllerHost) {
    hote.addController(this);
  }

  hostConnected(): void {}

  // The name of the example model of an address ("/ex_lieux_01"), or null when nothing is left of it.
  static nomExemple(parametre: string): string | null {
    const nom = nomDeFichierSur(parametre);
    return nom ? `${nom}.gvn` : null;
  }

  // The text of an example model ("nouveau.gvn" for a new scenario), or null when there is none.
  lireExemple(fichier: string): Promise<string | null> {
    return lireRessource(`assets/modeles/${fichier}`);
  }

  // Lets the author pick a file. With the File System Access API the file is kept to be saved back to;
  // `choixClassique` opens the page's own file input otherwise (its change event then calls `lire`).
  async choisir(choixClassique: () => void): Promise<FichierLu | null> {
    const choisir = (window as unknown as { showOpenFilePicker?: ChoisirFichiers }).showOpenFilePicker;
    if (typeof choisir !== "function") {
      choixClassique();
      return null;
    }
    let poignees: PoigneeFichier[];
    try {
      poignees = await choisir.call(window, {
        types: [{ description: "Scénarios et solutions Grivon", accept: { "text/plain": [".gvn", ".sol", ".txt"] } }],
        excludeAcceptAllOption: false,
        multiple: false,
      });
    } catch (erreur) {
      // The author closed the picker: nothing to do. Any other refusal falls back on the plain input.
      if (erreur instanceof DOMException && erreur.name === "AbortError") return { genre: "ignore" };
      choixClassique();
      return null;
    }
    const poignee = poignees[0];
    if (!poignee) return { genre: "ignore" };
    const lu = await this.lire(await poignee.getFile());
    if (lu.genre === "scenario") this.poignee = poignee;
    return lu;
  }

  // Reads a chosen file: a scenario (".gvn", ".txt"), a solution (".sol"), or anything else, ignored.
  async lire(fichier: File): Promise<FichierLu> {
    console.log("chargement de", fichier.name);
    const nom = fichier.name.toLowerCase();
    if (nom.endsWith(".gvn") || nom.endsWith(".txt")) {
      this.poignee = null;
      return { genre: "scenario", nom: fichier.name, texte: await lireFichierTexte(fichier) };
    }
    if (nom.endsWith(".sol")) return { genre: "solution", nom: fichier.name, texte: await lireFichierTexte(fichier) };
    return { genre: "ignore" };
  }

  // A text that did not come from the kept file (an example, a new scenario) is not written over it.
  oublierFichier(): void {
    this.poignee = null;
  }

  // Saves the scenario: back to the file it came from when the browser allows it, as a download named
  // after it otherwise. Resolves to the name used.
  async sauvegarder(texte: string, nom: string | null): Promise<string> {
    const poignee = this.poignee;
    if (poignee) {
      try {
        const flux = await poignee.createWritable();
        await flux.write(texte);
        await flux.close();
        return poignee.name;
      } catch (erreur) {
        // Permission refused, or the file went away: the download below still saves the text.
        console.warn("Le fichier n’a pas pu être réécrit :", erreur);
      }
    }
    const nomFinal = nom && /\.(gvn|txt)$/i.test(nom) ? nom : NOM_PAR_DEFAUT;
    telecharger(texte, nomFinal);
    return nomFinal;
  }
}

export { ErreurFichier };
