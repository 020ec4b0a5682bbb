// The sections of a scenario in the workspace: the panel and its lists, the gutter numbered as in the
// whole scenario, the selection kept across a reload, compiling the whole scenario with the edit in
// place, and a click on an error in another part.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  attendreBrouillon,
  capturer,
  compiler,
  nouvellePage,
  pageAvecTexte,
  preparerAtelier,
  texteEditeur,
  verifierPropre,
} from "./outils.mjs";

const atelier = preparerAtelier();

// Parts on lines 3 and 10; the second part has two chapters.
const SCENARIO = [
  "-- Le pont.", // 1
  "", // 2
  'Partie "Dehors".', // 3
  "Le jardin est un lieu.", // 4
  "La pomme mange le ver.", // 5
  "", // 6
  "Le puits est un lieu au nord du jardin.", // 7
  "", // 8
  "", // 9
  'partie "Dedans"', // 10
  'Chapitre "Cuisine".', // 11
  "La cuisine est un lieu au sud du jardin.", // 12
  'chapitre "Salon".', // 13
  "Le salon est un lieu à l’est de la cuisine.", // 14
  "", // 15
].join("\n");

async function pageAvecScenario(texte) {
  const page = await pageAvecTexte(atelier, texte);
  // Leaving the editor recomputes the sections.
  await page.locator(".barre-haut .marque").focus();
  return page;
}

async function ouvrirSections(page) {
  await page.getByRole("button", { name: "Sections" }).click();
  await page.locator("#panneauSections select, #panneauSections em").first().waitFor();
}

const premierNumero = (page) =>
  page.evaluate(() => document.querySelector("#editeurAce").env.editor.getOption("firstLineNumber"));
// Ace draws on the next frame: the gutter is drawn at once before it is read.
const numerosGouttiere = (page) =>
  page.evaluate(() => {
    document.querySelector("#editeurAce").env.editor.renderer.updateFull(true);
    return Array.from(document.querySelectorAll("#editeurAce .ace_gutter-cell")).map((cellule) => cellule.textContent.trim());
  });
const options = (page, id) =>
  page.evaluate(
    (i) => Array.from(document.querySelectorAll(`#${i} option`)).map((o) => o.textContent.replace(/\s+/g, " ").trim()),
    id,
  );

test("un scénario sans en-tête n’est pas découpé ; la gouttière commence à 1", async () => {
  const page = await pageAvecScenario("La cuisine est un lieu.\nLe salon est un lieu.\n");
  await ouvrirSections(page);
  assert.equal(await page.locator("#panneauSections em").innerText(), "(Votre scénario n’est pas découpé en sections)");
  assert.equal(await page.locator("#panneauSections select").count(), 0);
  assert.equal(await premierNumero(page), 1);
  verifierPropre(page);
  await page.close();
});

test("choisir une partie puis un chapitre : listes, texte montré et numéros de la gouttière", async () => {
  const page = await pageAvecScenario(SCENARIO);
  await ouvrirSections(page);
  assert.deepEqual(await options(page, "choix-partie"), [
    "(tout le scénario)",
    "Partie « Dehors »",
    "Partie « Dedans »",
  ]);
  assert.equal(await page.locator("#choix-chapitre").count(), 0, "pas de chapitre hors d’une partie");
  await capturer(page, "sections-panneau");

  await page.locator("#choix-partie").selectOption({ label: "Partie « Dedans »" });
  await page.waitForFunction(() => document.querySelector("#editeurAce").env.editor.getOption("firstLineNumber") === 10);
  assert.match(await texteEditeur(page), /^PARTIE "Dedans"\.\nChapitre "Cuisine"\./);
  assert.deepEqual((await numerosGouttiere(page)).slice(0, 3), ["10", "11", "12"]);
  assert.deepEqual(await options(page, "choix-chapitre"), [
    "(toute la partie)",
    "Chapitre « Cuisine »",
    "Chapitre « Salon »",
  ]);
  await page.locator("#choix-chapitre").selectOption({ label: "Chapitre « Salon »" });
  await page.waitForFunction(() => document.querySelector("#editeurAce").env.editor.getOption("firstLineNumber") === 13);
  assert.match(await texteEditeur(page), /^CHAPITRE "Salon"\.\nLe salon est un lieu/);
  await capturer(page, "sections-chapitre");

  // Reloading shows the same chapter again, part first.
  await page.reload();
  await page.waitForFunction(() => {
    const editeur = document.querySelector("#editeurAce")?.env?.editor;
    return editeur && editeur.getOption("firstLineNumber") === 13;
  });
  assert.match(await texteEditeur(page), /^CHAPITRE "Salon"\./);
  const brouillon = await attendreBrouillon(page, "Salon", { partie: "2", chapitre: "2" });
  assert.equal(brouillon.scene, "");
  await ouvrirSections(page);
  assert.equal(await page.locator("#choix-partie").inputValue(), "2");
  assert.equal(await page.locator("#choix-chapitre").inputValue(), "2");
  verifierPropre(page);
  await page.close();
});

test("une partie modifiée est compilée dans tout le scénario ; une erreur d’une autre partie mène à sa ligne", async () => {
  const page = await pageAvecScenario(SCENARIO);
  await ouvrirSections(page);
  await page.locator("#choix-partie").selectOption({ label: "Partie « Dedans »" });
  await page.waitForFunction(() => document.querySelector("#editeurAce").env.editor.getOption("firstLineNumber") === 10);
  await page.evaluate(() => {
    const editeur = document.querySelector("#editeurAce").env.editor;
    editeur.navigateFileEnd();
    editeur.insert("La cave est un lieu en bas du salon.\n");
  });
  await compiler(page);
  const tout = (await attendreBrouillon(page, "La cave est un lieu")).codeSource;
  assert.ok(tout.startsWith('-- Le pont.\n\nPARTIE "Dehors".\nLe jardin est un lieu.\nLa pomme mange le ver.\n'), tout);
  assert.ok(tout.endsWith('PARTIE "Dedans".\nChapitre "Cuisine".\nLa cuisine est un lieu au sud du jardin.\nchapitre "Salon".\nLe salon est un lieu à l’est de la cuisine.\nLa cave est un lieu en bas du salon.\n'), tout);

  // The error names line 5, in the first part: the click shows that part, the gutter agrees.
  const lien = page.locator(".lien-erreur", { hasText: "00005" });
  await lien.click();
  await page.locator("#editeurAce .ligne-marquee").waitFor();
  const { premier, rangee } = await page.evaluate(() => {
    const editeur = document.querySelector("#editeurAce").env.editor;
    return { premier: editeur.getOption("firstLineNumber"), rangee: editeur.getCursorPosition().row };
  });
  assert.equal(premier, 3);
  assert.equal(premier + rangee, 5);
  assert.equal(await page.locator("#editeurAce .ace_gutter-active-line").innerText(), "5");
  assert.match(await texteEditeur(page), /^PARTIE "Dehors"\./);
  await capturer(page, "sections-erreur");

  // The place added in the second part was compiled.
  await page.getByRole("button", { name: "Aperçu", exact: true }).first().click();
  await page.locator("#apercuLieux").getByText("la cave", { exact: false }).first().waitFor();
  verifierPropre(page);
  await page.close();
});

test("sans mise en forme, la zone de texte montre la section et un message mène à sa ligne", async () => {
  const page = await nouvellePage(atelier.navigateur.contexte);
  await page.goto(atelier.serveur.adresse + "nb");
  const zone = page.locator("#zoneScenario");
  await zone.waitFor();
  await zone.fill(SCENARIO);
  await page.locator(".barre-haut .marque").focus();
  await ouvrirSections(page);
  await page.locator("#choix-partie").selectOption({ label: "Partie « Dedans »" });
  await page.waitForFunction(() => document.querySelector("#zoneScenario").value.startsWith('PARTIE "Dedans".'));

  await compiler(page);
  await page.locator(".lien-erreur", { hasText: "00005" }).click();
  await page.waitForFunction(() => document.querySelector("#zoneScenario").value.startsWith('PARTIE "Dehors".'));
  const choisi = await page.evaluate(() => {
    const z = document.querySelector("#zoneScenario");
    return z.value.slice(z.selectionStart, z.selectionEnd);
  });
  assert.equal(choisi, "La pomme mange le ver.");
  verifierPropre(page);
  // The plain text area is a preference of the profile: the other tests use the code editor.
  await page.evaluate(() => localStorage.removeItem("SansMiseEnForme"));
  await page.close();
});
