// The views that start folded: a small button ("montrer" / "masquer") toggles their details. A view of
// something the scenario declares has a link to that line, which the workspace follows in the editor.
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

  // The scenario line that declares what the view shows, 0 when the base library does.
  protected ligne(): number {
    return 0;
  }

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
      ${this.ligne() > 0
        ? html`<button
            type="button"
            class="btn btn-sm btn-link bouton-declaration"
            aria-label="Aller à la déclaration, ligne ${this.ligne()}"
            @click=${() => this.dispatchEvent(allerALaLigne(this.ligne()))}
          >
            ligne ${this.ligne()}
          </button>`
        : nothing}
      ${this.ouvert ? html`<div class="apercu-details">${this.details()}</div>` : nothing}
    </div>`;
  }
}

// Asks the workspace to put the caret on a scenario line.
export function allerALaLigne(ligne: number): CustomEvent<number> {
  return new CustomEvent("aller-a-la-ligne", { detail: ligne, bubbles: true });
}
