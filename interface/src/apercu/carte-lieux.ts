// The map of the places, drawn as SVG: a box per place, a line per link, an arrow for a link without
// way back, the doors and obstacles on their link (drawn shapes, not glyphs: the page ships no symbol
// font). The wheel, the buttons or two fingers zoom, dragging pans; a click (or Entrée) on a place asks
// the preview to unfold its details. The view never shrinks the smallest text below 11 px on screen, so
// a narrow screen shows part of a large map, to be panned.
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
// The smallest text of the map is 12 units high: at this many pixels per unit it shows at 11 px.
const ECHELLE_LISIBLE = 11 / 12;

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
  private doigts = new Map<number, { x: number; y: number }>();
  private pincement: { distance: number; centre: [number, number]; vue: Vue } | null = null;
  private observateur = new ResizeObserver(() => this.garderLisible());

  constructor() {
    super();
    this.carte = null;
    this.vue = null;
  }

  protected createRenderRoot() {
    return this;
  }

  connectedCallback(): void {
    super.connectedCallback();
    this.observateur.observe(this);
  }

  disconnectedCallback(): void {
    super.disconnectedCallback();
    this.observateur.disconnect();
  }

  // The frame's size is known only once drawn: the first view is narrowed then, and on each resize.
  protected updated(): void {
    this.garderLisible();
  }

  private garderLisible(): void {
    if (!this.vue) return;
    const bornee = this.borner(this.vue);
    if (bornee !== this.vue) this.vue = bornee;
  }

  // The view narrowed about its centre until the frame shows it at a readable scale.
  private borner(v: Vue): Vue {
    const cadre = this.querySelector("svg")?.getBoundingClientRect();
    if (!cadre || cadre.width === 0 || cadre.height === 0) return v;
    const l = Math.min(v.l, cadre.width / ECHELLE_LISIBLE);
    const h = Math.min(v.h, cadre.height / ECHELLE_LISIBLE);
    if (l === v.l && h === v.h) return v;
    return { x: v.x + (v.l - l) / 2, y: v.y + (v.h - h) / 2, l, h };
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
    this.vue = this.borner({ x: x - (x - v.x) * facteur, y: y - (y - v.y) * facteur, l: v.l * facteur, h: v.h * facteur });
  }

  private versCarte(evenement: { clientX: number; clientY: number }): [number, number] {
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
    this.doigts.set(evenement.pointerId, { x: evenement.clientX, y: evenement.clientY });
    (evenement.currentTarget as Element).setPointerCapture(evenement.pointerId);
    if (this.doigts.size === 2) {
      // Two fingers: the drag gives way to a pinch about the point between them.
      const [a, b] = [...this.doigts.values()];
      this.glissement = null;
      this.pincement = {
        distance: Math.hypot(a.x - b.x, a.y - b.y) || 1,
        centre: this.versCarte({ clientX: (a.x + b.x) / 2, clientY: (a.y + b.y) / 2 }),
        vue: this.vue,
      };
      return;
    }
    this.glissement = { x: evenement.clientX, y: evenement.clientY, vue: this.vue };
  }

  private surRelache(evenement: PointerEvent): void {
    this.doigts.delete(evenement.pointerId);
    this.glissement = null;
    this.pincement = null;
  }

  private surDeplacement(evenement: PointerEvent): void {
    if (this.doigts.has(evenement.pointerId)) this.doigts.set(evenement.pointerId, { x: evenement.clientX, y: evenement.clientY });
    const p = this.pincement;
    if (p && this.doigts.size === 2) {
      const [a, b] = [...this.doigts.values()];
      const facteur = p.distance / (Math.hypot(a.x - b.x, a.y - b.y) || 1);
      const [x, y] = p.centre;
      const v = p.vue;
      this.vue = this.borner({ x: x - (x - v.x) * facteur, y: y - (y - v.y) * facteur, l: v.l * facteur, h: v.h * facteur });
      return;
    }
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
      ...l.obstacles.map((o) => ({ texte: o.nom, classe: o.porte ? "carte-porte" : "carte-obstacle" })),
    ];
    const premier = l.obstacles[0];
    return svg`<g class="carte-etiquettes" data-de=${l.de} data-vers=${l.vers}>
      ${premier ? marqueObstacle(premier.porte, mx, my) : nothing}
      ${etiquettes.map(
        (e, i) => svg`<text class=${e.classe} x=${mx} y=${my + (premier ? 24 : -6) + i * 14} text-anchor="middle">${e.texte}</text>`,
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
        <button type="button" class="btn btn-outline-secondary" @click=${() => (this.vue = this.borner(this.vueEntiere(d)))}>Ajuster</button>
      </div>
      <svg
        role="group"
        aria-label="Carte des lieux"
        viewBox="${v.x} ${v.y} ${v.l} ${v.h}"
        @wheel=${this.surMolette}
        @pointerdown=${this.surAppui}
        @pointermove=${this.surDeplacement}
        @pointerup=${this.surRelache}
        @pointercancel=${this.surRelache}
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
          const haut = y - HAUTEUR_CASE / 2;
          return svg`${marqueObstacle(o.porte, x - 60, haut - 12)}<text class=${o.porte ? "carte-porte" : "carte-obstacle"}
            x=${x - 48} y=${haut - 7}>${o.nom} (${o.direction})</text>`;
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

// A door is a small upright panel on its link, an obstacle a cross: both drawn, named by their title.
function marqueObstacle(porte: boolean, x: number, y: number) {
  return porte
    ? svg`<rect class="carte-marque-porte" x=${x - 5} y=${y - 8} width="10" height="16" rx="1"><title>porte</title></rect>`
    : svg`<path class="carte-marque-obstacle" d="M ${x - 6} ${y - 6} L ${x + 6} ${y + 6} M ${x + 6} ${y - 6} L ${x - 6} ${y + 6}"><title>obstacle</title></path>`;
}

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
