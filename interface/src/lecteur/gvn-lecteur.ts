// The player view: the transcript of the game, the command line and its buttons. Its logic (history,
// completion, pauses, replays) is the engine's Lecteur; this element only forwards the events of its
// controls and renders the state that comes back.
import { LitElement, html, nothing } from "lit";
import { chargerMoteur, type Compilation, type EtatLecteurDepuis, type Lecteur, type Moteur } from "../moteur/moteur";
import { TranscriptionCroissante } from "./transcription";

const DELAI_DIFFERE_MS = 100;
const NNBSP = "\u202f";

export class GvnLecteur extends LitElement {
  static properties = {
    debogueur: { type: Boolean },
    etat: { state: true },
  };

  declare debogueur: boolean;
  declare etat: EtatLecteurDepuis | null;
  private moteur: Moteur | null = null;
  private lecteur: Lecteur | null = null;
  private minuterie: number | undefined;
  // What the transcript shown holds: the engine sends only what it gained since.
  private recommencements = -1;
  private longueurSortie = 0;
  private transcriptionCroissante: TranscriptionCroissante | null = null;
  private suiteAAfficher: { recommence: boolean; suite: string }[] = [];

  constructor() {
    super();
    this.debogueur = false;
    this.etat = null;
  }

  // Light DOM: the page's style sheets (framework, icons, fonts) apply inside.
  protected createRenderRoot() {
    return this;
  }

  disconnectedCallback(): void {
    super.disconnectedCallback();
    clearTimeout(this.minuterie);
    this.lecteur?.delete();
    this.lecteur = null;
  }

  // A new game starts the view over. The compilation whose game is played must stay alive until the next
  // call: the caller deletes the previous one only after this returns.
  changerJeu(moteur: Moteur, compilation: Compilation | null): void {
    const lecteur = this.lecteurDe(moteur);
    if (!compilation) console.log("Lecteur: Pas de jeu chargé.");
    lecteur.changerJeu(compilation);
    this.recommencements = -1;
    this.apresEvenement();
  }

  // A blank scenario leaves the player without a game: the previous one goes.
  retirerJeu(): void {
    console.log("Lecteur: Pas de jeu chargé.");
    this.lecteur?.changerJeu(null);
    this.recommencements = -1;
    this.apresEvenement();
  }

  // A solution opened before any compilation waits in the player for the first game.
  async setAutoCommandes(texte: string): Promise<void> {
    const lecteur = this.lecteur ?? this.lecteurDe(await chargerMoteur());
    lecteur.setAutoCommandes(texte);
    this.apresEvenement();
  }

  private lecteurDe(moteur: Moteur): Lecteur {
    if (!this.lecteur || this.moteur !== moteur) {
      this.lecteur?.delete();
      this.moteur = moteur;
      this.lecteur = new moteur.Lecteur(false, this.debogueur);
    }
    return this.lecteur;
  }

  focusCommande(): void {
    setTimeout(() => this.donnerFocus(), DELAI_DIFFERE_MS);
  }

  private get champ(): HTMLInputElement | null {
    return this.querySelector<HTMLInputElement>("#txtCommande");
  }

  private get transcription(): HTMLElement | null {
    return this.querySelector<HTMLElement>("#taResultat");
  }

  private donnerFocus(): void {
    const champ = this.champ;
    if (!champ) return;
    champ.focus();
    champ.setSelectionRange(champ.value.length, champ.value.length);
  }

  private defilerEnBas(): void {
    const transcription = this.transcription;
    if (transcription) transcription.scrollTop = transcription.scrollHeight;
  }

  // After every event: show the new state, and run 100 ms later what the engine deferred.
  private apresEvenement(): void {
    if (!this.lecteur) return;
    this.etat = this.lecteur.etatDepuis(this.recommencements, this.recommencements < 0 ? -1 : this.longueurSortie);
    this.recommencements = this.etat.recommencements;
    this.longueurSortie = this.etat.longueurSortie;
    this.suiteAAfficher.push({ recommence: this.etat.recommence, suite: this.etat.suiteSortie });
    if (this.etat.actionsDifferees) {
      clearTimeout(this.minuterie);
      this.minuterie = window.setTimeout(() => this.executerActionsDifferees(), DELAI_DIFFERE_MS);
    }
  }

  private executerActionsDifferees(): void {
    if (!this.lecteur) return;
    const rendreLaMain = this.lecteur.executerActionsDifferees();
    this.apresEvenement();
    if (rendreLaMain) {
      this.updateComplete.then(() => {
        this.defilerEnBas();
        this.donnerFocus();
      });
    }
  }

  protected updated(): void {
    const transcription = this.transcription;
    if (transcription) {
      if (this.transcriptionCroissante === null) this.transcriptionCroissante = new TranscriptionCroissante(transcription);
      // Each read of the engine's state brought its own part: all are shown, in order.
      for (const { recommence, suite } of this.suiteAAfficher) {
        if (recommence) this.transcriptionCroissante.remplacer(suite);
        else this.transcriptionCroissante.ajouter(suite);
      }
      this.suiteAAfficher = [];
    }
    const champ = this.champ;
    if (champ && this.etat && champ.value !== this.etat.commande) champ.value = this.etat.commande;
  }

  private onInput(evenement: Event): void {
    this.lecteur?.setCommande((evenement.target as HTMLInputElement).value);
  }

  private onKeyDown(evenement: KeyboardEvent): void {
    const lecteur = this.lecteur;
    if (!lecteur || evenement.isComposing) return;
    lecteur.setCommande((evenement.target as HTMLInputElement).value);
    switch (evenement.key) {
      case "Enter":
        // Timed in the page's performance timeline, where the developer tools and the benchmarks read it.
        performance.mark("grivon:tour-debut");
        lecteur.onKeyDownEnter();
        performance.measure("grivon:tour", "grivon:tour-debut");
        break;
      case "Tab": {
        // A completion keeps the focus on the line; with nothing to complete the key moves the focus as
        // usual, so that the keyboard never stays trapped in the command line.
        if (evenement.shiftKey) break;
        const commande = () => lecteur.etatDepuis(this.recommencements, this.longueurSortie).commande;
        const avant = commande();
        lecteur.onKeyDownTab();
        if (commande() !== avant) evenement.preventDefault();
        break;
      }
      case "ArrowUp":
        evenement.preventDefault();
        lecteur.onKeyDownArrowUp();
        break;
      case "ArrowDown":
        evenement.preventDefault();
        lecteur.onKeyDownArrowDown();
        break;
    }
    if (lecteur.onKeyDown()) evenement.preventDefault();
    this.apresEvenement();
  }

  private onValider(evenement: Event): void {
    if (!this.lecteur) return;
    if (this.lecteur.onClickValidate()) evenement.preventDefault();
    this.apresEvenement();
  }

  private onPrecedente(): void {
    if (!this.lecteur) return;
    this.lecteur.onKeyDownArrowUp();
    this.apresEvenement();
    this.focusCommande();
  }

  render() {
    const indication = this.etat?.indication ?? "Entrez une commande (infinitif + compl. direct + compl. indirect)";
    return html`
      <div class="lecteur-grille">
        <div
          id="taResultat"
          class="card lecteur-transcription"
          role="log"
          aria-live="polite"
          aria-label="Transcription de la partie"
          tabindex="0"
        ></div>
        <div>
          <div class="input-group">
            <input
              id="txtCommande"
              class="form-control"
              type="text"
              autocomplete="off"
              spellcheck="false"
              aria-label="Commande"
              placeholder=${indication}
              @input=${this.onInput}
              @keydown=${this.onKeyDown}
            />
            <button id="btExecuter" class="btn btn-primary" type="button" @click=${this.onValider}>Valider</button>
            <button class="btn btn-secondary" type="button" aria-label="Commande précédente" @click=${this.onPrecedente}>
              ↑
            </button>
          </div>
          <small class="text-muted">
            Tapez «${NNBSP}<span class="text-primary">aide</span>${NNBSP}» pour afficher les actions les plus courantes.
            ${this.debogueur
              ? html`<br />Tapez${NNBSP}: «${NNBSP}<span class="text-primary">déb épée</span>${NNBSP}» pour déboguer l’épée dans la console.`
              : nothing}
          </small>
        </div>
      </div>
    `;
  }
}

customElements.define("gvn-lecteur", GvnLecteur);
