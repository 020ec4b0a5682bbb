// The views that start folded: a small button ("montrer" / "masquer") toggles their details.
import { LitElement, html, nothing, type TemplateResult } from "lit";

export abstract class VueRepliable extends LitElement {
  static properties = { ouvert: { state: true } };
  declare ouvert: boolean;

  constructor() {
    super();
    this.ouvert = false;
  }

  protected createRenderRoot() {
    return this;
  }

  protected abstract resume(): TemplateResult | typeof nothing;
  protected abstract details(): TemplateResult | typeof nothing;

  render() {
    return html`<div class="apercu-repliable">
      <button
        type="button"
        class="btn btn-sm ${this.ouvert ? "btn-outline-primary" : "btn-outline-secondary"} bouton-replier"
        aria-expanded=${this.ouvert ? "true" : "false"}
        @click=${() => (this.ouvert = !this.ouvert)}
      >
        ${this.ouvert ? "masquer" : "montrer"}
      </button>
      <span class="apercu-resume">${this.resume()}</span>
      ${this.ouvert ? html`<div class="apercu-details">${this.details()}</div>` : nothing}
    </div>`;
  }
}
