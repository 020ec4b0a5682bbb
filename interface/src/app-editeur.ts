// The editor workspace: write the scenario (whole, or one part, chapter or scene at a time), compile it,
// read the verdict and the errors, play the game and browse the compiled world, with the preferences and
// the work in progress kept in the browser's storage.
import { LitElement, html, nothing, type PropertyValues } from "lit";
import { Tooltip } from "bootstrap";
import {
  THEMES_CLAIRS,
  THEMES_FONCES,
  allerALaLigne,
  effacerMarqueLigne,
  changerPremierNumeroLigne,
  changerTailleTexte,
  changerTheme,
  creerEditeur,
  type Editeur,
} from "./editeur/editeur-code";
import type { GvnLecteur } from "./lecteur/gvn-lecteur";
import { lireMonde, type MondeCompile } from "./apercu/donnees";
import type { Carte } from "./apercu/disposition-carte";
import "./apercu/apercu-monde";
import { panneauSections, type NiveauListe } from "./editeur/panneau-sections";
import {
  chargerMoteur,
  type Compilation,
  type EtatSections,
  type MessageCompilation,
  type SectionsScenario,
} from "./moteur/moteur";
import {
  ErreurFichier,
  corrigerSinonSi,
  lireFichierTexte,
  lireRessource,
  nomDeFichierSur,
  telecharger,
} from "./services/fichiers";
import { ecrirePreference, ecrireSession, lirePreferences, lireSession } from "./services/stockage";
import { estModifie, marquerReference } from "./services/suivi-modifications";

export type Onglet = "scenario" | "analyse" | "jeu" | "apercu";

export const ADRESSE_WIKI = "https://grivon.fr/wiki";
const CHEMIN_COMMANDES = "assets/modeles/commandes.gvn";
const DELAI_EDITEUR_MS = 200;
const QUESTION_REMPLACER =
  "Votre scénario a été modifié depuis son chargement ou sa dernière sauvegarde.\n\n" +
  "Le remplacer quand même\u202f? Les modifications seront perdues.";

export class AppEditeur extends LitElement {
  static properties = {
    fichier: { type: String },
    tab: { state: true },
    codeSource: { state: true },
    sectionCodeSourceVisible: { state: true },
    etatSections: { state: true },
    messages: { state: true },
    avertissements: { state: true },
    compilation: { state: true },
    scenarioVide: { state: true },
    compilationEnCours: { state: true },
    compilationTerminee: { state: true },
    chargementFichierEnCours: { state: true },
    afficherPreferences: { state: true },
    afficherSections: { state: true },
    theme: { state: true },
    tailleTexte: { state: true },
    corrigerSinonSi: { state: true },
    sansMiseEnForme: { state: true },
    alerte: { state: true },
    information: { state: true },
  };

  declare fichier: string | null;
  declare tab: Onglet;
  declare codeSource: string;
  declare sectionCodeSourceVisible: string;
  declare etatSections: EtatSections | null;
  declare messages: MessageCompilation[] | null;
  // What compiles but is most likely a mistake: shown after the errors, it never stops the game.
  declare avertissements: MessageCompilation[];
  declare compilation: Compilation | null;
  declare scenarioVide: boolean;
  declare compilationEnCours: boolean;
  declare compilationTerminee: boolean;
  declare chargementFichierEnCours: boolean;
  declare afficherPreferences: boolean;
  declare afficherSections: boolean;
  declare theme: string;
  declare tailleTexte: number;
  declare corrigerSinonSi: boolean;
  declare sansMiseEnForme: boolean;
  declare alerte: string | null;
  declare information: string | null;

  private editeur: Editeur | null = null;
  private bibliotheque: string | null = null;
  private infobulles: Tooltip[] = [];
  // The sections live in the engine, which arrives after the editor: until then the whole scenario is
  // shown, and the selection read from the session waits for it.
  private sections: SectionsScenario | null = null;
  private preparationSections: Promise<void> | null = null;
  // What the preview shows, read from the compilation when the tab is first shown.
  private apercu: { compilation: Compilation; monde: MondeCompile; carte: Carte } | null = null;
  private selectionEnAttente: Selection | null = null;

  constructor() {
    super();
    this.fichier = null;
    this.tab = "scenario";
    this.codeSource = "";
    this.sectionCodeSourceVisible = "";
    this.etatSections = null;
    this.messages = null;
    this.avertissements = [];
    this.compilation = null;
    this.scenarioVide = false;
    this.compilationEnCours = false;
    this.compilationTerminee = false;
    this.chargementFichierEnCours = false;
    this.afficherPreferences = false;
    this.afficherSections = false;
    this.alerte = null;
    this.information = null;
    const preferences = lirePreferences();
    this.theme = preferences.theme;
    this.tailleTexte = preferences.tailleTexte;
    this.corrigerSinonSi = preferences.corrigerSinonSi;
    this.sansMiseEnForme = preferences.sansMiseEnForme;
  }

  protected createRenderRoot() {
    return this;
  }

  connectedCallback(): void {
    super.connectedCallback();
    window.addEventListener("pagehide", this.surFermeture);
    window.addEventListener("keydown", this.surRaccourci);
    void this.demarrer();
  }

  disconnectedCallback(): void {
    super.disconnectedCallback();
    window.removeEventListener("pagehide", this.surFermeture);
    window.removeEventListener("keydown", this.surRaccourci);
    this.sauvegarderSession();
    for (const infobulle of this.infobulles) infobulle.dispose();
    this.sections?.delete();
    this.sections = null;
  }

  private surFermeture = () => this.sauvegarderSession();

  // Ctrl+Entrée compiles from anywhere in the workspace.
  private surRaccourci = (evenement: KeyboardEvent) => {
    if (evenement.key === "Enter" && (evenement.ctrlKey || evenement.metaKey) && !evenement.isComposing) {
      evenement.preventDefault();
      void this.onCompiler();
    }
  };

  // --- Start ---

  private async demarrer(): Promise<void> {
    const fichier = this.fichier;
    if (fichier === "nb") {
      this.sansMiseEnForme = true;
      ecrirePreference("sansMiseEnForme", true);
    }
    const session = lireSession();
    if (fichier && fichier !== "nb") {
      if (session && estModifie(session.codeSource) && !window.confirm(QUESTION_REMPLACER)) {
        history.replaceState(null, "", "/");
        this.initCodeSource(session.codeSource);
        return;
      }
      await this.onChargerFichierCloud(false);
    } else if (session) {
      const selection = lireSelection(session);
      this.initCodeSource(session.codeSource, false, selection);
      // The editor already shows the whole scenario; the chosen section replaces it once the engine has
      // come.
      if (selection) await this.preparerSections();
    } else {
      await this.onChargerFichierCloud(true);
    }
  }

  // --- The scenario text ---

  // `selection`: the part, chapter and scene to show again (read from the session).
  initCodeSource(texte: string, chargeFrais = true, selection: Selection | null = null): void {
    this.codeSource = texte;
    this.selectionEnAttente = selection;
    if (chargeFrais) marquerReference(texte);
    this.chargementFichierEnCours = false;
    this.afficherTexteVisible(texte);
    this.marquerEditeurPret();
    if (this.sections) {
      this.sections.initCodeSource(texte);
      this.appliquerSelection();
    }
    this.onMajSections();
  }

  private appliquerSelection(): void {
    const selection = this.selectionEnAttente;
    this.selectionEnAttente = null;
    if (this.sections && selection) {
      if (selection.partie !== null) this.sections.onChangerSelPartie(selection.partie);
      if (selection.chapitre !== null) this.sections.onChangerSelChapitre(selection.chapitre);
      if (selection.scene !== null) this.sections.onChangerSelScene(selection.scene);
    }
    this.appliquerSections();
  }

  // --- Sections ---

  // Loads the engine (once) and cuts the scenario into sections, then applies the selection kept by
  // the session, part first.
  private preparerSections(): Promise<void> {
    this.preparationSections ??= (async () => {
      try {
        const moteur = await chargerMoteur();
        const sections = new moteur.SectionsScenario();
        this.codeSource = this.texteVisibleActuel;
        sections.initCodeSource(this.codeSource);
        this.sections = sections;
        if (this.chargementFichierEnCours) return;
        this.appliquerSelection();
        this.sauvegarderSession();
      } catch (erreur) {
        console.error("Le moteur n’a pas pu être chargé :", erreur);
        this.preparationSections = null;
      }
    })();
    return this.preparationSections;
  }

  // Shows what the sections answer: the shown text, the lists and the gutter's first number.
  private appliquerSections(): void {
    if (!this.sections) return;
    this.afficherTexteVisible(this.sections.texteVisible());
    this.codeSource = this.sections.codeSource();
    this.etatSections = this.sections.etat();
    this.setPremierNumeroLigne(this.etatSections.premierNumeroLigne);
  }

  private afficherTexteVisible(texte: string): void {
    this.sectionCodeSourceVisible = texte;
    if (this.editeur && this.editeur.getValue() !== texte) this.editeur.setValue(texte, -1);
  }

  // Puts the shown section back into the whole scenario.
  rassemblerSource(): void {
    const visible = this.texteVisibleActuel;
    if (!this.sections) {
      this.sectionCodeSourceVisible = visible;
      this.codeSource = visible;
      return;
    }
    this.sections.changerTexteVisible(visible);
    this.sections.rassemblerSource();
    this.codeSource = this.sections.codeSource();
    // A section that lost its final line break gets it back, in the editor too.
    this.afficherTexteVisible(this.sections.texteVisible());
  }

  private onChangerSel(niveau: NiveauListe, index: number | null): void {
    if (this.chargementFichierEnCours || !this.sections) return;
    // The shown text goes back first: the editor may still hold an edit its focus-out has not saved.
    this.sections.changerTexteVisible(this.texteVisibleActuel);
    if (niveau === "partie") this.sections.onChangerSelPartie(index);
    else if (niveau === "chapitre") this.sections.onChangerSelChapitre(index);
    else this.sections.onChangerSelScene(index);
    this.appliquerSections();
    this.sauvegarderSession();
  }

  // Shows the section that holds a line of the whole scenario, unless the shown text holds it already.
  private montrerLigne(ligne: number): void {
    if (!this.sections || !this.etatSections || this.etatSections.mode === "tout") return;
    const premiere = this.etatSections.premierNumeroLigne;
    const nombre = this.texteVisibleActuel.split(/\r\n|\r|\n/).length;
    if (ligne >= premiere && ligne < premiere + nombre) return;
    // Cut again with any later edit in place, so that the parts' first lines are current.
    this.onMajSections();
    const parties = this.sections.etat().parties;
    let partie: number | null = null;
    if (parties.intitules) {
      parties.premieresLignes.forEach((debut, index) => {
        if (debut <= ligne) partie = index;
      });
      if (partie === 0 && parties.intitules[0] === "(sans nom)") partie = null;
    }
    this.sections.onChangerSelPartie(partie);
    this.appliquerSections();
    this.sauvegarderSession();
  }

  // The first time the editor shows a scenario, in the page's performance timeline.
  private marquerEditeurPret(): void {
    if (this.editeur && this.codeSource !== "" && performance.getEntriesByName("grivon:editeur-pret").length === 0) {
      performance.mark("grivon:editeur-pret");
      this.prechaufferMoteur();
    }
  }

  // Once the editor is ready, and while the author reads, the engine is fetched and compiles the base
  // library once: the browser compiles WebAssembly lazily, so the author's first analysis would
  // otherwise pay for it.
  private prechaufferMoteur(): void {
    const prechauffer = async () => {
      try {
        const [moteur, bibliotheque] = await Promise.all([chargerMoteur(), this.lireBibliotheque()]);
        await this.preparerSections();
        if (this.compilation || this.compilationEnCours) return;
        new moteur.Compilation("", bibliotheque).delete();
      } catch (erreur) {
        console.error("Le moteur n’a pas pu être chargé :", erreur);
      }
    };
    if ("requestIdleCallback" in window) requestIdleCallback(() => void prechauffer(), { timeout: 2000 });
    else setTimeout(() => void prechauffer(), 500);
  }

  // The text in the editor: the shown section, or the whole scenario.
  private get texteVisibleActuel(): string {
    return this.editeur && !this.sansMiseEnForme ? this.editeur.getValue() : this.sectionCodeSourceVisible;
  }

  // The whole scenario with the edit in place.
  private get texteActuel(): string {
    this.rassemblerSource();
    return this.codeSource;
  }

  // Recomputes the sections after an edit (the session is saved on the way).
  onMajSections(): void {
    if (this.chargementFichierEnCours) return;
    if (this.sections) {
      this.sections.changerTexteVisible(this.texteVisibleActuel);
      this.sections.onMajSections();
      this.appliquerSections();
    }
    this.sauvegarderSession();
  }

  sauvegarderSession(): void {
    if (this.chargementFichierEnCours) return;
    this.rassemblerSource();
    const index = (valeur: number | null | undefined) => (valeur === null || valeur === undefined ? "" : String(valeur));
    const selection: Selection | null = this.sections
      ? {
          partie: this.etatSections?.parties.sel ?? null,
          chapitre: this.etatSections?.chapitres.sel ?? null,
          scene: this.etatSections?.scenes.sel ?? null,
        }
      : this.selectionEnAttente;
    const reussi = ecrireSession({
      codeSource: this.codeSource,
      partie: index(selection?.partie),
      chapitre: index(selection?.chapitre),
      scene: index(selection?.scene),
    });
    this.alerte = reussi
      ? this.alerte === MESSAGE_SESSION_PLEINE
        ? null
        : this.alerte
      : MESSAGE_SESSION_PLEINE;
  }

  private onCodeFocusOut(): void {
    setTimeout(() => {
      if (!this.compilationEnCours) this.onMajSections();
    }, 10);
  }

  private onSaisieTexte(evenement: Event): void {
    this.sectionCodeSourceVisible = (evenement.target as HTMLTextAreaElement).value;
  }

  // --- Compiling ---

  async onCompiler(): Promise<void> {
    if (this.compilationEnCours) return;
    this.compilationEnCours = true;
    this.compilationTerminee = false;
    this.showTab("analyse");
    this.onMajSections();
    try {
      if (this.codeSource.trim() === "") {
        this.scenarioVide = true;
        this.messages = [];
        this.avertissements = [];
        return;
      }
      this.scenarioVide = false;
      if (this.corrigerSinonSi && corrigerSinonSi(this.codeSource) !== this.codeSource) {
        // The shown section is corrected the same way, then put back.
        const visible = this.texteVisibleActuel;
        if (this.editeur && !this.sansMiseEnForme) this.editeur.session.setValue(corrigerSinonSi(visible));
        else this.sectionCodeSourceVisible = corrigerSinonSi(visible);
        this.onMajSections();
      }
      const [moteur, bibliotheque] = await Promise.all([chargerMoteur(), this.lireBibliotheque()]);
      // Timed in the page's performance timeline, where the developer tools and the benchmarks read it.
      performance.mark("grivon:compilation-debut");
      const compilation = new moteur.Compilation(this.codeSource, bibliotheque);
      performance.measure("grivon:compilation", "grivon:compilation-debut");
      const precedente = this.compilation;
      this.compilation = compilation;
      this.information = null;
      this.messages = compilation.messages();
      this.avertissements = compilation.avertissements();
      this.lecteur?.changerJeu(moteur, compilation);
      precedente?.delete();
      if (this.messages.length === 0) this.showTab("jeu");
    } catch (erreur) {
      console.error("onCompiler:", erreur);
      this.alerte = "Le moteur de Grivon n’a pas pu être chargé\u202f: actualisez la page pour réessayer.";
    } finally {
      this.compilationEnCours = false;
      this.compilationTerminee = true;
      performance.mark("grivon:analyse-terminee");
    }
  }

  private async lireBibliotheque(): Promise<string | null> {
    this.bibliotheque ??= await lireRessource(CHEMIN_COMMANDES);
    return this.bibliotheque;
  }

  private get lecteur(): GvnLecteur | null {
    return this.querySelector<GvnLecteur>("gvn-lecteur");
  }

  // --- Files ---

  private confirmerRemplacement(): boolean {
    return !estModifie(this.texteActuel) || window.confirm(QUESTION_REMPLACER);
  }

  async onChargerFichierCloud(nouveau: boolean): Promise<void> {
    const nom = nouveau ? "nouveau.gvn" : nomDeFichierSur(this.fichier ?? "");
    if (!nom) return;
    const fichier = nouveau ? nom : `${nom}.gvn`;
    this.chargementFichierEnCours = true;
    this.codeSource = "";
    this.afficherTexteVisible("");
    const texte = await lireRessource(`assets/modeles/${fichier}`);
    this.chargementFichierEnCours = false;
    if (texte === null) return;
    if (!nouveau) history.replaceState(null, "", "/");
    this.initCodeSource(texte);
  }

  private ouvrirChoixFichier(): void {
    const choix = this.querySelector<HTMLInputElement>("#choixFichier");
    if (!choix) return;
    choix.value = "";
    choix.click();
  }

  async onChargerFichierLocal(evenement: Event): Promise<void> {
    const fichier = (evenement.target as HTMLInputElement).files?.[0];
    if (!fichier) return;
    console.log("chargement de", fichier.name);
    const nom = fichier.name.toLowerCase();
    try {
      if (nom.endsWith(".gvn") || nom.endsWith(".txt")) {
        const texte = await lireFichierTexte(fichier);
        if (!this.confirmerRemplacement()) return;
        this.initCodeSource(texte);
        this.alerte = null;
      } else if (nom.endsWith(".sol")) {
        const texte = await lireFichierTexte(fichier);
        await this.lecteur?.setAutoCommandes(texte);
        this.alerte = null;
        // Without a game the player's own notice is not in view yet.
        this.information = this.compilation
          ? null
          : `Fichier solution «\u202f${fichier.name}\u202f» chargé\u202f: après l’analyse du scénario, tapez «\u202ftriche\u202f» ou «\u202ftriche auto\u202f» dans le jeu.`;
      }
    } catch (erreur) {
      if (!(erreur instanceof ErreurFichier)) throw erreur;
      this.alerte = erreur.message;
    }
  }

  onSauvegarderSous(): void {
    this.sauvegarderSession();
    telecharger(this.codeSource, "grivon.gvn");
    marquerReference(this.codeSource);
  }

  // --- Tabs, errors and preferences ---

  showTab(onglet: Onglet = "scenario"): void {
    this.tab = onglet;
    if (onglet === "jeu") setTimeout(() => this.lecteur?.focusCommande(), 100);
  }

  // A message of the compiler leads to its line in the scenario.
  private allerAuMessage(message: MessageCompilation): void {
    this.showTab("scenario");
    this.montrerLigne(message.ligne);
    this.updateComplete.then(() => {
      if (this.editeur && !this.sansMiseEnForme) {
        allerALaLigne(this.editeur, message.ligne);
        return;
      }
      const zone = this.querySelector<HTMLTextAreaElement>("#zoneScenario");
      if (!zone) return;
      const lignes = zone.value.split("\n");
      const rangee = message.ligne - (this.etatSections?.premierNumeroLigne ?? 1);
      const debut = lignes.slice(0, rangee).reduce((total, ligne) => total + ligne.length + 1, 0);
      zone.focus();
      zone.setSelectionRange(debut, debut + (lignes[rangee]?.length ?? 0));
    });
  }

  private onChangerTheme(evenement: Event): void {
    this.theme = (evenement.target as HTMLSelectElement).value;
    ecrirePreference("theme", this.theme);
    if (this.editeur) changerTheme(this.editeur, this.theme);
  }

  private onChangerTailleFont(evenement: Event): void {
    this.tailleTexte = Number((evenement.target as HTMLSelectElement).value);
    ecrirePreference("tailleTexte", this.tailleTexte);
    this.majTailleAce();
  }

  majTailleAce(): void {
    if (this.editeur) changerTailleTexte(this.editeur, this.tailleTexte);
    else setTimeout(() => this.editeur && changerTailleTexte(this.editeur, this.tailleTexte), DELAI_EDITEUR_MS);
  }

  setPremierNumeroLigne(numero: number): void {
    if (this.sansMiseEnForme) return;
    if (this.editeur) changerPremierNumeroLigne(this.editeur, numero);
    else setTimeout(() => this.editeur && changerPremierNumeroLigne(this.editeur, numero), DELAI_EDITEUR_MS);
  }

  private onChangerCorrectionSinonSi(evenement: Event): void {
    this.corrigerSinonSi = (evenement.target as HTMLInputElement).checked;
    ecrirePreference("corrigerSinonSi", this.corrigerSinonSi);
  }

  private onChangerSansMiseEnForme(evenement: Event): void {
    this.sectionCodeSourceVisible = this.texteVisibleActuel;
    this.sansMiseEnForme = (evenement.target as HTMLInputElement).checked;
    ecrirePreference("sansMiseEnForme", this.sansMiseEnForme);
  }

  // --- The code editor lives outside Lit's templates: it is made once its container exists. ---

  protected updated(changements: PropertyValues<this>): void {
    this.installerEditeur();
    if (changements.has("tab") || changements.has("compilation") || changements.has("afficherPreferences")) {
      this.installerInfobulles();
    }
  }

  protected firstUpdated(): void {
    this.installerInfobulles();
  }

  private installerEditeur(): void {
    const conteneur = this.querySelector<HTMLElement>("#editeurAce");
    if (!conteneur) {
      if (this.editeur) {
        this.editeur.destroy();
        this.editeur = null;
      }
      return;
    }
    if (this.editeur && this.editeur.container === conteneur) return;
    this.editeur?.destroy();
    this.editeur = creerEditeur(conteneur, this.theme, this.tailleTexte);
    this.editeur.setValue(this.sectionCodeSourceVisible, -1);
    changerPremierNumeroLigne(this.editeur, this.etatSections?.premierNumeroLigne ?? 1);
    this.marquerEditeurPret();
    this.editeur.on("blur", () => this.onCodeFocusOut());
    this.editeur.on("change", () => {
      if (this.editeur) effacerMarqueLigne(this.editeur);
    });
    this.editeur.commands.addCommand({
      name: "compiler",
      bindKey: { win: "Ctrl-Enter", mac: "Command-Enter" },
      exec: () => void this.onCompiler(),
    });
  }

  private installerInfobulles(): void {
    const elements = Array.from(this.querySelectorAll<HTMLElement>("[data-bs-toggle='tooltip']"));
    // A button that had the focus and left with the render (a toggle, once the tab changes) has queued
    // the hiding of its tooltip: its tooltip goes once that has run, not under its feet. The buttons that
    // stay keep theirs.
    const parties = this.infobulles.filter((infobulle) => !elements.includes(elementDe(infobulle)));
    if (parties.length > 0) {
      setTimeout(() => {
        for (const infobulle of parties) infobulle.dispose();
      }, 0);
    }
    this.infobulles = elements.map(
      // Without the fade, a tooltip hidden just before its button goes has nothing left to finish later.
      (element) => Tooltip.getInstance(element) ?? new Tooltip(element, { trigger: "hover focus", animation: false }),
    );
  }

  // --- The screen ---

  private boutonOnglet(onglet: Onglet, icone: string, titre: string, desactive: boolean) {
    const actif = this.tab === onglet;
    return html`<button
      type="button"
      class="btn ${actif ? "btn-primary" : "btn-outline-primary"} bouton-colonne"
      data-bs-toggle="tooltip"
      data-bs-placement="right"
      data-bs-title=${titre}
      aria-label=${titre}
      aria-pressed=${actif ? "true" : "false"}
      ?disabled=${desactive}
      @click=${() => this.showTab(onglet)}
    >
      <i class="fa-solid ${icone}" aria-hidden="true"></i>
    </button>`;
  }

  // A command of the column; with `panneau`, a toggle that shows or hides that panel.
  private boutonCommande(
    icone: string,
    titre: string,
    infobulle: string,
    action: () => void,
    panneau?: { id: string; ouvert: boolean },
  ) {
    return html`<button
      type="button"
      class="btn ${panneau?.ouvert ? "btn-secondary" : "btn-outline-secondary"} bouton-colonne"
      data-bs-toggle="tooltip"
      data-bs-placement="right"
      data-bs-title=${infobulle}
      aria-label=${titre}
      aria-controls=${panneau ? panneau.id : nothing}
      aria-expanded=${panneau ? String(panneau.ouvert) : nothing}
      @click=${action}
    >
      <i class="${icone}" aria-hidden="true"></i>
    </button>`;
  }

  private colonneBoutons() {
    const sansJeu = this.compilation === null;
    return html`<nav class="colonne-boutons" aria-label="Onglets et commandes">
      ${this.boutonOnglet("scenario", "fa-book", "Scénario", false)}
      ${this.boutonOnglet("analyse", "fa-glasses", "Analyse", sansJeu)}
      ${this.boutonOnglet("jeu", "fa-terminal", "Jeu", sansJeu)}
      ${this.boutonOnglet("apercu", "fa-sitemap", "Aperçu", sansJeu)}
      ${this.tab === "analyse" && !sansJeu
        ? html`<hr />
            ${this.boutonCommande("fa-solid fa-terminal", "Jeu", "Jeu", () => this.showTab("jeu"))}
            ${this.boutonCommande("fa-solid fa-sitemap", "Aperçu", "Aperçu", () => this.showTab("apercu"))}`
        : nothing}
      ${this.tab === "scenario"
        ? html`<hr />
            ${this.boutonCommande("fa-solid fa-wand-magic", "Analyser", "Analyser", () => void this.onCompiler())}
            ${this.boutonCommande("fa-regular fa-floppy-disk", "Sauvegarder", "Sauvegarder", () => this.onSauvegarderSous())}
            <a
              class="btn btn-outline-secondary bouton-colonne"
              href=${ADRESSE_WIKI}
              target="_blank"
              rel="noopener noreferrer"
              data-bs-toggle="tooltip"
              data-bs-placement="right"
              data-bs-title="Wiki"
              aria-label="Wiki (nouvelle fenêtre)"
              ><i class="fa-regular fa-circle-question" aria-hidden="true"></i
            ></a>
            ${this.boutonCommande(
              "fa-solid fa-sliders",
              "Préférences",
              "Préférences",
              () => (this.afficherPreferences = !this.afficherPreferences),
              { id: "panneauPreferences", ouvert: this.afficherPreferences },
            )}
            ${this.boutonCommande(
              "fa-solid fa-thumbtack",
              "Sections",
              "Sections",
              () => {
                this.afficherSections = !this.afficherSections;
                if (this.afficherSections) void this.preparerSections();
              },
              { id: "panneauSections", ouvert: this.afficherSections },
            )}`
        : nothing}
    </nav>`;
  }

  private panneauPreferences() {
    const option = (theme: string) => html`<option value=${theme} ?selected=${theme === this.theme}>${theme}</option>`;
    const tailles = Array.from({ length: 13 }, (_, i) => 13 + i);
    return html`<section id="panneauPreferences" class="card card-body mb-2" aria-label="Préférences">
      <div class="row g-2">
        <div class="col-auto">
          <label class="visually-hidden" for="choixTheme">Thème de l’éditeur</label>
          <select id="choixTheme" class="form-select" @change=${this.onChangerTheme}>
            <option disabled>*** Thèmes clairs ***</option>
            ${THEMES_CLAIRS.map(option)}
            <option disabled>*** Thèmes foncés ***</option>
            ${THEMES_FONCES.map(option)}
          </select>
        </div>
        <div class="col-auto">
          <label class="visually-hidden" for="choixTaille">Taille du texte de l’éditeur</label>
          <select id="choixTaille" class="form-select" @change=${this.onChangerTailleFont}>
            ${tailles.map(
              (taille) => html`<option value=${taille} ?selected=${taille === this.tailleTexte}>police ${taille}</option>`,
            )}
          </select>
        </div>
      </div>
      <div class="form-check mt-2">
        <input
          id="caseSinonSi"
          class="form-check-input"
          type="checkbox"
          .checked=${this.corrigerSinonSi}
          @change=${this.onChangerCorrectionSinonSi}
        />
        <label class="form-check-label" for="caseSinonSi">Corriger automatiquement «\u202fsinon si\u202f» en «\u202fsinonsi\u202f».</label>
      </div>
      <div class="form-check">
        <input
          id="caseSansMiseEnForme"
          class="form-check-input"
          type="checkbox"
          .checked=${this.sansMiseEnForme}
          @change=${this.onChangerSansMiseEnForme}
        />
        <label class="form-check-label" for="caseSansMiseEnForme"
          >Éditeur de scénario sans mise en forme (pour lecteur d'écran).</label
        >
      </div>
    </section>`;
  }

  private ongletScenario() {
    return html`
      ${this.afficherPreferences ? this.panneauPreferences() : nothing}
      ${this.afficherSections
        ? html`<section id="panneauSections" class="card card-body mb-2" aria-label="Sections">
            ${panneauSections(this.etatSections, (niveau, index) => this.onChangerSel(niveau, index))}
          </section>`
        : nothing}
      ${this.sansMiseEnForme
        ? html`<textarea
            id="zoneScenario"
            class="form-control zone-scenario"
            aria-label="Scénario"
            spellcheck="true"
            .value=${this.sectionCodeSourceVisible}
            @input=${this.onSaisieTexte}
            @focusout=${this.onCodeFocusOut}
          ></textarea>`
        : html`<div id="editeurAce" class="editeur-ace"></div>`}
    `;
  }

  private ongletAnalyse() {
    if (this.compilationEnCours) {
      return html`<p>
        Analyse en cours …
        <span class="spinner-border spinner-border-sm" role="status"><span class="visually-hidden">Loading...</span></span>
      </p>`;
    }
    if (!this.compilationTerminee) return nothing;
    return html`<h2 class="h4">Résultat de l’analyse</h2>
      ${this.scenarioVide
        ? html`<p>
            <span class="text-warning"
              >Moi je veux bien mais il n’y a aucun texte à analyser dans votre scénario. \u{1F644}</span
            ><br />
            <span class="text-primary">Pssst! Il est possible de charger un exemple pour commencer. \u{1F609}</span>
          </p>`
        : this.verdict()}
      ${this.listeMessages(this.messages, "text-danger liste-erreurs", "lien-erreur text-danger")}
      ${this.listeMessages(this.avertissements, "text-warning liste-avertissements", "lien-avertissement text-warning")}`;
  }

  // Each message leads to its line in the editor when it names one.
  private listeMessages(messages: MessageCompilation[] | null, classeListe: string, classeLien: string) {
    if (!messages || messages.length === 0) return nothing;
    return html`<pre class=${classeListe}><code>${messages.map((message) =>
      message.ligne > 0
        ? html`<a href="#" class=${classeLien} @click=${(e: Event) => {
              e.preventDefault();
              this.allerAuMessage(message);
            }}>${message.texte}</a>\n`
        : html`${message.texte}\n`,
    )}</code></pre>`;
  }

  private ongletApercu() {
    const compilation = this.compilation;
    if (compilation && this.apercu?.compilation !== compilation) {
      this.apercu = {
        compilation,
        monde: JSON.parse(compilation.mondeJson()) as MondeCompile,
        carte: JSON.parse(compilation.carteJson()) as Carte,
      };
    }
    // A blank scenario leaves no world to show.
    const apercu = this.scenarioVide || !compilation ? null : this.apercu;
    return html`<app-apercu-monde
      .monde=${apercu ? lireMondeMemorise(apercu.monde) : null}
      .regles=${apercu?.monde.regles ?? null}
      .compteurs=${apercu?.monde.compteurs ?? null}
      .actions=${apercu?.monde.actions ?? null}
      .carte=${apercu?.carte ?? null}
    ></app-apercu-monde>`;
  }

  private verdict() {
    const compilation = this.compilation;
    if (!compilation) return nothing;
    return html`<p>
      ${compilation.nombreDeLieux() === 0
        ? html`<span class="text-warning">\u{1F644} Je n’ai pas trouvé les lieux à visiter !</span><br />`
        : nothing}
      ${this.messages && this.messages.length === 0
        ? html`<span class="text-success">\u{1F600} Super ! Je pense que j’ai tout compris !</span>${this
              .avertissements.length > 0
              ? html`<br /><span class="text-warning"
                    >\u{1F914} Le jeu fonctionne, mais relisez les lignes signalées par « attention » ci-dessous.</span
                  >`
              : nothing}`
        : html`<span class="text-warning"
            >\u{1F623} Aïe ! Il y a quelque chose qui n'a pas fonctionné. Je n'ai peut-être pas tout compris.</span
          >`}
    </p>`;
  }

  render() {
    const titre = this.compilation?.titreJeu();
    return html`
      <header class="barre-haut">
        <h1 class="visually-hidden">Grivon − Créer</h1>
        <a class="marque" href="/">
          <img src="/assets/tower_50px.png" width="30" height="30" alt="" />
          <span> Grivon </span>${titre ? html`<span> − ${titre}</span>` : nothing}
        </a>
        <button
          type="button"
          class="btn btn-outline-light btn-sm ms-3"
          title="Charger un scénario existant"
          data-bs-toggle="tooltip"
          data-bs-placement="bottom"
          data-bs-title="Charger scénario existant"
          aria-label="Charger un scénario existant"
          @click=${this.ouvrirChoixFichier}
        >
          <i class="fa-regular fa-folder-open" aria-hidden="true"></i><span class="d-none d-md-inline"> Charger</span>
        </button>
        <input
          id="choixFichier"
          type="file"
          accept=".gvn,.sol,.txt"
          hidden
          @change=${this.onChargerFichierLocal}
        />
      </header>
      <div class="espace-travail">
        ${this.colonneBoutons()}
        <main class="zone-travail">
          ${this.alerte
            ? html`<div class="alert alert-warning d-flex" role="alert">
                <span class="flex-grow-1">${this.alerte}</span>
                <button type="button" class="btn-close" aria-label="Fermer l’avertissement" @click=${() => (this.alerte = null)}></button>
              </div>`
            : nothing}
          ${this.information
            ? html`<div class="alert alert-info d-flex" role="status">
                <span class="flex-grow-1">${this.information}</span>
                <button type="button" class="btn-close" aria-label="Fermer l’information" @click=${() => (this.information = null)}></button>
              </div>`
            : nothing}
          <section ?hidden=${this.tab !== "scenario"} aria-label="Scénario">${this.ongletScenario()}</section>
          <section ?hidden=${this.tab !== "analyse"} aria-label="Analyse" aria-live="polite">${this.ongletAnalyse()}</section>
          <section ?hidden=${this.tab !== "jeu"} class="onglet-jeu" aria-label="Jeu">
            <gvn-lecteur debogueur></gvn-lecteur>
          </section>
          <section ?hidden=${this.tab !== "apercu"} class="onglet-apercu" aria-label="Aperçu">
            ${this.tab === "apercu" && this.compilationTerminee ? this.ongletApercu() : nothing}
          </section>
        </main>
      </div>
    `;
  }
}

// Bootstrap keeps the element of a tooltip to itself.
function elementDe(infobulle: Tooltip): HTMLElement {
  return (infobulle as unknown as { _element: HTMLElement })._element;
}

const mondesLus = new WeakMap<MondeCompile, ReturnType<typeof lireMonde>>();
function lireMondeMemorise(json: MondeCompile): ReturnType<typeof lireMonde> {
  let monde = mondesLus.get(json);
  if (!monde) mondesLus.set(json, (monde = lireMonde(json)));
  return monde;
}

interface Selection {
  partie: number | null;
  chapitre: number | null;
  scene: number | null;
}

// The indexes kept by the session; an empty value means none.
function lireSelection(session: { partie: string; chapitre: string; scene: string }): Selection | null {
  const lire = (texte: string) => (/^\d+$/.test(texte) ? Number(texte) : null);
  const selection = { partie: lire(session.partie), chapitre: lire(session.chapitre), scene: lire(session.scene) };
  return selection.partie === null && selection.chapitre === null && selection.scene === null ? null : selection;
}

const MESSAGE_SESSION_PLEINE =
  "Votre scénario est trop long pour être gardé par le navigateur pendant cette session\u202f: " +
  "il ne sera pas retrouvé si vous actualisez la page. Sauvegardez-le (bouton «\u202fSauvegarder\u202f»).";

customElements.define("app-editeur", AppEditeur);
