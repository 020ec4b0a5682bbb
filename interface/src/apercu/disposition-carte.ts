// Lays the places out on a grid from their links: north up, east right. Links that no compass
// direction draws (up, down, inside, outside…) put the other place on a free diagonal cell and are
// marked with their direction. Each group of linked places gets its own stretch of the grid; places
// without any link are set apart on a row of their own below. Linear in the places and links, save for
// the search of a free cell when two places claim the same one.

export interface Carte {
  lieux: { id: number; titre: string }[];
  passages: { de: number; vers: number; direction: string; retour: boolean }[];
  obstacles: { lieu: number; direction: string; nom: string; porte: boolean }[];
}

export interface CaseLieu {
  index: number; // in the map's list of places (the order of the preview's list)
  id: number;
  titre: string;
  x: number;
  y: number;
  isole: boolean;
}

export interface LienCarte {
  de: number;
  vers: number;
  direction: string;
  retour: boolean;
  // The direction written on the link when the grid cannot show it.
  marque: string | null;
  obstacles: { nom: string; porte: boolean }[];
}

export interface Disposition {
  cases: CaseLieu[];
  liens: LienCarte[];
  // A door or an obstacle on a way out that leads to no place.
  impasses: { lieu: number; direction: string; nom: string; porte: boolean }[];
  largeur: number;
  hauteur: number;
  ligneIsoles: number | null;
}

const DECALAGES: Record<string, [number, number]> = {
  nord: [0, -1],
  sud: [0, 1],
  est: [1, 0],
  ouest: [-1, 0],
  haut: [1, -1],
  bas: [-1, 1],
  dessus: [1, -1],
  dessous: [-1, 1],
  interieur: [1, 1],
  exterieur: [-1, -1],
};
const BOUSSOLE = new Set(["nord", "sud", "est", "ouest"]);
const OPPOSEES: Record<string, string> = {
  nord: "sud",
  sud: "nord",
  est: "ouest",
  ouest: "est",
  haut: "bas",
  bas: "haut",
  dessus: "dessous",
  dessous: "dessus",
  interieur: "exterieur",
  exterieur: "interieur",
};
const MARQUES: Record<string, string> = {
  haut: "haut",
  bas: "bas",
  dessus: "dessus",
  dessous: "dessous",
  interieur: "intérieur",
  exterieur: "extérieur",
};

export function disposerCarte(carte: Carte): Disposition {
  const indexParId = new Map(carte.lieux.map((lieu, index) => [lieu.id, index]));
  const voisins = new Map<number, { vers: number; direction: string }[]>();
  const ajouterVoisin = (de: number, vers: number, direction: string) => {
    let liste = voisins.get(de);
    if (!liste) voisins.set(de, (liste = []));
    liste.push({ vers, direction });
  };
  for (const p of carte.passages) {
    if (!indexParId.has(p.de) || !indexParId.has(p.vers) || p.de === p.vers) continue;
    ajouterVoisin(p.de, p.vers, p.direction);
    ajouterVoisin(p.vers, p.de, OPPOSEES[p.direction] ?? p.direction);
  }

  const positions = new Map<number, [number, number]>();
  const cases: CaseLieu[] = [];
  let debutGroupe = 0;
  let hauteur = 0;
  for (const depart of carte.lieux) {
    if (positions.has(depart.id) || !voisins.has(depart.id)) continue;
    const groupe = placerGroupe(depart.id, voisins);
    let minX = Infinity;
    let minY = Infinity;
    let maxX = -Infinity;
    let maxY = -Infinity;
    for (const [x, y] of groupe.values()) {
      minX = Math.min(minX, x);
      minY = Math.min(minY, y);
      maxX = Math.max(maxX, x);
      maxY = Math.max(maxY, y);
    }
    for (const [id, [x, y]] of groupe) positions.set(id, [x - minX + debutGroupe, y - minY]);
    debutGroupe += maxX - minX + 2;
    hauteur = Math.max(hauteur, maxY - minY + 1);
  }
  let largeur = Math.max(debutGroupe - 1, 0);
  const isoles = carte.lieux.filter((lieu) => !positions.has(lieu.id));
  const ligneIsoles = isoles.length > 0 ? hauteur + (hauteur > 0 ? 1 : 0) : null;
  if (ligneIsoles !== null) {
    // Set apart, in rows as wide as the linked places (at least eight).
    const parLigne = Math.max(largeur, 8);
    isoles.forEach((lieu, i) => positions.set(lieu.id, [i % parLigne, ligneIsoles + Math.floor(i / parLigne)]));
    largeur = Math.max(largeur, Math.min(isoles.length, parLigne));
    hauteur = ligneIsoles + Math.ceil(isoles.length / parLigne);
  }
  carte.lieux.forEach((lieu, index) => {
    const [x, y] = positions.get(lieu.id) ?? [0, 0];
    cases.push({ index, id: lieu.id, titre: lieu.titre, x, y, isole: !voisins.has(lieu.id) });
  });

  const { liens, impasses } = relier(carte, indexParId);
  return { cases, liens, impasses, largeur, hauteur, ligneIsoles };
}

// One group of linked places, breadth first from its first place.
function placerGroupe(
  depart: number,
  voisins: Map<number, { vers: number; direction: string }[]>,
): Map<number, [number, number]> {
  const places = new Map<number, [number, number]>([[depart, [0, 0]]]);
  const occupees = new Set<string>(["0,0"]);
  const file = [depart];
  for (let tete = 0; tete < file.length; ++tete) {
    const id = file[tete]!;
    const [x, y] = places.get(id)!;
    for (const { vers, direction } of voisins.get(id) ?? []) {
      if (places.has(vers)) continue;
      const [dx, dy] = DECALAGES[direction] ?? [1, 1];
      const cellule = BOUSSOLE.has(direction)
        ? celluleLibre(occupees, x + dx, y + dy, dx, dy)
        : diagonaleLibre(occupees, x, y, dx, dy);
      places.set(vers, cellule);
      occupees.add(`${cellule[0]},${cellule[1]}`);
      file.push(vers);
    }
  }
  return places;
}

// The wanted cell, else further along the same direction (a corridor stays straight), else the
// nearest free cell around the wanted one.
function celluleLibre(occupees: Set<string>, x: number, y: number, dx: number, dy: number): [number, number] {
  for (let k = 0; k < 3; ++k) {
    const cx = x + k * dx;
    const cy = y + k * dy;
    if (!occupees.has(`${cx},${cy}`)) return [cx, cy];
  }
  for (let rayon = 1; ; ++rayon) {
    for (let ix = -rayon; ix <= rayon; ++ix) {
      for (let iy = -rayon; iy <= rayon; ++iy) {
        if (Math.max(Math.abs(ix), Math.abs(iy)) !== rayon) continue;
        if (!occupees.has(`${x + ix},${y + iy}`)) return [x + ix, y + iy];
      }
    }
  }
}

// A link the compass does not draw takes its own diagonal if free, else another diagonal of the same
// place (a short dashed line reads better than a long one across the map), else the nearest free cell.
function diagonaleLibre(occupees: Set<string>, x: number, y: number, dx: number, dy: number): [number, number] {
  for (const [ix, iy] of [[dx, dy], [dx, -dy], [-dx, dy], [-dx, -dy]] as const) {
    if (!occupees.has(`${x + ix},${y + iy}`)) return [x + ix, y + iy];
  }
  return celluleLibre(occupees, x + dx, y + dy, dx, dy);
}

// One link per pair of places and direction: a way back drawn on the same line; the doors and
// obstacles of either side on it.
function relier(carte: Carte, indexParId: Map<number, number>) {
  const liens: LienCarte[] = [];
  const parSortie = new Map<string, LienCarte>();
  for (const p of carte.passages) {
    if (!indexParId.has(p.de) || !indexParId.has(p.vers) || p.de === p.vers) continue;
    const retour = `${p.vers}:${OPPOSEES[p.direction] ?? ""}:${p.de}`;
    const deja = p.retour ? parSortie.get(retour) : undefined;
    if (deja) {
      parSortie.set(`${p.de}:${p.direction}:${p.vers}`, deja);
      continue;
    }
    const lien: LienCarte = {
      de: p.de,
      vers: p.vers,
      direction: p.direction,
      retour: p.retour,
      marque: BOUSSOLE.has(p.direction) ? null : (MARQUES[p.direction] ?? p.direction),
      obstacles: [],
    };
    liens.push(lien);
    parSortie.set(`${p.de}:${p.direction}:${p.vers}`, lien);
  }
  const impasses: Disposition["impasses"] = [];
  for (const o of carte.obstacles) {
    const lien = liens.find(
      (l) =>
        (l.de === o.lieu && l.direction === o.direction) ||
        (l.retour && l.vers === o.lieu && OPPOSEES[l.direction] === o.direction),
    );
    if (!lien) impasses.push(o);
    else if (!lien.obstacles.some((deja) => deja.nom === o.nom)) lien.obstacles.push({ nom: o.nom, porte: o.porte });
  }
  return { liens, impasses };
}
