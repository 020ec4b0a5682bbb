// A rule: its type and events in the summary; the events in detail, then its consequences.
import { html, nothing } from "lit";
import type { Evenement, Regle } from "./donnees";
import { listeInstructions } from "./liste-instructions";
import { VueRepliable } from "./repliable";

function infinitif(ev: Evenement): string {
  if (ev.type === "deplacement") return `un déplacement vers ${ev.ceci ?? ""}`;
  if (ev.infinitif) return ev.infinitif;
  return ev.ceci !== null ? "action impliquant" : "action quelconque";
}

function prepositionCela(ev: Evenement): string | null {
  return ev.prepositionCela ?? (ev.cela !== null ? "et" : null);
}

function resumeEvenement(ev: Evenement): string {
  const morceaux = [infinitif(ev)];
  if (ev.type !== "deplacement") {
    if (ev.prepositionCeci) morceaux.push(ev.prepositionCeci);
    if (ev.ceci) morceaux.push(ev.ceci);
    const prep = prepositionCela(ev);
    if (prep) morceaux.push(prep);
    if (ev.cela) morceaux.push(ev.cela);
  }
  return morceaux.join(" ");
}

export class AppApercuRegle extends VueRepliable {
  static properties = { ...VueRepliable.properties, regle: { attribute: false } };
  declare regle: Regle | null;

  constructor() {
    super();
    this.regle = null;
  }

  protected ligne(): number {
    return this.regle?.ligne ?? 0;
  }

  protected resume() {
    const regle = this.regle;
    if (!regle || regle.evenements.length === 0) return nothing;
    return html`${regle.type}
    ${regle.evenements.map((ev, i) => html`${i > 0 ? html`<b> ou </b>` : " "}${resumeEvenement(ev)}`)}`;
  }

  protected details() {
    const regle = this.regle;
    if (!regle) return nothing;
    return html`<ul class="apercu-liste">
      <li>Type: <b>${regle.type}</b></li>
      ${regle.evenements.length > 0
        ? html`<li>
            Événements :
            <ul class="apercu-liste">
              ${regle.evenements.map(
                (ev, i) => html`<li>
                  Événement ${i + 1} :
                  <ul class="apercu-liste">
                    <li>Infinitif : ${infinitif(ev)}</li>
                    ${ev.prepositionCeci ? html`<li>Preposition ceci : ${ev.prepositionCeci}</li>` : nothing}
                    ${ev.ceci !== null
                      ? html`<li>Ceci : ${ev.ceci}${ev.classeCeci ? html` <i>(classe)</i>` : nothing}</li>`
                      : nothing}
                    ${prepositionCela(ev) ? html`<li>Preposition cela : ${prepositionCela(ev)}</li>` : nothing}
                    ${ev.cela !== null
                      ? html`<li>Cela : ${ev.cela}${ev.classeCela ? html` <i>(classe)</i>` : nothing}</li>`
                      : nothing}
                  </ul>
                </li>`,
              )}
            </ul>
          </li>`
        : nothing}
      <li>Conséquences: ${listeInstructions(regle.instructions)}</li>
    </ul>`;
  }
}

customElements.define("app-apercu-regle", AppApercuRegle);
