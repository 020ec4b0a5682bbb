// The editor's colour themes, light then dark, as the preferences list them.
export const THEMES_CLAIRS = ["chrome", "crimson_editor", "katzenmilch", "solarized_light", "tomorrow"];
export const THEMES_FONCES = ["ambiance", "dracula", "monokai", "solarized_dark", "vibrant_ink"];
export const THEMES = [...THEMES_CLAIRS, ...THEMES_FONCES];
