// The scenario cut into parts, chapters and scenes: the engine's SectionsScenario, which arrives with
// the engine after the editor. Until then the whole scenario is shown and a selection read from the
// draft waits for it. The workspace owns the editor; it hands this controller the text it shows and
// shows what comes back.
import type { ReactiveController, ReactiveControllerHost } from "lit";
import { chargerMoteur, type EtatSections, type SectionsScenario } from "../../moteur/moteur";
import type { NiveauListe } from "../panneau-sections";
import type { Selection } from "../../services/brouillons";

export type { Selection };

export interface HoteSections extends ReactiveControllerHost {
  // The text in the editor: the shown section, or the whole scenario.
  readonly texteVisibleActuel: string;
  // Shows a text in the editor (the section chosen, or the whole scenario).
  afficherTexteVisible(texte: string): void;
  setPremierNumeroLigne(numero: number): void;
}

export class ControleurSections implements ReactiveController {
  // The whole scenario, with the shown section in place once gathered.
  codeSource = "";
  etat: EtatSections | null = null;
  private sections: SectionsScenario | null = null;
  private preparation: Promise<void> | null = null;
  private selectionEnAttente: Selection | null = null;
  // While a file loads, the lists ignore changes.
  chargement = false;

  constructor(private readonly hote: HoteSections) {
    hote.addController(this);
  }

  hostConnected(): void {}

  hostDisconnected(): void {
    this.sections?.delete();
    this.sections = null;
    this.preparation = null;
  }

  get pret(): boolean {
    return this.sections !== null;
  }

  // The selection to keep with the draft.
  get selection(): Selection | null {
    if (!this.sections) return this.selectionEnAttente;
    return {
      partie: this.etat?.parties.sel ?? null,
      chapitre: this.etat?.chapitres.sel ?? null,
      scene: this.etat?.scenes.sel ?? null,
    };
  }

  // A new scenario: shown whole, then cut; `selection` is applied once the engine is there.
  initCodeSource(texte: string, selection: Selection | null): void {
    this.codeSource = texte;
    this.selectionEnAttente = selection;
    this.chargement = false;
    this.hote.afficherTexteVisible(texte);
    if (this.sections) {
      this.sections.initCodeSource(texte);
      this.appliquerSelection();
    }
  }

  // Loads the engine (once), cuts the scenario, then applies the waiting selection, part first.
  preparer(): Promise<void> {
    this.preparation ??= (async () => {
      try {
        const moteur = await chargerMoteur();
        if (this.sections) return;
        const sections = new moteur.SectionsScenario();
        this.codeSource = this.hote.texteVisibleActuel;
        sections.initCodeSource(this.codeSource);
        this.sections = sections;
        if (this.chargement) return;
        this.appliquerSelection();
      } catch (erreur) {
        console.error("Le moteur n’a pas pu être chargé :", erreur);
        this.preparation = null;
      }
    })();
    return this.preparation;
  }

  private appliquerSelection(): void {
    const selection = this.selectionEnAttente;
    this.selectionEnAttente = null;
    if (this.sections && selection) {
      if (selection.partie !== null) this.sections.onChangerSelPartie(selection.partie);
      if (selection.chapitre !== null) this.sections.onChangerSelChapitre(selection.chapitre);
      if (selection.scene !== null) this.sections.onChangerSelScene(selection.scene);
    }
    this.appliquer();
  }

  // Shows what the sections answer: the shown text, the lists and the gutter's first number.
  private appliquer(): void {
    if (!this.sections) return;
    this.hote.afficherTexteVisible(this.sections.texteVisible());
    this.codeSource = this.sections.codeSource();
    this.etat = this.sections.etat();
    this.hote.setPremierNumeroLigne(this.etat.premierNumeroLigne);
    this.hote.requestUpdate();
  }

  // Puts the shown section back into the whole scenario. `afficher`: a section that lost its final line
  // break gets it back in the editor too (not while the author types: the caret would move).
  rassembler(afficher = true): void {
    const visible = this.hote.texteVisibleActuel;
    if (!this.sections) {
      this.codeSource = visible;
      return;
    }
    this.sections.changerTexteVisible(visible);
    this.sections.rassemblerSource();
    this.codeSource = this.sections.codeSource();
    if (afficher) this.hote.afficherTexteVisible(this.sections.texteVisible());
  }

  // Cuts again after an edit.
  majSections(): void {
    if (this.chargement) return;
    if (!this.sections) {
      this.codeSource = this.hote.texteVisibleActuel;
      return;
    }
    this.sections.changerTexteVisible(this.hote.texteVisibleActuel);
    this.sections.onMajSections();
    this.appliquer();
  }

  changerSelection(niveau: NiveauListe, index: number | null): void {
    if (this.chargement || !this.sections) return;
    // The shown text goes back first: the editor may still hold an edit its focus-out has not saved.
    this.sections.changerTexteVisible(this.hote.texteVisibleActuel);
    if (niveau === "partie") this.sections.onChangerSelPartie(index);
    else if (niveau === "chapitre") this.sections.onChangerSelChapitre(index);
    else this.sections.onChangerSelScene(index);
    this.appliquer();
  }

  // Shows the section that holds a line of the whole scenario, unless the shown text holds it already.
  montrerLigne(ligne: number): void {
    if (!this.sections || !this.etat || this.etat.mode === "tout") return;
    const premiere = this.etat.premierNumeroLigne;
    const nombre = this.hote.texteVisibleActuel.split(/\r\n|\r|\n/).length;
    if (ligne >= premiere && ligne < premiere + nombre) return;
    // Cut again with any later edit in place, so that the parts' first lines are current.
    this.majSections();
    const parties = this.sections.etat().parties;
    let partie: number | null = null;
    if (parties.intitules) {
      parties.premieresLignes.forEach((debut, index) => {
        if (debut <= ligne) partie = index;
      });
      if (partie === 0 && parties.intitules[0] === "(sans nom)") partie = null;
    }
    this.sections.onChangerSelPartie(partie);
    this.appliquer();
  }

  get premierNumeroLigne(): number {
    return this.etat?.premierNumeroLigne ?? 1;
  }
}
