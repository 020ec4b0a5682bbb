// The drafts: which one a starting page takes back, which ones are forgotten, the fingerprint of unsaved
// changes, the delayed write and the selection kept with a draft.
import assert from "node:assert/strict";
import { test } from "node:test";
import { importerTs } from "./importer.mjs";

const {
  brouillonARestaurer,
  brouillonsAOublier,
  aDesChangementsNonSauves,
  empreinte,
  differer,
  selectionDuBrouillon,
} = await importerTs("src/services/brouillons.ts");

const brouillon = (onglet, date, codeSource = `texte de ${onglet}`) => ({
  onglet,
  codeSource,
  partie: "",
  chapitre: "",
  scene: "",
  nomFichier: null,
  reference: null,
  date,
});

test("une page reprend le brouillon de son onglet, sinon le plus récent", () => {
  const brouillons = [brouillon("a", 10), brouillon("b", 30), brouillon("c", 20)];
  const cas = [
    { onglet: "a", attendu: "a" }, // a reload of the same tab, even with newer drafts elsewhere
    { onglet: "c", attendu: "c" },
    { onglet: "nouveau", attendu: "b" }, // a new tab or a restarted browser: the newest work
  ];
  for (const { onglet, attendu } of cas) assert.equal(brouillonARestaurer(brouillons, onglet)?.onglet, attendu, onglet);
  assert.equal(brouillonARestaurer([], "a"), null);
});

test("seuls les brouillons les plus récents sont gardés", () => {
  const brouillons = Array.from({ length: 25 }, (_, i) => brouillon(`o${i}`, i));
  const oublies = brouillonsAOublier(brouillons, 20);
  assert.deepEqual(oublies.sort(), ["o0", "o1", "o2", "o3", "o4"]);
  assert.deepEqual(brouillonsAOublier(brouillons.slice(0, 3), 20), []);
});

test("les changements non sauvés se voient à l’empreinte ; un texte vide n’en a pas", () => {
  const texte = "Le jardin est un lieu.";
  const cas = [
    { texte, reference: empreinte(texte), attendu: false },
    { texte: texte + " ", reference: empreinte(texte), attendu: true },
    { texte, reference: null, attendu: true },
    { texte: "  \n", reference: null, attendu: false },
    // Same length, one letter changed.
    { texte: "Le jardin est un lieux", reference: empreinte("Le jardin est un lieu."), attendu: true },
  ];
  for (const { texte: t, reference, attendu } of cas) assert.equal(aDesChangementsNonSauves(t, reference), attendu, JSON.stringify(t));
  assert.notEqual(empreinte("é"), empreinte("e"));
});

test("l’écriture différée n’a lieu qu’une fois après la pause, ou tout de suite sur demande", async () => {
  let ecritures = 0;
  const ecriture = differer(() => ecritures++, 30);
  ecriture.planifier();
  ecriture.planifier();
  ecriture.planifier();
  assert.equal(ecritures, 0);
  await new Promise((r) => setTimeout(r, 60));
  assert.equal(ecritures, 1);
  ecriture.maintenant(); // nothing pending: nothing written
  assert.equal(ecritures, 1);
  ecriture.planifier();
  ecriture.maintenant();
  assert.equal(ecritures, 2);
  await new Promise((r) => setTimeout(r, 60));
  assert.equal(ecritures, 2, "la pause annulée ne réécrit pas");
});

test("la sélection gardée : des index décimaux, vide pour aucun", () => {
  const cas = [
    { partie: "", chapitre: "", scene: "", attendu: null },
    { partie: "2", chapitre: "", scene: "", attendu: { partie: 2, chapitre: null, scene: null } },
    { partie: "1", chapitre: "0", scene: "3", attendu: { partie: 1, chapitre: 0, scene: 3 } },
    { partie: "x", chapitre: "-1", scene: "", attendu: null },
  ];
  for (const { attendu, ...b } of cas) assert.deepEqual(selectionDuBrouillon(b), attendu, JSON.stringify(b));
});
