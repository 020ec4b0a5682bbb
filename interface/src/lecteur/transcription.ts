// The transcript of a game is HTML produced by the engine from the author's texts (which the engine has
// already stripped of any HTML of their own). It is still sanitised before it reaches the page. The
// paragraphs already shown stay in place, so that a screen reader announces the new answer and not the
// whole game again.
import DOMPurify from "dompurify";
import { couperEnBlocs } from "./blocs";

const BALISES = ["p", "br", "b", "i", "u", "span", "a", "code", "small", "h5"];
const ATTRIBUTS = ["class", "href", "target"];

DOMPurify.addHook("afterSanitizeAttributes", (noeud) => {
  if (noeud.tagName === "A") noeud.setAttribute("rel", "noopener noreferrer");
});

export function assainir(html: string): DocumentFragment {
  return (
    DOMPurify.sanitize(html, { ALLOWED_TAGS: BALISES, ALLOWED_ATTR: ATTRIBUTS, RETURN_DOM_FRAGMENT: true }) ??
    document.createDocumentFragment()
  );
}

// The transcript as it grows, turn after turn: only the last block (which a pause may have left open)
// and the new text are cleaned and laid out again, so that a turn costs the same at the start of a
// session and after thousands of commands.
export class TranscriptionCroissante {
  private dernierBloc = "";
  private noeudsDernierBloc: ChildNode[] = [];

  constructor(private readonly conteneur: HTMLElement) {}

  // Starts over with a whole transcript.
  remplacer(html: string): void {
    this.conteneur.replaceChildren();
    this.dernierBloc = "";
    this.noeudsDernierBloc = [];
    this.ajouter(html);
  }

  // Adds what the transcript gained at its end.
  ajouter(suite: string): void {
    if (suite === "") return;
    for (const noeud of this.noeudsDernierBloc) noeud.remove();
    const blocs = couperEnBlocs(this.dernierBloc + suite);
    blocs.forEach((bloc, index) => {
      const noeuds = Array.from(assainir(bloc).childNodes) as ChildNode[];
      this.conteneur.append(...noeuds);
      if (index === blocs.length - 1) {
        this.dernierBloc = bloc;
        this.noeudsDernierBloc = noeuds;
      }
    });
  }
}
