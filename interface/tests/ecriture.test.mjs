// Writing the scenario: the live analysis marks errors on their line while the author types, without
// moving the caret; the search box speaks French; a double click on "Analyser" never lands on the game;
// a blank scenario clears the previous game; the plain text area fills the window; the panels have
// labels and no serious accessibility fault, wide and on a phone.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  attendreEditeur,
  capturer,
  compiler,
  pageAvecTexte,
  nouvellePage,
  preparerAtelier,
  remplacerTexteEditeur,
  verifierPropre,
  violationsGraves,
} from "./outils.mjs";

const atelier = preparerAtelier();

const SCENARIO = ["Le jardin est un lieu.", "", "La pomme est un objet dans le jardin.", ""].join("\n");

// The live marks: { ligne (as in the gutter), type } for each gutter annotation.
const annotations = (page) =>
  page.evaluate(() => {
    const editeur = document.querySelector("#editeurAce").env.editor;
    const premiere = editeur.getOption("firstLineNumber");
    return editeur.session.getAnnotations().map((a) => ({ ligne: a.row + premiere, type: a.type, texte: a.text }));
  });

test("l’analyse en direct marque l’erreur sur sa ligne sans bouger le curseur, et l’efface une fois corrigée", async () => {
  const page = await pageAvecTexte(atelier, SCENARIO);
  await page.locator("#editeurAce .ace_content").click();
  await page.keyboard.press("Control+End");
  const marques = () => page.evaluate(() => performance.getEntriesByName("grivon:analyse-en-direct").length);
  const avant = await marques();
  // Line 4 (the scenario ends with a line break): a sentence the compiler does not understand.
  await page.keyboard.type("La lanterne brille brille fort.");
  await page.waitForFunction((n) => performance.getEntriesByName("grivon:analyse-en-direct").length > n, avant);
  const erreurs = (await annotations(page)).filter((a) => a.type === "error");
  assert.ok(erreurs.length > 0, "une erreur est marquée");
  assert.deepEqual([...new Set(erreurs.map((a) => a.ligne))], [4]);
  assert.match(erreurs[0].texte, /^0*4 : /);
  assert.equal(await page.locator("#editeurAce .ace_gutter-cell.ace_error").count(), 1);
  assert.equal(await page.locator("#editeurAce .marque-erreur").count(), 1);
  const curseur = await page.evaluate(() => document.querySelector("#editeurAce").env.editor.getCursorPosition());
  assert.deepEqual(curseur, { row: 3, column: "La lanterne brille brille fort.".length }, "le curseur reste au bout de la frappe");
  // The tooltip of the gutter gives the message in French.
  await page.locator("#editeurAce .ace_gutter-cell.ace_error").hover();
  await page.locator(".ace_gutter-tooltip", { hasText: "04" }).waitFor();
  await capturer(page, "analyse-en-direct");

  // Corrected: the mark goes.
  const encore = await marques();
  await page.keyboard.press("Shift+Home");
  await page.keyboard.type("La lanterne est un objet dans le jardin.");
  await page.waitForFunction((n) => performance.getEntriesByName("grivon:analyse-en-direct").length > n, encore);
  assert.deepEqual((await annotations(page)).filter((a) => a.type === "error"), []);
  verifierPropre(page);
  await page.close();
});

test("Ctrl+F ouvre une recherche en français", async () => {
  const page = await pageAvecTexte(atelier, SCENARIO);
  await page.locator("#editeurAce .ace_content").click();
  await page.keyboard.press("Control+f");
  const champ = page.locator("#editeurAce .ace_search_field").first();
  await champ.waitFor();
  assert.equal(await champ.getAttribute("placeholder"), "Rechercher");
  assert.equal(await page.locator("#editeurAce [action=toggleCaseSensitive]").getAttribute("title"), "Respecter la casse");
  verifierPropre(page);
  await page.close();
});

test("un double clic sur « Analyser » avec des erreurs reste sur l’analyse ; un scénario vide retire le jeu et son titre", async () => {
  const page = await pageAvecTexte(atelier, 'Le titre du jeu est "La cave".\nLe jardin est un lieu.\n');
  await compiler(page);
  assert.match(await page.locator(".barre-haut").innerText(), /La cave/);
  await page.getByRole("button", { name: "Scénario", exact: true }).click();
  await page.evaluate(() => document.querySelector("#editeurAce").env.editor.setValue("Le jardin est un lieu.\nLa lanterne brille brille fort.\n", -1));
  await page.getByRole("button", { name: "Analyser" }).dblclick();
  await page.locator(".liste-erreurs").waitFor();
  await page.waitForTimeout(300);
  assert.equal(await page.getByRole("button", { name: "Analyse", exact: true }).getAttribute("aria-pressed"), "true");
  assert.equal(await page.locator("app-onglet-analyse").isVisible(), true);

  await page.getByRole("button", { name: "Scénario", exact: true }).click();
  await page.evaluate(() => document.querySelector("#editeurAce").env.editor.setValue("  \n", -1));
  await compiler(page);
  assert.doesNotMatch(await page.locator(".barre-haut").innerText(), /La cave/);
  assert.equal(await page.getByRole("button", { name: "Jeu", exact: true }).first().isDisabled(), true);
  verifierPropre(page);
  await page.close();
});

test("la zone de texte simple remplit la fenêtre ; les panneaux ont leurs libellés, larges ou sur téléphone", async () => {
  for (const [largeur, hauteur] of [
    [1280, 900],
    [390, 844],
  ]) {
    const page = await nouvellePage(atelier.navigateur.contexte);
    await page.setViewportSize({ width: largeur, height: hauteur });
    await page.goto(atelier.serveur.adresse);
    await attendreEditeur(page);
    await remplacerTexteEditeur(page, 'Partie "Dehors".\nLe jardin est un lieu.\n\nPartie "Dedans".\nLa cave est un lieu.\n');
    await page.locator(".barre-haut .marque").focus();
    await page.getByRole("button", { name: "Préférences" }).click();
    await page.getByRole("button", { name: "Sections" }).click();
    await page.getByLabel("Thème de l’éditeur").waitFor();
    await page.getByLabel("Taille du texte").waitFor();
    await page.getByLabel("Partie", { exact: true }).waitFor();
    assert.deepEqual(await violationsGraves(page), []);
    await capturer(page, `panneaux-${largeur}`);
    await page.locator("#caseSansMiseEnForme").check();
    const zone = page.locator("#zoneScenario");
    await zone.waitFor();
    const boite = await zone.boundingBox();
    assert.ok(boite.height > hauteur * 0.5, `la zone de texte fait ${boite.height} px de haut`);
    await capturer(page, `zone-texte-${largeur}`);
    await page.locator("#caseSansMiseEnForme").uncheck();
    await attendreEditeur(page);
    verifierPropre(page);
    await page.close();
  }
});

test("un toucher ferme l’infobulle d’un bouton ; un clic sur un onglet ne la laisse pas sur le texte", async () => {
  const page = await pageAvecTexte(atelier, SCENARIO);
  const bouton = page.getByRole("button", { name: "Sections" });
  await bouton.focus();
  await page.locator(".tooltip", { hasText: "Sections" }).waitFor();
  await page.evaluate(() => document.querySelector(".zone-travail").dispatchEvent(new TouchEvent("touchstart", { bubbles: true })));
  await page.locator(".tooltip").waitFor({ state: "detached" });
  await compiler(page);
  await page.getByRole("button", { name: "Analyse", exact: true }).click();
  await page.mouse.move(600, 600);
  await page.waitForFunction(() => document.querySelectorAll(".tooltip").length === 0, null, { timeout: 5000 }).catch(async () => {
    throw new Error(`infobulle restée : ${await page.locator(".tooltip").allInnerTexts()}`);
  });
  verifierPropre(page);
  await page.close();
});

test("le menu « Exemples » ouvre un exemple par son titre, et demande avant de remplacer un texte modifié", async () => {
  const page = await pageAvecTexte(atelier, SCENARIO);
  const menu = page.getByLabel("Ouvrir un exemple");
  const titres = await menu.locator("option").allInnerTexts();
  for (const titre of ["Trois lieux", "Le phare"]) assert.ok(titres.includes(titre), titre);
  const genres = await menu.locator("optgroup").evaluateAll((groupes) => groupes.map((g) => g.label));
  assert.deepEqual(genres, ["Exemples", "Jeux", "Tutoriels"]);

  const questions = [];
  page.on("dialog", (dialogue) => {
    if (dialogue.type() !== "confirm") return;
    questions.push(dialogue.message());
    void dialogue.dismiss();
  });
  await menu.selectOption({ label: "Trois lieux" });
  // The example is read first, then the question comes.
  for (let i = 0; i < 100 && questions.length === 0; i++) await page.waitForTimeout(50);
  assert.equal(questions.length, 1, "le texte modifié fait demander");
  assert.equal(await page.evaluate(() => document.querySelector("#editeurAce").env.editor.getValue()), SCENARIO);
  page.removeAllListeners("dialog");
  page.on("dialog", (dialogue) => void (dialogue.type() === "confirm" ? dialogue.accept() : undefined));
  await menu.selectOption({ label: "Trois lieux" });
  await page.waitForFunction(() => document.querySelector("#editeurAce").env.editor.getValue().includes('"Trois lieux"'));
  assert.equal(await menu.inputValue(), "", "le menu revient à son titre");
  await page.setViewportSize({ width: 390, height: 844 });
  assert.deepEqual(await violationsGraves(page), []);
  await capturer(page, "menu-exemples-390");
  verifierPropre(page);
  await page.close();
});

test("la complétion propose un nom déclaré pendant la frappe, avec son genre en français", async () => {
  const page = await pageAvecTexte(atelier, SCENARIO);
  await page.locator("#editeurAce .ace_content").click();
  await page.keyboard.press("Control+End");
  await page.keyboard.type("Le seau est dans le jar");
  const liste = page.locator(".ace_autocomplete");
  // The list opens by itself while typing; Ctrl+Espace asks for it (the list offered by the editor
  // while typing can lag behind fast typing, the one asked for is the same).
  await page.waitForTimeout(200);
  if (!(await liste.isVisible())) await page.keyboard.press("Control+Space");
  await liste.waitFor();
  // The list follows the typing a moment later; the typed letters are highlighted apart, so the line's
  // letters are read together.
  await page.waitForFunction(() => {
    const ligne = document.querySelector(".ace_autocomplete .ace_line");
    return ligne?.textContent.replace(/\s+/g, "") === "jardinélément";
  });
  await capturer(page, "completion");
  await page.keyboard.press("Enter");
  assert.match(await page.evaluate(() => document.querySelector("#editeurAce").env.editor.getValue()), /Le seau est dans le jardin$/);
  // Inside a text of the game the author writes prose: nothing pops up, Enter goes to the next line.
  await page.keyboard.type('.\nSa description est "Un seau près du jar');
  await page.waitForTimeout(300);
  assert.equal(await liste.isVisible(), false);
  verifierPropre(page);
  await page.close();
});
