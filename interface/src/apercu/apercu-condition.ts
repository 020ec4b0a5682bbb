// A condition: a simple one with its subject, verb and complement, or a group of sub-conditions each
// led by its link to the previous one.
import { LitElement, html, nothing } from "lit";
import type { ConditionMulti } from "./donnees";
import "./apercu-sujet";

export class AppApercuCondition extends LitElement {
  static properties = { condition: { attribute: false } };
  declare condition: ConditionMulti | null;

  constructor() {
    super();
    this.condition = null;
  }

  protected createRenderRoot() {
    return this;
  }

  render() {
    const multi = this.condition;
    if (!multi) return nothing;
    const c = multi.condition;
    if (c) {
      return html`<ul class="apercu-liste">
        ${c.sujet ? html`<li><app-apercu-sujet .sujet=${c.sujet}></app-apercu-sujet></li>` : nothing}
        <li>Verbe : ${c.verbe}</li>
        ${c.negation ? html`<li>Négation : ${c.negation}</li>` : nothing}
        ${c.sujetComplement
          ? html`<li><app-apercu-sujet .sujet=${c.sujetComplement} titre="Complément"></app-apercu-sujet></li>`
          : c.complement
            ? html`<li>Complément : ${c.complement}</li>`
            : nothing}
      </ul>`;
    }
    return html`<ul class="apercu-liste">
      ${(multi.sousConditions ?? []).map(
        (sous) =>
          html`<li>
            ${sous.lienFrereAine && sous.lienFrereAine !== "aucun" ? html`<b>${sous.lienFrereAine}</b>` : nothing}
            <app-apercu-condition .condition=${sous}></app-apercu-condition>
          </li>`,
      )}
    </ul>`;
  }
}

customElements.define("app-apercu-condition", AppApercuCondition);
