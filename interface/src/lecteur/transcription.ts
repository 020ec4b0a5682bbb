// The transcript of a game is HTML produced by the engine from the author's texts (which the engine has
// already stripped of any HTML of their own). It is still sanitised before it reaches the page.
import DOMPurify from "dompurify";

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

// Updates the transcript in place: the paragraphs already shown are kept and only what changed is
// replaced, so that a screen reader announces the new answer and not the whole game again.
export function majTranscription(conteneur: HTMLElement, html: string): void {
  const nouveau = assainir(html);
  const anciens = Array.from(conteneur.childNodes);
  const nouveaux = Array.from(nouveau.childNodes);
  let communs = 0;
  while (communs < anciens.length && communs < nouveaux.length && anciens[communs].isEqualNode(nouveaux[communs])) {
    communs++;
  }
  for (const noeud of anciens.slice(communs)) noeud.remove();
  conteneur.append(...nouveaux.slice(communs));
}
