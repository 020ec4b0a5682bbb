// Instructions numbered from 1, each shown by its own view.
import { html } from "lit";
import type { Instruction } from "./donnees";
import "./apercu-instruction";

export function listeInstructions(instructions: Instruction[]) {
  return html`<ul class="apercu-liste">
    ${instructions.map(
      (ins, index) => html`<li> Instruction ${index + 1} : <app-apercu-instruction .ins=${ins}></app-apercu-instruction></li>`,
    )}
  </ul>`;
}
