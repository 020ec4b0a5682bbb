// The preferences panel: the editor's theme and font size, the "sinon si" correction and the plain text
// area. Each change goes out as the event "changement-preference" ({ cle, valeur }).
import { LitElement, html } from "lit";
import { THEMES_CLAIRS, THEMES_FONCES } from "./themes";
import type { Preferences } from "../services/stockage";

export class PanneauPreferences extends LitElement {
  static properties = {
    preferences: { attribute: false },
  };

  declare preferences: Preferences;

  protected createRenderRoot() {
    return this;
  }

  private changer<C extends keyof Preferences>(cle: C, valeur: Preferences[C]): void {
    this.dispatchEvent(new CustomEvent("changement-preference", { detail: { cle, valeur }, bubbles: true }));
  }

  render() {
    const { theme, tailleTexte, corrigerSinonSi, sansMiseEnForme } = this.preferences;
    const option = (nom: string) => html`<option value=${nom} ?selected=${nom === theme}>${nom}</option>`;
    const tailles = Array.from({ length: 13 }, (_, i) => 13 + i);
    return html`<section id="panneauPreferences" class="card card-body mb-2" aria-label="Préférences">
      <div class="row g-2">
        <div class="col-auto">
          <label class="form-label small mb-0" for="choixTheme">Thème de l’éditeur</label>
          <select
            id="choixTheme"
            class="form-select"
            @change=${(e: Event) => this.changer("theme", (e.target as HTMLSelectElement).value)}
          >
            <option disabled>*** Thèmes clairs ***</option>
            ${THEMES_CLAIRS.map(option)}
            <option disabled>*** Thèmes foncés ***</option>
            ${THEMES_FONCES.map(option)}
          </select>
        </div>
        <div class="col-auto">
          <label class="form-label small mb-0" for="choixTaille">Taille du texte</label>
          <select
            id="choixTaille"
            class="form-select"
            @change=${(e: Event) => this.changer("tailleTexte", Number((e.target as HTMLSelectElement).value))}
          >
            ${tailles.map((taille) => html`<option value=${taille} ?selected=${taille === tailleTexte}>police ${taille}</option>`)}
          </select>
        </div>
      </div>
      <div class="form-check mt-2">
        <input
          id="caseSinonSi"
          class="form-check-input"
          type="checkbox"
          .checked=${corrigerSinonSi}
          @change=${(e: Event) => this.changer("corrigerSinonSi", (e.target as HTMLInputElement).checked)}
        />
        <label class="form-check-label" for="caseSinonSi">Corriger automatiquement «\u202fsinon si\u202f» en «\u202fsinonsi\u202f».</label>
      </div>
      <div class="form-check">
        <input
          id="caseSansMiseEnForme"
          class="form-check-input"
          type="checkbox"
          .checked=${sansMiseEnForme}
          @change=${(e: Event) => this.changer("sansMiseEnForme", (e.target as HTMLInputElement).checked)}
        />
        <label class="form-check-label" for="caseSansMiseEnForme"
          >Éditeur de scénario sans mise en forme (pour lecteur d'écran).</label
        >
      </div>
    </section>`;
  }
}

customElements.define("app-panneau-preferences", PanneauPreferences);
