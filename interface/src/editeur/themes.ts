// The editor's colour themes, light then dark, as the preferences list them: those whose colours all reach
// 4.5:1 on their background, a few of them corrected in the style sheet (atelier.css).
export const THEMES_CLAIRS = ["chrome", "crimson_editor"];
export const THEMES_FONCES = ["ambiance", "dracula", "monokai", "vibrant_ink"];
export const THEMES = [...THEMES_CLAIRS, ...THEMES_FONCES];
