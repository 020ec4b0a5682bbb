// The names the editor offers: declared elements (without their determinant, once each) and actions,
// before the words of the language.
import assert from "node:assert/strict";
import { test } from "node:test";
import { importerTs } from "./importer.mjs";

const { nomsDeclares, propositions } = await importerTs("src/editeur/completion.ts");

test("les noms déclarés par le scénario, sans leur déterminant", () => {
  const texte = [
    "Le jardin est un lieu.",
    "La lanterne (f) est un objet dans le jardin.",
    "L’horloge est un objet.",
    "Les pommes sont des objets dans le jardin.",
    "le jardin est un lieu au nord du puits.", // declared twice: offered once
    "La lanterne brille.", // not a declaration
    "Action fouiller ceci :",
    "sonner ceci est une action.",
  ].join("\n");
  assert.deepEqual(
    nomsDeclares(texte).map((p) => `${p.genre}:${p.mot}`),
    ["élément:jardin", "élément:lanterne", "élément:horloge", "élément:pommes", "action:fouiller", "action:sonner"],
  );
});

test("les noms du scénario viennent avant les mots du langage", () => {
  const liste = propositions("Le puits est un lieu.");
  assert.deepEqual(liste[0], { mot: "puits", genre: "élément" });
  assert.ok(liste.some((p) => p.mot === "lieu" && p.genre === "type"));
  assert.ok(liste.some((p) => p.mot === "verrouillé" && p.genre === "état"));
  assert.ok(liste.some((p) => p.mot === "sinonsi" && p.genre === "mot-clé"));
});
