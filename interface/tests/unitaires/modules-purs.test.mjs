// The pure helpers of the interface, without a browser: the map's layout, file names and the
// "sinon si" correction.
import assert from "node:assert/strict";
import { test } from "node:test";
import { importerTs } from "./importer.mjs";

const { disposerCarte } = await importerTs("src/apercu/disposition-carte.ts");
const { nomDeFichierSur, corrigerSinonSi } = await importerTs("src/services/fichiers.ts");
const { lirePreferences } = await importerTs("src/services/stockage.ts");

const lieux = (...titres) => titres.map((titre, i) => ({ id: i + 10, titre }));
const passage = (de, vers, direction, retour = true) => ({ de: de + 10, vers: vers + 10, direction, retour });

test("la carte : le nord en haut, l’est à droite, chaque lieu sur sa propre case", () => {
  const disposition = disposerCarte({
    lieux: lieux("jardin", "puits", "cuisine", "salon"),
    passages: [passage(0, 1, "nord"), passage(0, 2, "sud"), passage(2, 3, "est")],
    obstacles: [],
  });
  const position = (titre) => {
    const c = disposition.cases.find((cas) => cas.titre === titre);
    return [c.x, c.y];
  };
  const [jx, jy] = position("jardin");
  assert.deepEqual(position("puits"), [jx, jy - 1]);
  assert.deepEqual(position("cuisine"), [jx, jy + 1]);
  assert.deepEqual(position("salon"), [jx + 1, jy + 1]);
  const cases = new Set(disposition.cases.map((c) => `${c.x},${c.y}`));
  assert.equal(cases.size, 4, "deux lieux ne partagent jamais une case");
  assert.equal(disposition.ligneIsoles, null);
});

test("la carte : les directions sans boussole sont marquées, les lieux sans lien mis à part", () => {
  const disposition = disposerCarte({
    lieux: lieux("cave", "grenier", "ermitage"),
    passages: [passage(0, 1, "haut")],
    obstacles: [],
  });
  const lien = disposition.liens.find((l) => l.direction === "haut");
  assert.equal(lien?.marque, "haut");
  const ermitage = disposition.cases.find((c) => c.titre === "ermitage");
  assert.equal(ermitage.isole, true);
  assert.equal(ermitage.y, disposition.ligneIsoles);
});

test("les noms de fichier d’exemple ne gardent que lettres ASCII, chiffres, - et _", () => {
  const cas = [
    ["ex_lieux_01", "ex_lieux_01"],
    ["..notes", "notes"],
    ["../../etc/passwd", "etcpasswd"],
    ["château", "chteau"],
    ["%%", ""],
  ];
  for (const [nom, attendu] of cas) assert.equal(nomDeFichierSur(nom), attendu, nom);
});

test("« sinon si » devient « sinonsi », les deux mots seuls", () => {
  const cas = [
    ["sinon si la porte est ouverte", "sinonsi la porte est ouverte"],
    ["Sinon Si", "sinonsi"],
    ["sinon simple", "sinon simple"],
    ["raisinon si", "raisinon si"],
    ["sinon  si", "sinon  si"],
  ];
  for (const [texte, attendu] of cas) assert.equal(corrigerSinonSi(texte), attendu, texte);
});

test("un thème gardé qui n’est plus proposé laisse la place au thème par défaut", () => {
  const cas = [
    ["dracula", "dracula"],
    ["crimson_editor", "crimson_editor"],
    ["solarized_light", "monokai"],
    ["tomorrow", "monokai"],
    ["<script>", "monokai"],
  ];
  try {
    for (const [garde, attendu] of cas) {
      globalThis.window = { localStorage: { getItem: (cle) => (cle === "EditeurTheme" ? garde : null) } };
      assert.equal(lirePreferences().theme, attendu, garde);
    }
  } finally {
    delete globalThis.window;
  }
});
