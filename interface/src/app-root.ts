// The root view: the workspace above, the footer below. The address chooses what the workspace opens:
// "/" (the work in progress, or the template), "/nom" (the example model "nom", or "nb" for the plain
// text area), anything deeper opens the workspace as "/".
import { LitElement, html } from "lit";
import "./app-editeur";

export const VERSION_AFFICHEE = "0.200";

export function parametreFichier(chemin: string): string | null {
  const segments = chemin.replace(/^\/+/, "").replace(/\/+$/, "");
  if (segments === "" || segments.includes("/")) return null;
  try {
    return decodeURIComponent(segments);
  } catch {
    return null;
  }
}

export class AppRoot extends LitElement {
  // The page's own "loading" notice goes away when the workspace takes its place.
  protected createRenderRoot() {
    this.replaceChildren();
    return this;
  }

  render() {
    return html`
      <app-editeur class="racine-espace" .fichier=${parametreFichier(location.pathname)}></app-editeur>
      <footer class="pied-de-page">
        Grivon <i>créer</i> v${VERSION_AFFICHEE} — un atelier de fiction interactive en français, par l’équipe Grivon
      </footer>
    `;
  }
}

customElements.define("app-root", AppRoot);
