// The editor workspace: write the scenario (whole, or one part, chapter or scene at a time), compile it,
// read the verdict and the errors, play the game and browse the compiled world. The jobs live in
// controllers (editeur/controleurs: keeping the text, files, sections, compiling) and the tabs and
// panels in components of their own; this element holds the editor and lays the screen out.
import { LitElement, html, nothing, type PropertyValues } from "lit";
import { Tooltip } from "bootstrap";
import {
  allerALaLigne,
  effacerMarqueLigne,
  changerPremierNumeroLigne,
  changerTailleTexte,
  changerTheme,
  creerEditeur,
  marquerMessages,
  messageSousLaSouris,
  type Editeur,
} from "./editeur/editeur-code";
import type { GvnLecteur } from "./lecteur/gvn-lecteur";
import { lireMonde, type MondeCompile } from "./apercu/donnees";
import type { Carte } from "./apercu/disposition-carte";
import "./apercu/apercu-monde";
import "./editeur/onglet-analyse";
import "./editeur/panneau-preferences";
import "./editeur/menu-exemples";
import { panneauSections, type NiveauListe } from "./editeur/panneau-sections";
import type { MessageCompilation } from "./moteur/moteur";
import type { ResultatAnalyse } from "./moteur/protocole-analyse";
import { ErreurFichier, corrigerSinonSi } from "./services/fichiers";
import { ecrirePreference, lirePreferences, type Preferences } from "./services/stockage";
import { differer, selectionDuBrouillon, type Brouillon } from "./services/brouillons";
import { ControleurStockage, type ContenuAGarder } from "./editeur/controleurs/controleur-stockage";
import { ControleurFichiers, TYPES_ACCEPTES, type FichierLu } from "./editeur/controleurs/controleur-fichiers";
import { ControleurSections, type Selection } from "./editeur/controleurs/controleur-sections";
import { ControleurCompilation, MESSAGE_MOTEUR_ABSENT } from "./editeur/controleurs/controleur-compilation";

export type Onglet = "scenario" | "analyse" | "jeu" | "apercu";

export const ADRESSE_WIKI = "https://grivon.fr/wiki";
const DELAI_EDITEUR_MS = 200;
const DELAI_ANALYSE_MS = 400;
const QUESTION_REMPLACER =
  "Votre scénario a été modifié depuis son chargement ou sa dernière sauvegarde.\n\n" +
  "Le remplacer quand même\u202f? Les modifications seront perdues.";

export class AppEditeur extends LitElement {
  static properties = {
    fichier: { type: String },
    tab: { state: true },
    sectionCodeSourceVisible: { state: true },
    afficherPreferences: { state: true },
    afficherSections: { state: true },
    preferences: { state: true },
    alerte: { state: true },
    information: { state: true },
  };

  declare fichier: string | null;
  declare tab: Onglet;
  declare sectionCodeSourceVisible: string;
  declare afficherPreferences: boolean;
  declare afficherSections: boolean;
  declare preferences: Preferences;
  declare alerte: string | null;
  declare information: string | null;

  private readonly stockage = new ControleurStockage(this);
  private readonly fichiers = new ControleurFichiers(this);
  private readonly sections = new ControleurSections(this);
  private readonly compilation = new ControleurCompilation(this);

  private editeur: Editeur | null = null;
  // The live analysis, after a short pause in the typing.
  private readonly analyseEnDirect = differer(() => void this.analyserEnDirect(), DELAI_ANALYSE_MS);
  private infobulles: Tooltip[] = [];
  // What the preview shows, read from the compilation when the tab is first shown.
  private apercu: { resultat: ResultatAnalyse; monde: MondeCompile; carte: Carte } | null = null;

  constructor() {
    super();
    this.fichier = null;
    this.tab = "scenario";
    this.sectionCodeSourceVisible = "";
    this.afficherPreferences = false;
    this.afficherSections = false;
    this.alerte = null;
    this.information = null;
    this.preferences = lirePreferences();
    // Nothing is kept before the draft or the example has been read.
    this.sections.chargement = true;
  }

  protected createRenderRoot() {
    return this;
  }

  connectedCallback(): void {
    super.connectedCallback();
    window.addEventListener("keydown", this.surRaccourci);
    document.addEventListener("touchstart", this.surToucher, { passive: true });
    void this.demarrer();
  }

  disconnectedCallback(): void {
    super.disconnectedCallback();
    window.removeEventListener("keydown", this.surRaccourci);
    document.removeEventListener("touchstart", this.surToucher);
    for (const infobulle of this.infobulles) infobulle.dispose();
  }

  // Ctrl+Entrée compiles from anywhere in the workspace.
  private surRaccourci = (evenement: KeyboardEvent) => {
    if (evenement.key === "Enter" && (evenement.ctrlKey || evenement.metaKey) && !evenement.isComposing) {
      evenement.preventDefault();
      void this.onCompiler();
    }
  };

  // A touch screen has no pointer to leave the button: any touch closes the tooltips, which would
  // otherwise stay over the text, held open by the focus of the button last touched.
  private surToucher = () => {
    for (const infobulle of this.infobulles) infobulle.hide();
  };

  // --- Start ---

  private async demarrer(): Promise<void> {
    const fichier = this.fichier;
    if (fichier === "nb") this.changerPreference("sansMiseEnForme", true);
    const brouillon = await this.stockage.restaurer();
    if (!fichier || fichier === "nb") {
      if (brouillon) this.reprendre(brouillon);
      else await this.chargerNouveau();
      return;
    }
    history.replaceState(null, "", "/");
    const nom = ControleurFichiers.nomExemple(fichier);
    const texte = nom ? await this.fichiers.lireExemple(nom) : null;
    if (nom && texte !== null) {
      if (brouillon && this.stockage.aDesChangements(brouillon.codeSource) && !window.confirm(QUESTION_REMPLACER)) {
        this.reprendre(brouillon);
        return;
      }
      this.fichiers.oublierFichier();
      // A model whose name starts with "_" is the window's own (a file opened from the file manager): its
      // name says nothing of the file, which is saved under the default name.
      this.chargerTexte(texte, nom.startsWith("_") ? null : nom);
      return;
    }
    // A wrong address never costs the text: the draft (or a new scenario) stays in the editor.
    this.alerte = `Il n’y a pas d’exemple nommé «\u202f${fichier}\u202f»\u202f: votre scénario est resté tel quel.`;
    if (brouillon) this.reprendre(brouillon);
    else await this.chargerNouveau();
  }

  // The kept draft comes back, with its part, chapter and scene once the engine is there.
  private reprendre(brouillon: Brouillon): void {
    const selection = selectionDuBrouillon(brouillon);
    this.initCodeSource(brouillon.codeSource, selection);
    if (selection) void this.sections.preparer();
  }

  private async chargerNouveau(): Promise<void> {
    const texte = await this.fichiers.lireExemple("nouveau.gvn");
    this.chargerTexte(texte ?? "", null);
  }

  // --- The scenario text ---

  // A text that comes from a file or an example: it becomes the reference of unsaved changes.
  private chargerTexte(texte: string, nomFichier: string | null): void {
    this.initCodeSource(texte, null);
    this.stockage.marquerReference(texte, nomFichier);
  }

  initCodeSource(texte: string, selection: Selection | null = null): void {
    this.sections.initCodeSource(texte, selection);
    this.marquerEditeurPret();
    this.onMajSections();
  }

  // What the draft keeps: the whole scenario with the edit in place, and the shown section.
  contenuAGarder(): ContenuAGarder | null {
    if (this.sections.chargement) return null;
    this.sections.rassembler(false);
    const selection = this.sections.selection;
    return {
      codeSource: this.sections.codeSource,
      partie: selection?.partie ?? null,
      chapitre: selection?.chapitre ?? null,
      scene: selection?.scene ?? null,
    };
  }

  afficherTexteVisible(texte: string): void {
    this.sectionCodeSourceVisible = texte;
    if (this.editeur && this.editeur.getValue() !== texte) this.editeur.setValue(texte, -1);
  }

  // The text in the editor: the shown section, or the whole scenario.
  get texteVisibleActuel(): string {
    return this.editeur && !this.preferences.sansMiseEnForme ? this.editeur.getValue() : this.sectionCodeSourceVisible;
  }

  // The whole scenario with the edit in place.
  private get texteActuel(): string {
    this.sections.rassembler();
    return this.sections.codeSource;
  }

  // Recomputes the sections after an edit, and keeps the text.
  onMajSections(): void {
    if (this.sections.chargement) return;
    this.sections.majSections();
    this.stockage.modifie();
  }

  private onCodeFocusOut(): void {
    setTimeout(() => {
      if (!this.compilation.enCours) this.onMajSections();
    }, 10);
  }

  private onSaisieTexte(evenement: Event): void {
    this.sectionCodeSourceVisible = (evenement.target as HTMLTextAreaElement).value;
    this.stockage.modifie();
  }

  private onChangerSel(niveau: NiveauListe, index: number | null): void {
    this.sections.changerSelection(niveau, index);
    this.stockage.modifie();
  }

  // The first time the editor shows a scenario, in the page's performance timeline.
  private marquerEditeurPret(): void {
    if (this.editeur && this.sections.codeSource !== "" && performance.getEntriesByName("grivon:editeur-pret").length === 0) {
      performance.mark("grivon:editeur-pret");
      const prechauffer = async () => {
        await this.sections.preparer();
        await this.compilation.prechauffer();
      };
      if ("requestIdleCallback" in window) requestIdleCallback(() => void prechauffer(), { timeout: 2000 });
      else setTimeout(() => void prechauffer(), 500);
    }
  }

  // --- Compiling ---

  // Marks the errors and warnings of the scenario as it is now; a newer text's analysis wins.
  private async analyserEnDirect(): Promise<void> {
    const contenu = this.contenuAGarder();
    if (!contenu || !this.editeur || this.preferences.sansMiseEnForme) return;
    try {
      const resultat = await this.compilation.analyserEnDirect(contenu.codeSource);
      if (!resultat || !this.editeur || this.analyseEnDirect.enAttente) return;
      marquerMessages(this.editeur, [...resultat.messages, ...resultat.avertissements]);
      performance.mark("grivon:analyse-en-direct");
    } catch (erreur) {
      console.warn("Analyse en direct :", erreur);
    }
  }

  async onCompiler(): Promise<void> {
    if (this.compilation.enCours) return;
    this.showTab("analyse");
    this.onMajSections();
    let texte = this.sections.codeSource;
    if (texte.trim() !== "" && this.preferences.corrigerSinonSi && corrigerSinonSi(texte) !== texte) {
      // The shown section is corrected the same way, then put back.
      const visible = this.texteVisibleActuel;
      if (this.editeur && !this.preferences.sansMiseEnForme) this.editeur.session.setValue(corrigerSinonSi(visible));
      else this.sectionCodeSourceVisible = corrigerSinonSi(visible);
      this.onMajSections();
      texte = this.sections.codeSource;
    }
    void this.stockage.maintenant();
    this.analyseEnDirect.annuler();
    try {
      const sansErreur = await this.compilation.compiler(texte);
      if (sansErreur === null) {
        this.alerte = this.compilation.erreurMoteur;
        return;
      }
      this.information = null;
      if (this.editeur) marquerMessages(this.editeur, [...(this.compilation.messages ?? []), ...this.compilation.avertissements]);
      if (this.compilation.scenarioVide) {
        await this.preparerJeu();
      } else if (sansErreur && this.tab === "analyse") {
        await this.preparerJeu();
        this.showTab("jeu");
      }
    } finally {
      performance.mark("grivon:analyse-terminee");
    }
  }

  // The player takes the game of the last analysis; a blank scenario leaves it without one.
  private async preparerJeu(): Promise<void> {
    try {
      await this.compilation.preparerJeu((jeu) => {
        if (jeu) this.lecteur?.changerJeu(jeu.moteur, jeu.compilation);
        else this.lecteur?.retirerJeu();
      });
    } catch (erreur) {
      console.error("Le jeu n’a pas pu être généré :", erreur);
      this.alerte = MESSAGE_MOTEUR_ABSENT;
    }
  }

  private get lecteur(): GvnLecteur | null {
    return this.querySelector<GvnLecteur>("gvn-lecteur");
  }

  // --- Files ---

  private confirmerRemplacement(): boolean {
    return !this.stockage.aDesChangements(this.texteActuel) || window.confirm(QUESTION_REMPLACER);
  }

  // An example chosen in the menu replaces the text, asking first when it has unsaved changes.
  private async ouvrirExemple(fichier: string): Promise<void> {
    const texte = await this.fichiers.lireExemple(fichier);
    if (texte === null) {
      this.alerte = `L’exemple «\u202f${fichier}\u202f» n’a pas pu être lu\u202f: votre scénario est resté tel quel.`;
      return;
    }
    if (!this.confirmerRemplacement()) return;
    this.fichiers.oublierFichier();
    this.chargerTexte(texte, fichier);
    this.showTab("scenario");
  }

  private async ouvrirChoixFichier(): Promise<void> {
    try {
      const lu = await this.fichiers.choisir(() => {
        const choix = this.querySelector<HTMLInputElement>("#choixFichier");
        if (!choix) return;
        choix.value = "";
        choix.click();
      });
      if (lu) await this.prendreFichier(lu);
    } catch (erreur) {
      if (!(erreur instanceof ErreurFichier)) throw erreur;
      this.alerte = erreur.message;
    }
  }

  async onChargerFichierLocal(evenement: Event): Promise<void> {
    const fichier = (evenement.target as HTMLInputElement).files?.[0];
    if (!fichier) return;
    try {
      await this.prendreFichier(await this.fichiers.lire(fichier));
    } catch (erreur) {
      if (!(erreur instanceof ErreurFichier)) throw erreur;
      this.alerte = erreur.message;
    }
  }

  private async prendreFichier(lu: FichierLu): Promise<void> {
    if (lu.genre === "scenario") {
      if (!this.confirmerRemplacement()) return;
      this.chargerTexte(lu.texte, lu.nom);
      this.alerte = null;
    } else if (lu.genre === "solution") {
      await this.lecteur?.setAutoCommandes(lu.texte);
      this.alerte = null;
      // Without a game the player's own notice is not in view yet.
      this.information = this.compilation.resultat
        ? null
        : `Fichier solution «\u202f${lu.nom}\u202f» chargé\u202f: après l’analyse du scénario, tapez «\u202ftriche\u202f» ou «\u202ftriche auto\u202f» dans le jeu.`;
    }
  }

  async onSauvegarderSous(): Promise<void> {
    const texte = this.texteActuel;
    const nom = await this.fichiers.sauvegarder(texte, this.stockage.nomFichier);
    this.stockage.marquerReference(texte, nom);
  }

  // --- Tabs, errors and preferences ---

  showTab(onglet: Onglet = "scenario"): void {
    this.tab = onglet;
    if (onglet === "jeu") {
      // The game is generated when first played after an analysis.
      void this.preparerJeu().then(() => setTimeout(() => this.lecteur?.focusCommande(), 100));
    }
  }

  // A message of the compiler, or a declaration shown in the preview, leads to its line in the scenario.
  private allerAuMessage(message: MessageCompilation): void {
    this.allerALaLigneDuScenario(message.ligne);
  }

  private allerALaLigneDuScenario(ligne: number): void {
    this.showTab("scenario");
    this.sections.montrerLigne(ligne);
    this.updateComplete.then(() => {
      if (this.editeur && !this.preferences.sansMiseEnForme) {
        allerALaLigne(this.editeur, ligne);
        return;
      }
      const zone = this.querySelector<HTMLTextAreaElement>("#zoneScenario");
      if (!zone) return;
      const lignes = zone.value.split("\n");
      const rangee = ligne - this.sections.premierNumeroLigne;
      const debut = lignes.slice(0, rangee).reduce((total, ligne) => total + ligne.length + 1, 0);
      zone.focus();
      zone.setSelectionRange(debut, debut + (lignes[rangee]?.length ?? 0));
    });
  }

  private changerPreference<C extends keyof Preferences>(cle: C, valeur: Preferences[C]): void {
    if (cle === "sansMiseEnForme") this.sectionCodeSourceVisible = this.texteVisibleActuel;
    this.preferences = { ...this.preferences, [cle]: valeur };
    ecrirePreference(cle, valeur);
    if (cle === "theme" && this.editeur) changerTheme(this.editeur, this.preferences.theme);
    if (cle === "tailleTexte") this.majTailleAce();
  }

  private onChangementPreference(evenement: CustomEvent<{ cle: keyof Preferences; valeur: never }>): void {
    this.changerPreference(evenement.detail.cle, evenement.detail.valeur);
  }

  majTailleAce(): void {
    const appliquer = () => this.editeur && changerTailleTexte(this.editeur, this.preferences.tailleTexte);
    if (this.editeur) appliquer();
    else setTimeout(appliquer, DELAI_EDITEUR_MS);
  }

  setPremierNumeroLigne(numero: number): void {
    if (this.preferences.sansMiseEnForme) return;
    if (this.editeur) changerPremierNumeroLigne(this.editeur, numero);
    else setTimeout(() => this.editeur && changerPremierNumeroLigne(this.editeur, numero), DELAI_EDITEUR_MS);
  }

  // --- The code editor lives outside Lit's templates: it is made once its container exists. ---

  protected updated(changements: PropertyValues<this>): void {
    this.installerEditeur();
    if (changements.has("tab") || changements.has("afficherPreferences")) this.installerInfobulles();
    // A new tab brings up new text: no tooltip stays over it.
    if (changements.has("tab")) {
      const infobulles = this.infobulles;
      setTimeout(() => {
        for (const infobulle of infobulles) infobulle.hide();
      }, 0);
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
    this.editeur = creerEditeur(conteneur, this.preferences.theme, this.preferences.tailleTexte);
    this.editeur.setValue(this.sectionCodeSourceVisible, -1);
    changerPremierNumeroLigne(this.editeur, this.sections.premierNumeroLigne);
    this.marquerEditeurPret();
    this.editeur.on("blur", () => this.onCodeFocusOut());
    this.editeur.on("change", () => {
      if (!this.editeur) return;
      effacerMarqueLigne(this.editeur);
      this.stockage.modifie();
      this.analyseEnDirect.planifier();
    });
    // The message of a marked line shows as the text's tooltip.
    this.editeur.on("mousemove", (evenement: { getDocumentPosition(): { row: number } }) => {
      if (!this.editeur) return;
      const message = messageSousLaSouris(this.editeur, evenement.getDocumentPosition().row);
      const zone = this.editeur.renderer.scroller;
      if (message) zone.title = message;
      else zone.removeAttribute("title");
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
      @click=${(e: Event) => {
        masquerInfobulle(e);
        this.showTab(onglet);
      }}
    >
      <i class="fa-solid ${icone}" aria-hidden="true"></i>
    </button>`;
  }

  // A command of the column; with `panneau`, a toggle that shows or hides that panel.
  private boutonCommande(
    icone: string,
    titre: string,
    action: () => void,
    panneau?: { id: string; ouvert: boolean },
  ) {
    return html`<button
      type="button"
      class="btn ${panneau?.ouvert ? "btn-secondary" : "btn-outline-secondary"} bouton-colonne"
      data-bs-toggle="tooltip"
      data-bs-placement="right"
      data-bs-title=${titre}
      aria-label=${titre}
      aria-controls=${panneau ? panneau.id : nothing}
      aria-expanded=${panneau ? String(panneau.ouvert) : nothing}
      @click=${(e: Event) => {
        masquerInfobulle(e);
        action();
      }}
    >
      <i class="${icone}" aria-hidden="true"></i>
    </button>`;
  }

  private colonneBoutons() {
    const sansJeu = this.compilation.resultat === null;
    const analyser = this.boutonCommande("fa-solid fa-wand-magic", "Analyser", () => void this.onCompiler());
    return html`<nav class="colonne-boutons" aria-label="Onglets et commandes">
      ${this.boutonOnglet("scenario", "fa-book", "Scénario", false)}
      ${this.boutonOnglet("analyse", "fa-glasses", "Analyse", sansJeu && !this.compilation.terminee)}
      ${this.boutonOnglet("jeu", "fa-terminal", "Jeu", sansJeu)}
      ${this.boutonOnglet("apercu", "fa-sitemap", "Aperçu", sansJeu && !this.compilation.terminee)}
      ${this.tab === "analyse"
        ? // "Analyser" keeps its place under the pointer: the second click of a double click analyses
          // again instead of landing on another button.
          html`<hr />
            ${analyser}
            ${sansJeu ? nothing : this.boutonCommande("fa-solid fa-terminal", "Jeu", () => this.showTab("jeu"))}
            ${this.boutonCommande("fa-solid fa-sitemap", "Aperçu", () => this.showTab("apercu"))}`
        : nothing}
      ${this.tab === "scenario"
        ? html`<hr />
            ${analyser}
            ${this.boutonCommande("fa-regular fa-floppy-disk", "Sauvegarder", () => void this.onSauvegarderSous())}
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
              () => (this.afficherPreferences = !this.afficherPreferences),
              { id: "panneauPreferences", ouvert: this.afficherPreferences },
            )}
            ${this.boutonCommande(
              "fa-solid fa-thumbtack",
              "Sections",
              () => {
                this.afficherSections = !this.afficherSections;
                if (this.afficherSections) void this.sections.preparer();
              },
              { id: "panneauSections", ouvert: this.afficherSections },
            )}`
        : nothing}
    </nav>`;
  }

  private ongletScenario() {
    return html`
      ${this.afficherPreferences
        ? html`<app-panneau-preferences
            .preferences=${this.preferences}
            @changement-preference=${this.onChangementPreference}
          ></app-panneau-preferences>`
        : nothing}
      ${this.afficherSections
        ? html`<section id="panneauSections" class="card card-body mb-2" aria-label="Sections">
            ${panneauSections(this.sections.etat, (niveau, index) => this.onChangerSel(niveau, index))}
          </section>`
        : nothing}
      ${this.preferences.sansMiseEnForme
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

  private ongletApercu() {
    const resultat = this.compilation.resultat;
    if (resultat?.mondeJson && resultat.carteJson && this.apercu?.resultat !== resultat) {
      this.apercu = {
        resultat,
        monde: JSON.parse(resultat.mondeJson) as MondeCompile,
        carte: JSON.parse(resultat.carteJson) as Carte,
      };
    }
    // A blank scenario leaves no world to show.
    const apercu = this.compilation.scenarioVide || !resultat ? null : this.apercu;
    return html`<app-apercu-monde
      .monde=${apercu ? lireMondeMemorise(apercu.monde) : null}
      .regles=${apercu?.monde.regles ?? null}
      .compteurs=${apercu?.monde.compteurs ?? null}
      .actions=${apercu?.monde.actions ?? null}
      .carte=${apercu?.carte ?? null}
      @aller-a-la-ligne=${(e: CustomEvent<number>) => this.allerALaLigneDuScenario(e.detail)}
    ></app-apercu-monde>`;
  }

  private bandeau(texte: string | null, genre: "alert" | "status", fermer: () => void) {
    if (!texte) return nothing;
    const classe = genre === "alert" ? "alert-warning" : "alert-info";
    const libelle = genre === "alert" ? "Fermer l’avertissement" : "Fermer l’information";
    return html`<div class="alert ${classe} d-flex" role=${genre}>
      <span class="flex-grow-1">${texte}</span>
      <button type="button" class="btn-close" aria-label=${libelle} @click=${fermer}></button>
    </div>`;
  }

  render() {
    const compilation = this.compilation;
    const titre = compilation.resultat?.titre;
    return html`
      <header class="barre-haut">
        <a class="marque" href="/">
          <img src="/assets/tower_50px.png" width="30" height="30" alt="" />
          <h1 class="titre-page"><span> Grivon </span>${titre ? html`<span> − ${titre}</span>` : nothing}</h1>
        </a>
        <button
          type="button"
          class="btn btn-outline-light btn-sm ms-3"
          data-bs-toggle="tooltip"
          data-bs-placement="bottom"
          data-bs-title="Charger scénario existant"
          aria-label="Charger un scénario existant"
          @click=${() => void this.ouvrirChoixFichier()}
        >
          <i class="fa-regular fa-folder-open" aria-hidden="true"></i><span class="d-none d-md-inline"> Charger</span>
        </button>
        <app-menu-exemples class="ms-2" @choix-exemple=${(e: CustomEvent<string>) => void this.ouvrirExemple(e.detail)}></app-menu-exemples>
        <input id="choixFichier" type="file" accept=${TYPES_ACCEPTES} hidden @change=${this.onChargerFichierLocal} />
      </header>
      <div class="espace-travail">
        ${this.colonneBoutons()}
        <main class="zone-travail">
          ${this.bandeau(this.alerte, "alert", () => (this.alerte = null))}
          ${this.bandeau(this.stockage.refus, "alert", () => (this.stockage.refus = null))}
          ${this.bandeau(this.information, "status", () => (this.information = null))}
          <section ?hidden=${this.tab !== "scenario"} class="onglet-scenario" aria-label="Scénario">
            ${this.ongletScenario()}
          </section>
          <section ?hidden=${this.tab !== "analyse"} aria-label="Analyse" aria-live="polite">
            <app-onglet-analyse
              ?enCours=${compilation.enCours}
              ?terminee=${compilation.terminee}
              ?scenarioVide=${compilation.scenarioVide}
              .nombreDeLieux=${compilation.resultat?.nombreDeLieux ?? null}
              .messages=${compilation.messages}
              .avertissements=${compilation.avertissements}
              @aller-au-message=${(e: CustomEvent<MessageCompilation>) => this.allerAuMessage(e.detail)}
            ></app-onglet-analyse>
          </section>
          <section ?hidden=${this.tab !== "jeu"} class="onglet-jeu" aria-label="Jeu">
            <gvn-lecteur debogueur></gvn-lecteur>
          </section>
          <section ?hidden=${this.tab !== "apercu"} class="onglet-apercu" aria-label="Aperçu">
            ${this.tab === "apercu" && compilation.terminee ? this.ongletApercu() : nothing}
          </section>
        </main>
      </div>
    `;
  }
}

// A click leaves the focus on its button: its tooltip, shown on focus for the keyboard, would then stay
// over the text that the click brought up.
function masquerInfobulle(evenement: Event): void {
  const bouton = evenement.currentTarget;
  // Bootstrap shows a tooltip from a timer started by the pointer or the focus: this runs after it.
  if (bouton instanceof HTMLElement) setTimeout(() => Tooltip.getInstance(bouton)?.hide(), 0);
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

customElements.define("app-editeur", AppEditeur);
