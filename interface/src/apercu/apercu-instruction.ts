// One instruction: a plain one with its parts, or a conditional one with its condition and branches.
import { LitElement, html, nothing } from "lit";
import { estConditionnelle, type Instruction } from "./donnees";
import { listeInstructions } from "./liste-instructions";
import "./apercu-condition";
import "./apercu-propriete-jeu";
import "./apercu-sujet";

export class AppApercuInstruction extends LitElement {
  static properties = { ins: { attribute: false } };
  declare ins: Instruction | null;

  constructor() {
    super();
    this.ins = null;
  }

  protected createRenderRoot() {
    return this;
  }

  render() {
    const ins = this.ins;
    if (!ins) return html`<i>Pas d’instruction</i>`;
    if (estConditionnelle(ins)) {
      return html`<ul class="apercu-liste">
        <li>Condition : <app-apercu-condition .condition=${ins.si}></app-apercu-condition></li>
        <li>Instructions (si condition remplie) : ${listeInstructions(ins.alors)}</li>
        ${ins.sinon.length > 0
          ? html`<li>Instructions (si condition <i>pas</i> remplie) : ${listeInstructions(ins.sinon)}</li>`
          : nothing}
      </ul>`;
    }
    if (!ins.infinitif) return html`<i>Pas d’instruction</i>`;
    return html`<ul class="apercu-liste">
      <li>Action : ${ins.infinitif}</li>
      ${ins.sujet ? html`<li><app-apercu-sujet .sujet=${ins.sujet}></app-apercu-sujet></li>` : nothing}
      ${ins.proprieteSujet
        ? html`<li><app-apercu-propriete-jeu .pro=${ins.proprieteSujet}></app-apercu-propriete-jeu></li>`
        : nothing}
      ${ins.verbe ? html`<li>Verbe : ${ins.verbe}</li>` : nothing}
      ${ins.negation ? html`<li>Négation : ${ins.negation}</li>` : nothing}
      ${ins.preposition1 ? html`<li>Préposition : ${ins.preposition1}</li>` : nothing}
      ${ins.sujetComplement1
        ? html`<li><app-apercu-sujet .sujet=${ins.sujetComplement1} titre="Complément"></app-apercu-sujet></li>`
        : ins.complement1
          ? html`<li>Complément : ${ins.complement1}</li>`
          : nothing}
    </ul>`;
  }
}

customElements.define("app-apercu-instruction", AppApercuInstruction);
