// A property of the game named by an instruction: an element's property, or a count of elements.
import { LitElement, html, nothing } from "lit";

export class AppApercuProprieteJeu extends LitElement {
  static properties = { pro: { attribute: false } };
  // The engine's readable form: "nombre de pommes → panier", "description → coffre"…
  declare pro: string | null;

  constructor() {
    super();
    this.pro = null;
  }

  protected createRenderRoot() {
    return this;
  }

  render() {
    return this.pro ? html` Propriété : ${this.pro}` : nothing;
  }
}

customElements.define("app-apercu-propriete-jeu", AppApercuProprieteJeu);
