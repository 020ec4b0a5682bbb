// An element of the world (or a counter): its summary, then its class, agreement, properties,
// synonyms, attributes, capacities and reactions (not for places), and its declared position.
import { html, nothing } from "lit";
import { hierarchieClasse, type Classe, type ElementGenerique } from "./donnees";
import { VueRepliable } from "./repliable";
import "./apercu-reaction";
import "./apercu-sujet";

export class AppApercuElementGenerique extends VueRepliable {
  static properties = {
    ...VueRepliable.properties,
    el: { attribute: false },
    estLieu: { type: Boolean },
    classes: { attribute: false },
  };
  declare el: ElementGenerique | null;
  declare estLieu: boolean;
  declare classes: Map<string, Classe> | null;

  constructor() {
    super();
    this.el = null;
    this.estLieu = false;
    this.classes = null;
  }

  protected ligne(): number {
    return this.el?.ligne ?? 0;
  }

  protected resume() {
    const el = this.el;
    if (!el) return nothing;
    return html`${el.determinant ?? ""}${el.nom}${el.epithete ? ` ${el.epithete}` : ""}`;
  }

  protected details() {
    const el = this.el;
    if (!el) return nothing;
    const accord = (nom: string | null, epithete: string | null) => `${nom ?? ""}${epithete ? ` ${epithete}` : ""}`;
    return html`<ul class="apercu-liste">
      <li>Classe : ${hierarchieClasse(this.classes, el.classe)}</li>
      <li>Genre/nombre/quantité : ${el.genre}/${el.nombre}/${el.quantite}</li>
      <li>
        Propriétés :
        <ul class="apercu-liste">
          ${el.description ? html`<li>description : ${el.description}</li>` : nothing}
          ${el.nomS ? html`<li>singulier : ${accord(el.nomS, el.epitheteS)}</li>` : nothing}
          ${el.nomP ? html`<li>pluriel : ${accord(el.nomP, el.epitheteP)}</li>` : nothing}
          ${el.proprietes.map((p) => html`<li>${p.nom}${p.valeur ? ` : ${p.valeur}` : ""}</li>`)}
        </ul>
      </li>
      <li>
        Synonymes :${el.synonymes.length === 0
          ? " (aucun)"
          : html`<ul class="apercu-liste">
              ${el.synonymes.map((s) => html`<li><app-apercu-sujet .sujet=${s}></app-apercu-sujet></li>`)}
            </ul>`}
      </li>
      <li>
        Attributs :${el.attributs.length === 0
          ? " (aucun)"
          : html`<ul class="apercu-liste">
              ${el.attributs.map((a) => html`<li>${a}</li>`)}
            </ul>`}
      </li>
      ${this.estLieu
        ? nothing
        : html`<li>
              Capacités :${el.capacites.length === 0
                ? " (aucune)"
                : html`<ul class="apercu-liste">
                    ${el.capacites.map((c) => html`<li>${c.verbe}${c.complement ? ` - ${c.complement}` : ""}</li>`)}
                  </ul>`}
            </li>
            <li>
              Réactions :${el.reactions.length === 0
                ? " (aucune)"
                : html`<ul class="apercu-liste">
                    ${el.reactions.map((r) => html`<li><app-apercu-reaction .reaction=${r}></app-apercu-reaction></li>`)}
                  </ul>`}
            </li>`}
      <li>
        Position :${el.position
          ? html`<ul class="apercu-liste">
              <li>sujet : ${el.position.sujet}</li>
              <li>position : ${el.position.position}</li>
              <li>complement : ${el.position.complement}</li>
            </ul>`
          : " ?"}
      </li>
    </ul>`;
  }
}

customElements.define("app-apercu-element-generique", AppApercuElementGenerique);
