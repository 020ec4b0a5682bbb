// The map of the places, drawn as SVG: a box per place, a line per link, an arrow for a link without
// way back, the doors and obstacles on their link. The wheel or the buttons zoom, dragging pans; a
// click (or Entrée) on a place asks the preview to unfold its details.
import { LitElement, html, svg, nothing, type PropertyValues } from "lit";
import { disposerCarte, type Carte, type CaseLieu, type Disposition, type LienCarte } from "./disposition-carte";

const LARGEUR_CASE = 150;
const HAUTEUR_CASE = 44;
const PAS_X = 210;
const PAS_Y = 110;
const MARGE = 30;
const LONGUEUR_TITRE = 22;
const HAUTEUR_LEGENDE = 20;
const VUE_MINIMALE = { l: 5 * PAS_X, h: 4 * PAS_Y };

interface Vue {
  x: number;
  y: number;
  l: number;
  h: number;
}

function abreger(titre: string): string {
  return titre.length > LONGUEUR_TITRE ? `${titre.slice(0, LONGUEUR_TITRE - 1)}…` : titre;
}

export class AppCarteLieux extends LitElement {
  static properties = { carte: { attribute: false }, vue: { state: true } };
  declare carte: Carte | null;
  declare vue: Vue | null;

  private disposition: Disposition | null = null;
  private glissement: { x: number; y: number; vue: Vue } | null = null;

  constructor() {
    super();
    this.carte = null;
    this.vue = null;
  }

  protected createRenderRoot() {
    return this;
  }

  // Laid out once per map, before rendering (timed in the page's performance timeline).
  protected willUpdate(changements: PropertyValues<this>): void {
    if (!changements.has("carte")) return;
    this.disposition = null;
    if (!this.carte) return;
    performance.mark("grivon:carte-debut");
    this.disposition = disposerCarte(this.carte);
    performance.measure("grivon:carte-disposition", "grivon:carte-debut");
    this.vue = this.vueEntiere(this.disposition);
  }

  // The whole map, centred in a view of at least a few cells, so that a small map keeps the size of
  // its boxes instead of filling the frame with one.
  private vueEntiere(d: Disposition): Vue {
    const largeur = Math.max(d.largeur, 1) * PAS_X - (PAS_X - LARGEUR_CASE) + 2 * MARGE;
    const hauteur = Math.max(d.hauteur, 1) * PAS_Y - (PAS_Y - HAUTEUR_CASE) + 2 * MARGE + HAUTEUR_LEGENDE;
    const l = Math.max(largeur, VUE_MINIMALE.l);
    const h = Math.max(hauteur, VUE_MINIMALE.h);
    return { x: -MARGE - (l - largeur) / 2, y: -MARGE - HAUTEUR_LEGENDE - (h - hauteur) / 2, l, h };
  }


  private zoomer(facteur: number, cx?: number, cy?: number): void {
    const v = this.vue;
    if (!v) return;
    const x = cx ?? v.x + v.l / 2;
    const y = cy ?? v.y + v.h / 2;
    this.vue = { x: x - (x - v.x) * facteur, y: y - (y - v.y) * facteur, l: v.l * facteur, h: v.h * facteur };
  }

  private versCarte(evenement: MouseEvent): [number, number] {
    const svgElement = this.querySelector("svg");
    const v = this.vue;
    if (!svgElement || !v) return [0, 0];
    const cadre = svgElement.getBoundingClientRect();
    const echelle = Math.max(v.l / cadre.width, v.h / cadre.height);
    const centreX = cadre.left + cadre.width / 2;
    const centreY = cadre.top + cadre.height / 2;
    return [v.x + v.l / 2 + (evenement.clientX - centreX) * echelle, v.y + v.h / 2 + (evenement.clientY - centreY) * echelle];
  }

  private surMolette(evenement: WheelEvent): void {
    evenement.preventDefault();
    const [x, y] = this.versCarte(evenement);
    this.zoomer(evenement.deltaY > 0 ? 1.15 : 1 / 1.15, x, y);
  }

  private surAppui(evenement: PointerEvent): void {
    if (!this.vue || (evenement.target as Element).closest(".carte-lieu")) return;
    this.glissement = { x: evenement.clientX, y: evenement.clientY, vue: this.vue };
    (evenement.currentTarget as Element).setPointerCapture(evenement.pointerId);
  }

  private surDeplacement(evenement: PointerEvent): void {
    const g = this.glissement;
    const svgElement = this.querySelector("svg");
    if (!g || !svgElement) return;
    const cadre = svgElement.getBoundingClientRect();
    const echelle = Math.max(g.vue.l / cadre.width, g.vue.h / cadre.height);
    this.vue = {
      ...g.vue,
      x: g.vue.x - (evenement.clientX - g.x) * echelle,
      y: g.vue.y - (evenement.clientY - g.y) * echelle,
    };
  }

  private choisir(lieu: CaseLieu): void {
    this.dispatchEvent(new CustomEvent("lieu-choisi", { detail: lieu.index, bubbles: true }));
  }

  private centre(c: CaseLieu): [number, number] {
    return [c.x * PAS_X + LARGEUR_CASE / 2, c.y * PAS_Y + HAUTEUR_CASE / 2];
  }

  private lien(l: LienCarte, cases: Map<number, CaseLieu>) {
    const a = cases.get(l.de);
    const b = cases.get(l.vers);
    if (!a || !b) return nothing;
    const [x1, y1] = this.centre(a);
    const [x2, y2] = this.centre(b);
    // A one-way link stops at the edge of the box it leads to, where its arrow shows.
    const [fx, fy] = l.retour ? [x2, y2] : bordCase(x1, y1, x2, y2);
    return svg`<line class="carte-lien ${l.retour ? "" : "sans-retour"} ${l.marque ? "marque" : ""}"
      data-de=${l.de} data-vers=${l.vers}
      x1=${x1} y1=${y1} x2=${fx} y2=${fy} marker-end=${l.retour ? nothing : "url(#carteFleche)"}></line>`;
  }

  // The words of a link (its direction when the grid cannot show it, its doors and obstacles), drawn
  // over the boxes so that a long name between two close boxes stays readable.
  private etiquettesLien(l: LienCarte, cases: Map<number, CaseLieu>) {
    const a = cases.get(l.de);
    const b = cases.get(l.vers);
    if (!a || !b || (!l.marque && l.obstacles.length === 0)) return nothing;
    const [x1, y1] = this.centre(a);
    const [x2, y2] = this.centre(b);
    const mx = (x1 + x2) / 2;
    const my = (y1 + y2) / 2;
    const etiquettes = [
      ...(l.marque
        ? [{ texte: l.retour ? `${l.marque} / ${MARQUE_OPPOSEE[l.direction] ?? ""}` : l.marque, classe: "carte-marque" }]
        : []),
      ...l.obstacles.map((o) => ({ texte: `${o.porte ? "▯" : "✕"} ${o.nom}`, classe: o.porte ? "carte-porte" : "carte-obstacle" })),
    ];
    return svg`<g class="carte-etiquettes" data-de=${l.de} data-vers=${l.vers}>
      ${etiquettes.map(
        (e, i) => svg`<text class=${e.classe} x=${mx} y=${my - 6 + i * 14} text-anchor="middle">${e.texte}</text>`,
      )}
    </g>`;
  }


  private caseLieu(c: CaseLieu) {
    const x = c.x * PAS_X;
    const y = c.y * PAS_Y;
    return svg`<g class="carte-lieu ${c.isole ? "isole" : ""}" data-id=${c.id} tabindex="0" role="button"
      aria-label=${c.titre}
      @click=${() => this.choisir(c)}
      @keydown=${(e: KeyboardEvent) => {
        if (e.key === "Enter" || e.key === " ") {
          e.preventDefault();
          this.choisir(c);
        }
      }}>
      <title>${c.titre}</title>
      <rect x=${x} y=${y} width=${LARGEUR_CASE} height=${HAUTEUR_CASE} rx="6"></rect>
      <text x=${x + LARGEUR_CASE / 2} y=${y + HAUTEUR_CASE / 2 + 5} text-anchor="middle">${abreger(c.titre)}</text>
    </g>`;
  }

  render() {
    const d = this.disposition;
    const v = this.vue;
    if (!d || !v) return nothing;
    const cases = new Map(d.cases.map((c) => [c.id, c]));
    return html`<div class="carte-lieux">
      <div class="btn-group btn-group-sm carte-commandes" role="group" aria-label="Zoom de la carte">
        <button type="button" class="btn btn-outline-secondary" aria-label="Agrandir" @click=${() => this.zoomer(1 / 1.3)}>+</button>
        <button type="button" class="btn btn-outline-secondary" aria-label="Réduire" @click=${() => this.zoomer(1.3)}>−</button>
        <button type="button" class="btn btn-outline-secondary" @click=${() => (this.vue = this.vueEntiere(d))}>Ajuster</button>
      </div>
      <svg
        role="group"
        aria-label="Carte des lieux"
        viewBox="${v.x} ${v.y} ${v.l} ${v.h}"
        @wheel=${this.surMolette}
        @pointerdown=${this.surAppui}
        @pointermove=${this.surDeplacement}
        @pointerup=${() => (this.glissement = null)}
        @pointercancel=${() => (this.glissement = null)}
      >
        <defs>
          <marker id="carteFleche" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="8" markerHeight="8" orient="auto-start-reverse">
            <path d="M 0 0 L 10 5 L 0 10 z"></path>
          </marker>
        </defs>
        ${d.ligneIsoles !== null
          ? svg`<text class="carte-legende" x="0" y=${d.ligneIsoles * PAS_Y - 12}>Lieux sans passage</text>`
          : nothing}
        ${d.liens.map((l) => this.lien(l, cases))}
        ${d.impasses.map((o) => {
          const c = cases.get(o.lieu);
          if (!c) return nothing;
          const [x, y] = this.centre(c);
          return svg`<text class=${o.porte ? "carte-porte" : "carte-obstacle"} x=${x} y=${y - HAUTEUR_CASE / 2 - 6} text-anchor="middle">${o.porte ? "▯" : "✕"} ${o.nom} (${o.direction})</text>`;
        })}
        ${d.cases.map((c) => this.caseLieu(c))} ${d.liens.map((l) => this.etiquettesLien(l, cases))}
      </svg>
    </div>`;
  }
}

const MARQUE_OPPOSEE: Record<string, string> = {
  haut: "bas",
  bas: "haut",
  dessus: "dessous",
  dessous: "dessus",
  interieur: "extérieur",
  exterieur: "intérieur",
};

// Where the line from (x1, y1) to the centre (x2, y2) of a box enters that box.
function bordCase(x1: number, y1: number, x2: number, y2: number): [number, number] {
  const dx = x2 - x1;
  const dy = y2 - y1;
  if (dx === 0 && dy === 0) return [x2, y2];
  const t = Math.min(
    dx === 0 ? Infinity : LARGEUR_CASE / 2 / Math.abs(dx),
    dy === 0 ? Infinity : HAUTEUR_CASE / 2 / Math.abs(dy),
  );
  return [x2 - dx * t, y2 - dy * t];
}

customElements.define("app-carte-lieux", AppCarteLieux);
