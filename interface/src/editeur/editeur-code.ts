// The code editor widget of the workspace, with the "grivon" mode and the ten themes bundled, so that
// nothing is fetched at run time.
import ace from "ace-builds";
import "ace-builds/src-noconflict/ext-searchbox";
import { ModeGrivon } from "./mode-grivon";

// Each theme is a small module of the bundle, loaded when the editor first asks for it: only the
// author's theme is read at start, and nothing is ever fetched from outside the application.
const CHARGEURS_THEMES: Record<string, () => Promise<unknown>> = {
  chrome: () => import("ace-builds/src-noconflict/theme-chrome"),
  crimson_editor: () => import("ace-builds/src-noconflict/theme-crimson_editor"),
  katzenmilch: () => import("ace-builds/src-noconflict/theme-katzenmilch"),
  solarized_light: () => import("ace-builds/src-noconflict/theme-solarized_light"),
  tomorrow: () => import("ace-builds/src-noconflict/theme-tomorrow"),
  ambiance: () => import("ace-builds/src-noconflict/theme-ambiance"),
  dracula: () => import("ace-builds/src-noconflict/theme-dracula"),
  monokai: () => import("ace-builds/src-noconflict/theme-monokai"),
  solarized_dark: () => import("ace-builds/src-noconflict/theme-solarized_dark"),
  vibrant_ink: () => import("ace-builds/src-noconflict/theme-vibrant_ink"),
};
for (const [theme, charger] of Object.entries(CHARGEURS_THEMES)) {
  ace.config.setModuleLoader(`ace/theme/${theme}`, charger);
}

export const THEMES_CLAIRS = ["chrome", "crimson_editor", "katzenmilch", "solarized_light", "tomorrow"];
export const THEMES_FONCES = ["ambiance", "dracula", "monokai", "solarized_dark", "vibrant_ink"];
export const THEMES = [...THEMES_CLAIRS, ...THEMES_FONCES];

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
  });
  const saisie = editeur.textInput.getElement() as HTMLTextAreaElement;
  saisie.spellcheck = true;
  return editeur;
}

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
