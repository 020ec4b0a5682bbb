// The menu "Exemples" of the top bar: the shipped examples, tutorials and games by title (the list is
// written by the build, assets/exemples.json). Choosing one sends the event "choix-exemple" with its
// file name; the menu then shows its heading again.
import { LitElement, html, nothing } from "lit";

export interface Exemple {
  fichier: string;
  titre: string;
  genre: string;
}

export class MenuExemples extends LitElement {
  static properties = {
    exemples: { state: true },
  };

  declare exemples: Exemple[] | null;

  constructor() {
    super();
    this.exemples = null;
  }

  protected createRenderRoot() {
    return this;
  }

  connectedCallback(): void {
    super.connectedCallback();
    void this.lire();
  }

  private async lire(): Promise<void> {
    try {
      const reponse = await fetch("/assets/exemples.json");
      if (reponse.ok) this.exemples = (await reponse.json()) as Exemple[];
    } catch (erreur) {
      console.warn("La liste des exemples n’a pas pu être lue :", erreur);
    }
  }

  private choisir(evenement: Event): void {
    const liste = evenement.target as HTMLSelectElement;
    const fichier = liste.value;
    liste.value = "";
    if (fichier) this.dispatchEvent(new CustomEvent("choix-exemple", { detail: fichier, bubbles: true }));
  }

  render() {
    if (!this.exemples || this.exemples.length === 0) return nothing;
    const genres = [...new Set(this.exemples.map((exemple) => exemple.genre))];
    return html`<label class="visually-hidden" for="choixExemple">Ouvrir un exemple</label>
      <select id="choixExemple" class="form-select form-select-sm menu-exemples" @change=${this.choisir}>
        <option value="" selected>Exemples…</option>
        ${genres.map(
          (genre) => html`<optgroup label=${genre}>
            ${this.exemples!.filter((exemple) => exemple.genre === genre).map(
              (exemple) => html`<option value=${exemple.fichier}>${exemple.titre}</option>`,
            )}
          </optgroup>`,
        )}
      </select>`;
  }
}

customElements.define("app-menu-exemples", MenuExemples);
