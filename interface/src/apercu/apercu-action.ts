// An action: its infinitive and expected arguments, then its checks, execution and closing.
import { html, nothing } from "lit";
import type { Action, GroupeNominal } from "./donnees";
import { listeInstructions } from "./liste-instructions";
import { VueRepliable } from "./repliable";
import "./apercu-condition";

function nomEpithete(cible: GroupeNominal | null): string {
  return cible ? `${cible.nom}${cible.epithete ? ` ${cible.epithete}` : ""}` : "";
}

function argument(cible: GroupeNominal | null) {
  if (!cible) return nothing;
  return html`${cible.determinant ?? ""}${cible.nom}${cible.epithete ? html` <i>${cible.epithete}</i>` : nothing}`;
}

export class AppApercuAction extends VueRepliable {
  static properties = { ...VueRepliable.properties, action: { attribute: false } };
  declare action: Action | null;

  constructor() {
    super();
    this.action = null;
  }

  protected ligne(): number {
    return this.action?.ligne ?? 0;
  }

  protected resume() {
    const a = this.action;
    if (!a) return nothing;
    return html`${a.infinitif}${a.ceci ? ` ceci (${nomEpithete(a.cibleCeci)}) ` : ""}${a.cela
      ? ` cela (${nomEpithete(a.cibleCela)}) `
      : ""}`;
  }

  protected details() {
    const a = this.action;
    if (!a) return nothing;
    const deux = a.cibleCeci?.determinant === "deux " || a.cibleCeci?.determinant === "2 ";
    return html`<ul class="apercu-liste">
      ${deux
        ? html`<li> ceci et cela : ${a.cibleCeci?.determinant ?? ""}${a.cibleCeci?.nom ?? ""}${a.cibleCela?.epithete
            ? html` <i>${a.cibleCela.epithete}</i>`
            : nothing}</li>`
        : html`${a.ceci ? html`<li> ceci : ${argument(a.cibleCeci)}</li>` : nothing}
          ${a.cela ? html`<li> cela : ${argument(a.cibleCela)}</li>` : nothing}`}
      <li>
        Refus :
        ${a.verifications.length === 0
          ? html`<i>(aucune vérification)</i>`
          : html`<ul class="apercu-liste">
              ${a.verifications.map(
                (v, i) => html`<li>
                  Vérification ${i + 1} :
                  <ul class="apercu-liste">
                    <li>
                      Conditions :
                      <ul class="apercu-liste">
                        ${v.conditions.map(
                          (c, j) =>
                            html`<li> Condition ${j + 1} : <app-apercu-condition .condition=${c}></app-apercu-condition></li>`,
                        )}
                      </ul>
                    </li>
                    <li>Resultats : ${listeInstructions(v.resultats)}</li>
                  </ul>
                </li>`,
              )}
            </ul>`}
      </li>
      <li>Exécution : ${listeInstructions(a.instructions)}</li>
      <li>
        Finalisation :
        ${a.instructionsFinales.length === 0
          ? html`<i>(aucune instruction)</i>`
          : html`Instructions : ${listeInstructions(a.instructionsFinales)}`}
      </li>
    </ul>`;
  }
}

customElements.define("app-apercu-action", AppApercuAction);
