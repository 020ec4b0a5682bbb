// The "grivon" highlighting mode, line by line: each line of the table is typed in the editor and its
// tokens (type and text) are compared with the expected ones. Consecutive pieces of the same type form
// one token, as the editor shows them.
import assert from "node:assert/strict";
import { test } from "node:test";
import { attendreEditeur, nouvellePage, preparerAtelier, remplacerTexteEditeur, verifierPropre } from "./outils.mjs";

const CAS = [
  { ligne: "  -- une remarque", jetons: [["comment", "  -- une remarque"]] },
  {
    ligne: "Le salon -- suite",
    jetons: [["identifier", "Le"], ["text", " "], ["identifier", "salon"], ["text", " -- "], ["identifier", "suite"]],
  },
  {
    ligne: 'dire "Vous voyez [intitulé ceci]."',
    jetons: [
      ["support.function", "dire"], ["text", " "], ["string", '"Vous voyez ['], ["variable.language", "intitulé"],
      ["text", " "], ["constant.language", "ceci"], ["string", ']."'],
    ],
  },
  { ligne: "avant.", jetons: [["identifier", "avant"], ["text", "."]] },
  { ligne: "Avant prendre", jetons: [["keyword", "Avant"], ["text", " "], ["identifier", "prendre"]] },
  {
    ligne: "terminer le jeu",
    jetons: [["support.function", "terminer"], ["text", " "], ["identifier", "le"], ["text", " "], ["variable.language", "jeu"]],
  },
  { ligne: "terminer ici", jetons: [["keyword", "terminer"], ["text", " "], ["constant.language", "ici"]] },
  {
    ligne: "fermées adjacente refermé",
    jetons: [["constant.language", "fermées"], ["text", " "], ["constant.language", "adjacente"], ["text", " "], ["identifier", "refermé"]],
  },
  { ligne: "remplacer sauver", jetons: [["support.function", "remplacer"], ["text", " "], ["support.function", "sauver"]] },
  {
    ligne: "La clé (f) est une porte.",
    jetons: [
      ["identifier", "La"], ["text", " "], ["identifier", "clé"], ["text", " "], ["paren.lparen", "("], ["identifier", "f"],
      ["paren.rparen", ")"], ["text", " "], ["variable.parameter", "est"], ["text", " "], ["storage.type", "une porte"], ["text", "."],
    ],
  },
  {
    ligne: "si le compteur vaut 3, dire",
    jetons: [
      ["keyword", "si"], ["text", " "], ["identifier", "le"], ["text", " "], ["identifier", "compteur"], ["text", " "],
      ["variable.parameter", "vaut"], ["text", " "], ["constant.numeric", "3"], ["text", ", "], ["support.function", "dire"],
    ],
  },
  { ligne: "Chapitre 2", jetons: [["keyword", "Chapitre "], ["constant.numeric", "2"]] },
  { ligne: "aller au nord", jetons: [["identifier", "aller"], ["text", " "], ["constant.language", "au nord"]] },
  { ligne: "/* un bloc */ x", jetons: [["comment.start", "/*"], ["comment", " un bloc "], ["comment.end", "*/"], ["text", " "], ["identifier", "x"]] },
];

let page;
preparerAtelier(async (atelier) => {
  page = await nouvellePage(atelier.navigateur.contexte);
  await page.goto(atelier.serveur.adresse);
  await attendreEditeur(page);
});

test("chaque ligne du tableau reçoit les classes attendues", async () => {
  await remplacerTexteEditeur(page, CAS.map((cas) => cas.ligne).join("\n"));
  const jetons = await page.evaluate((nombre) => {
    const session = document.querySelector("#editeurAce").env.editor.session;
    return Array.from({ length: nombre }, (_, rangee) => session.getTokens(rangee).map((j) => [j.type, j.value]));
  }, CAS.length);
  CAS.forEach((cas, rangee) => assert.deepEqual(jetons[rangee], cas.jetons, `ligne « ${cas.ligne} »`));
  verifierPropre(page);
});

test("les classes deviennent celles de l’éditeur dans la page, et « -- » commente la ligne", async () => {
  await remplacerTexteEditeur(page, 'dire "Bonjour [intitulé ceci]".');
  await page.evaluate(() => document.querySelector("#editeurAce").env.editor.renderer.updateFull(true));
  await page.locator("#editeurAce .ace_support.ace_function", { hasText: "dire" }).waitFor();
  assert.equal(await page.locator("#editeurAce .ace_variable.ace_language").first().innerText(), "intitulé");
  await page.keyboard.press("Control+/");
  const texte = await page.evaluate(() => document.querySelector("#editeurAce").env.editor.getValue());
  assert.match(texte, /^-- dire/);
  verifierPropre(page);
});
