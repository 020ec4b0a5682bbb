// The code editor widget of the workspace, with the "grivon" mode and the six themes bundled, so that
// nothing is fetched at run time.
import ace from "ace-builds";
import "ace-builds/src-noconflict/ext-searchbox";
import "ace-builds/src-noconflict/ext-language_tools";
import { ModeGrivon } from "./mode-grivon";
import { THEMES, THEMES_CLAIRS, THEMES_FONCES } from "./themes";
import { propositions } from "./completion";

// Each theme is a small module of the bundle, loaded when the editor first asks for it: only the
// author's theme is read at start, and nothing is ever fetched from outside the application.
const CHARGEURS_THEMES: Record<string, () => Promise<unknown>> = {
  chrome: () => import("ace-builds/src-noconflict/theme-chrome"),
  crimson_editor: () => import("ace-builds/src-noconflict/theme-crimson_editor"),
  ambiance: () => import("ace-builds/src-noconflict/theme-ambiance"),
  dracula: () => import("ace-builds/src-noconflict/theme-dracula"),
  monokai: () => import("ace-builds/src-noconflict/theme-monokai"),
  vibrant_ink: () => import("ace-builds/src-noconflict/theme-vibrant_ink"),
};
for (const [theme, charger] of Object.entries(CHARGEURS_THEMES)) {
  ace.config.setModuleLoader(`ace/theme/${theme}`, charger);
}

export { THEMES, THEMES_CLAIRS, THEMES_FONCES };

export type Editeur = ace.Ace.Editor;

// What the editor says to screen readers, in French. Escape leaves the text so that Tab moves on through
// the page; Enter comes back to writing.
ace.config.setMessages({
  "text-input.aria-label": "Scénario, ligne $0",
  "text-input.aria-roledescription": "éditeur",
  "editor.scroller.aria-roledescription": "éditeur",
  "editor.scroller.aria-label": "Scénario : Entrée pour écrire, Échap pour sortir",
  "editor.gutter.aria-roledescription": "marge de l’éditeur",
  "editor.gutter.aria-label": "Numéros de ligne : Entrée pour les parcourir avec les flèches, Échap pour sortir",
  "gutter.code-folding.range.aria-label": "Replier ou déplier les lignes $0 à $1",
  "gutter.code-folding.closed.aria-label": "Déplier les lignes $0 à $1",
  "gutter.code-folding.open.aria-label": "Replier la ligne $0",
  "gutter-tooltip.aria-label.error.singular": "erreur",
  "gutter-tooltip.aria-label.error.plural": "erreurs",
  "gutter-tooltip.aria-label.warning.singular": "avertissement",
  "gutter-tooltip.aria-label.warning.plural": "avertissements",
  "gutter-tooltip.aria-label.info.singular": "information",
  "gutter-tooltip.aria-label.info.plural": "informations",
  "gutter-tooltip.aria-label.hint.singular": "suggestion",
  "gutter-tooltip.aria-label.hint.plural": "suggestions",
  "gutter-tooltip.aria-label.security.singular": "problème de sécurité",
  "gutter-tooltip.aria-label.security.plural": "problèmes de sécurité",
  // The search box (Ctrl+F) and its replace mode (Ctrl+H).
  "search-box.find.placeholder": "Rechercher",
  "search-box.find-all.text": "Tout",
  "search-box.replace.placeholder": "Remplacer par",
  "search-box.replace-next.text": "Remplacer",
  "search-box.replace-all.text": "Tout",
  "search-box.search-counter": "$0 sur $1",
  "search-box.toggle-case.title": "Respecter la casse",
  "search-box.toggle-in-selection.title": "Rechercher dans la sélection",
  "search-box.toggle-regexp.title": "Expression régulière",
  "search-box.toggle-replace.title": "Afficher ou masquer le remplacement",
  "search-box.toggle-whole-word.title": "Mots entiers",
  "autocomplete.popup.aria-roledescription": "Propositions",
  "autocomplete.popup.aria-label": "Propositions de complétion",
  "autocomplete.popup.item.aria-roledescription": "proposition",
  "autocomplete.loading": "Chargement…",
});


export function creerEditeur(conteneur: HTMLElement, theme: string, tailleTexte: number): Editeur {
  const editeur = ace.edit(conteneur, {
    mode: new ModeGrivon() as unknown as ace.Ace.SyntaxMode,
    theme: `ace/theme/${THEMES.includes(theme) ? theme : "monokai"}`,
    readOnly: false,
    tabSize: 2,
    useSoftTabs: true,
    fontSize: tailleTexte,
    showGutter: true,
    showLineNumbers: true,
    showPrintMargin: false,
    hScrollBarAlwaysVisible: false,
    wrap: true,
    useWorker: false,
    enableKeyboardAccessibility: true,
    // The names of the scenario and the words of the language are offered as the author types.
    enableBasicAutocompletion: [completeurGrivon],
    enableSnippets: false,
  } as Partial<ace.Ace.EditorOptions>);
  // Offered from the second letter of a word (the editor's own live mode does not start on this page's
  // typed letters, so the editor is asked directly).
  editeur.commands.on("afterExec", (evenement: { command: { name?: string }; args: unknown }) => {
    if (evenement.command.name !== "insertstring" || typeof evenement.args !== "string") return;
    if (!/^\p{L}$/u.test(evenement.args)) return;
    const position = editeur.getCursorPosition();
    // Not inside the texts of the game or the comments, where the author writes prose.
    const jeton = editeur.session.getTokenAt(position.row, position.column);
    if (jeton && /string|comment/.test(jeton.type)) return;
    const avant = editeur.session.getLine(position.row).slice(0, position.column);
    const mot = /\p{L}+$/u.exec(avant)?.[0] ?? "";
    // The list, once open, follows the typing by itself; a list closed meanwhile (no match) starts again.
    const completeur = (editeur as unknown as { completer?: { activated?: boolean; popup?: { isOpen?: boolean } } })
      .completer;
    const ouvert = Boolean(completeur?.activated && completeur.popup?.isOpen);
    if (mot.length >= 2 && !ouvert) editeur.execCommand("startAutocomplete");
  });
  const saisie = editeur.textInput.getElement() as HTMLTextAreaElement;
  saisie.spellcheck = true;
  return editeur;
}

// The completer: what completion.ts proposes for the whole text, its kind shown beside each word.
const completeurGrivon = {
  id: "grivon",
  getCompletions(
    editeur: Editeur,
    _session: unknown,
    _position: unknown,
    _prefixe: string,
    rappel: (erreur: null, propositions: { caption: string; value: string; meta: string; score: number }[]) => void,
  ) {
    rappel(
      null,
      propositions(editeur.getValue()).map((proposition, rang) => ({
        caption: proposition.mot,
        value: proposition.mot,
        meta: proposition.genre,
        score: 1000 - rang,
      })),
    );
  },
};

export function changerTheme(editeur: Editeur, theme: string): void {
  if (THEMES.includes(theme)) editeur.setTheme(`ace/theme/${theme}`);
}

export function changerTailleTexte(editeur: Editeur, taille: number): void {
  editeur.resize();
  editeur.setFontSize(taille);
  editeur.renderer.updateFull(true);
}

export function changerPremierNumeroLigne(editeur: Editeur, numero: number): void {
  editeur.setOption("firstLineNumber", numero);
}

const RangeAce = ace.require("ace/range").Range;
let marqueLigne: number | null = null;

// Places the caret at the start of a line (numbered as in the gutter) and marks the whole line, until
// the next mark or until the author changes the text.
export function allerALaLigne(editeur: Editeur, ligne: number): void {
  const premiere = (editeur.getOption("firstLineNumber") as number | undefined) ?? 1;
  const rangee = Math.max(0, ligne - premiere);
  effacerMarqueLigne(editeur);
  marqueLigne = editeur.session.addMarker(new RangeAce(rangee, 0, rangee, Infinity), "ligne-marquee", "fullLine");
  editeur.focus();
  editeur.gotoLine(rangee + 1, 0, false);
  editeur.scrollToLine(rangee, true, false, () => {});
}

export function effacerMarqueLigne(editeur: Editeur): void {
  if (marqueLigne !== null) editeur.session.removeMarker(marqueLigne);
  marqueLigne = null;
}

// The marks of the live analysis: each message on its line (numbered as in the whole scenario), in the
// gutter (with its text as tooltip) and under the text. The caret and the view stay where they are.
interface MessageMarque {
  ligne: number;
  texte: string;
  gravite: "erreur" | "avertissement";
}
const marquesMessages = new WeakMap<Editeur, { ids: number[]; parLigne: Map<number, string> }>();

export function marquerMessages(editeur: Editeur, messages: readonly MessageMarque[]): void {
  const session = editeur.session;
  const premiere = (editeur.getOption("firstLineNumber") as number | undefined) ?? 1;
  for (const id of marquesMessages.get(editeur)?.ids ?? []) session.removeMarker(id);
  const annotations: ace.Ace.Annotation[] = [];
  const ids: number[] = [];
  const parLigne = new Map<number, string>();
  const nombreLignes = session.getLength();
  for (const message of messages) {
    const rangee = message.ligne - premiere;
    if (message.ligne <= 0 || rangee < 0 || rangee >= nombreLignes) continue;
    annotations.push({ row: rangee, column: 0, text: message.texte, type: message.gravite === "erreur" ? "error" : "warning" });
    const classe = message.gravite === "erreur" ? "marque-erreur" : "marque-avertissement";
    const fin = Math.max(1, session.getLine(rangee).length);
    ids.push(session.addMarker(new RangeAce(rangee, 0, rangee, fin), classe, "text", true));
    parLigne.set(rangee, parLigne.has(rangee) ? `${parLigne.get(rangee)}\n${message.texte}` : message.texte);
  }
  session.setAnnotations(annotations);
  marquesMessages.set(editeur, { ids, parLigne });
}

// The message of the line under the pointer, for the text's own tooltip.
export function messageSousLaSouris(editeur: Editeur, rangee: number): string | null {
  return marquesMessages.get(editeur)?.parLigne.get(rangee) ?? null;
}
