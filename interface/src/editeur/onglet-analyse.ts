// The tab "Analyse": the verdict of the last compilation and its errors and warnings, each a link to
// its line (the event "aller-au-message" carries the message).
import { LitElement, html, nothing } from "lit";
import type { MessageCompilation } from "../moteur/moteur";

export class OngletAnalyse extends LitElement {
  static properties = {
    enCours: { type: Boolean },
    terminee: { type: Boolean },
    scenarioVide: { type: Boolean },
    // Null without a compiled world.
    nombreDeLieux: { type: Number },
    messages: { attribute: false },
    avertissements: { attribute: false },
  };

  declare enCours: boolean;
  declare terminee: boolean;
  declare scenarioVide: boolean;
  declare nombreDeLieux: number | null;
  declare messages: MessageCompilation[] | null;
  declare avertissements: MessageCompilation[];

  constructor() {
    super();
    this.enCours = false;
    this.terminee = false;
    this.scenarioVide = false;
    this.nombreDeLieux = null;
    this.messages = null;
    this.avertissements = [];
  }

  protected createRenderRoot() {
    return this;
  }

  private allerAuMessage(evenement: Event, message: MessageCompilation): void {
    evenement.preventDefault();
    this.dispatchEvent(new CustomEvent("aller-au-message", { detail: message, bubbles: true }));
  }

  // Each message leads to its line in the editor when it names one.
  private listeMessages(messages: MessageCompilation[] | null, classeListe: string, classeLien: string) {
    if (!messages || messages.length === 0) return nothing;
    return html`<pre class=${classeListe}><code>${messages.map((message) =>
      message.ligne > 0
        ? html`<a href="#" class=${classeLien} @click=${(e: Event) => this.allerAuMessage(e, message)}>${message.texte}</a>\n`
        : html`${message.texte}\n`,
    )}</code></pre>`;
  }

  private verdict() {
    if (this.nombreDeLieux === null) return nothing;
    return html`<p>
      ${this.nombreDeLieux === 0
        ? html`<span class="text-warning-emphasis">Je n’ai pas trouvé les lieux à visiter !</span><br />`
        : nothing}
      ${this.messages && this.messages.length === 0
        ? html`<span class="text-success-emphasis">Super ! Je pense que j’ai tout compris !</span>${this
              .avertissements.length > 0
              ? html`<br /><span class="text-warning-emphasis"
                    >Le jeu fonctionne, mais relisez les lignes signalées par «\u202fattention\u202f» ci-dessous.</span
                  >`
              : nothing}`
        : html`<span class="text-warning-emphasis"
            >Aïe ! Il y a quelque chose qui n'a pas fonctionné. Je n'ai peut-être pas tout compris.</span
          >`}
    </p>`;
  }

  render() {
    if (this.enCours) {
      return html`<p>
        Analyse en cours …
        <span class="spinner-border spinner-border-sm" role="status"><span class="visually-hidden">Analyse en cours</span></span>
      </p>`;
    }
    if (!this.terminee) return nothing;
    return html`<h2 class="h4">Résultat de l’analyse</h2>
      ${this.scenarioVide
        ? html`<p>
            <span class="text-warning-emphasis">Moi je veux bien mais il n’y a aucun texte à analyser dans votre scénario.</span
            ><br />
            <span class="text-primary-emphasis">Pssst! Il est possible de charger un exemple pour commencer.</span>
          </p>`
        : this.verdict()}
      ${this.listeMessages(this.messages, "text-danger liste-erreurs", "lien-erreur text-danger")}
      ${this.listeMessages(this.avertissements, "text-warning-emphasis liste-avertissements", "lien-avertissement text-warning-emphasis")}`;
  }
}

customElements.define("app-onglet-analyse", OngletAnalyse);
