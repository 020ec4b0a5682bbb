// The compiled world: the map of the places, the elements by kind, the counters, the rules and the
// actions (in the order the workspace gave them to the game).
import { LitElement, html, nothing } from "lit";
import type { Action, ElementGenerique, Monde, Regle } from "./donnees";
import type { Carte } from "./disposition-carte";
import "./apercu-action";
import "./apercu-element-generique";
import "./apercu-regle";
import "./carte-lieux";
import { allerALaLigne } from "./repliable";

const SANS_MONDE = "Veuillez commencer par interpréter le code.";

export class AppApercuMonde extends LitElement {
  static properties = {
    monde: { attribute: false },
    regles: { attribute: false },
    compteurs: { attribute: false },
    actions: { attribute: false },
    carte: { attribute: false },
  };
  declare monde: Monde | null;
  declare regles: Regle[] | null;
  declare compteurs: ElementGenerique[] | null;
  declare actions: Action[] | null;
  declare carte: Carte | null;

  constructor() {
    super();
    this.monde = null;
    this.regles = null;
    this.compteurs = null;
    this.actions = null;
    this.carte = null;
  }

  protected createRenderRoot() {
    return this;
  }

  // A place clicked on the map unfolds its details in the list below and comes into view.
  // A place chosen on the map leads to its declaration; a place of the base library unfolds in the list.
  private montrerLieu(index: number): void {
    const ligne = this.monde?.lieux[index]?.ligne ?? 0;
    if (ligne > 0) {
      this.dispatchEvent(allerALaLigne(ligne));
      return;
    }
    const vue = this.querySelectorAll<HTMLElement & { ouvert: boolean }>("#apercuLieux app-apercu-element-generique")[index];
    if (!vue) return;
    vue.ouvert = true;
    vue.scrollIntoView({ block: "nearest" });
    vue.querySelector<HTMLButtonElement>(".bouton-replier")?.focus({ preventScroll: true });
  }

  private elements(titre: string, id: string, vide: string, liste: ElementGenerique[], estLieu = false) {
    return html`<h3 class="h6 mt-3">${titre}</h3>
      ${liste.length === 0
        ? html`<p>${vide}</p>`
        : html`<ul class="apercu-liste apercu-racine" id=${id}>
            ${liste.map(
              (el) =>
                html`<li>
                  <app-apercu-element-generique .el=${el} ?estLieu=${estLieu} .classes=${this.monde?.classes ?? null}></app-apercu-element-generique>
                </li>`,
            )}
          </ul>`}`;
  }

  private liste<T>(liste: T[] | null, vide: string, vue: (element: T) => unknown) {
    if (!liste) return html`<p>${SANS_MONDE}</p>`;
    if (liste.length === 0) return html`<p>${vide}</p>`;
    return html`<ul class="apercu-liste apercu-racine">
      ${liste.map((element) => html`<li>${vue(element)}</li>`)}
    </ul>`;
  }

  render() {
    const monde = this.monde;
    return html`
      ${this.carte && this.carte.lieux.length > 0
        ? html`<h2 class="h5">Carte des lieux</h2>
            <app-carte-lieux .carte=${this.carte} @lieu-choisi=${(e: CustomEvent<number>) => this.montrerLieu(e.detail)}></app-carte-lieux>`
        : nothing}
      <h2 class="h5">Éléments du grivon</h2>
      ${monde
        ? html`${this.elements("Lieux", "apercuLieux", "Aucun lieu trouvé.", monde.lieux, true)}
          ${this.elements("Portes et obstacles", "apercuObstacles", "Aucun obstacle trouvé.", monde.portesEtObstacles)}
          ${this.elements("Objets, animaux et humains", "apercuObjets", "Aucun objet trouvé.", monde.classiques)}
          ${this.elements("Éléments spéciaux", "apercuSpeciaux", "Aucun élément spécial trouvé.", monde.speciaux)}`
        : html`<p>${SANS_MONDE}</p>`}
      <h2 class="h5 mt-3">Compteurs</h2>
      ${this.liste(
        this.compteurs,
        "Aucun compteur trouvé.",
        (c) => html`<app-apercu-element-generique .el=${c} .classes=${monde?.classes ?? null}></app-apercu-element-generique>`,
      )}
      <h2 class="h5 mt-3">Règles</h2>
      ${this.liste(this.regles, "Aucune règle trouvée.", (r) => html`<app-apercu-regle .regle=${r}></app-apercu-regle>`)}
      <h2 class="h5 mt-3">Actions</h2>
      ${this.liste(this.actions, "Aucune action trouvée.", (a) => html`<app-apercu-action .action=${a}></app-apercu-action>`)}
    `;
  }
}

customElements.define("app-apercu-monde", AppApercuMonde);
