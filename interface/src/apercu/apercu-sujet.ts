// A noun group: its title, the determinant in square brackets, the noun and the adjective in italics.
import { LitElement, html, nothing } from "lit";
import type { GroupeNominal } from "./donnees";

export class AppApercuSujet extends LitElement {
  static properties = { sujet: { attribute: false }, titre: { type: String } };
  declare sujet: GroupeNominal | null;
  declare titre: string;

  constructor() {
    super();
    this.sujet = null;
    this.titre = "Sujet";
  }

  protected createRenderRoot() {
    return this;
  }

  render() {
    const sujet = this.sujet;
    if (!sujet) return nothing;
    const determinant = sujet.determinant?.trim();
    return html`${this.titre ? `${this.titre} : ` : nothing}${determinant ? `[${determinant}] ` : nothing}${sujet.nom}${sujet.epithete
      ? html` <i>${sujet.epithete}</i>`
      : nothing}`;
  }
}

customElements.define("app-apercu-sujet", AppApercuSujet);
