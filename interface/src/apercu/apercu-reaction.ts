// A reaction of an element: the subjects it answers, then its instructions.
import { LitElement, html, nothing } from "lit";
import type { Reaction } from "./donnees";
import { listeInstructions } from "./liste-instructions";
import "./apercu-sujet";

export class AppApercuReaction extends LitElement {
  static properties = { reaction: { attribute: false } };
  declare reaction: Reaction | null;

  constructor() {
    super();
    this.reaction = null;
  }

  protected createRenderRoot() {
    return this;
  }

  render() {
    const reaction = this.reaction;
    if (!reaction) return nothing;
    const n = reaction.sujets.length;
    return html`<div>
        Sujet(s) :
        ${reaction.sujets.map(
          (sujet, i) =>
            html`${i > 0 ? (i === n - 1 ? " et " : ", ") : nothing}<app-apercu-sujet
                .sujet=${sujet}
                titre=""
              ></app-apercu-sujet>`,
        )}
      </div>
      <div>Instructions: ${listeInstructions(reaction.instructions)}</div>`;
  }
}

customElements.define("app-apercu-reaction", AppApercuReaction);
