// The workspace as an author uses it: the template, compiling, the verdict and the errors, a click on an
// error, the routes, the session and the preferences, the themes, files in and out, and accessibility.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import {
  attendreEditeur,
  capturer,
  compiler,
  nouvellePage,
  preparerAtelier,
  remplacerTexteEditeur,
  texteEditeur,
  verifierPropre,
  violationsGraves,
} from "./outils.mjs";

const atelier = preparerAtelier();

async function pageNeuve(chemin = "") {
  const page = await nouvellePage(atelier.navigateur.contexte);
  await page.goto(atelier.serveur.adresse + chemin);
  return page;
}

test("le modèle se charge, se compile sans erreur, et le jeu prend la main", async () => {
  const page = await pageNeuve();
  await attendreEditeur(page);
  const texte = await texteEditeur(page);
  assert.match(texte, /^-- "Informations sur le jeu"\.\r?\nLe titre du jeu est "Nouveau jeu"\./);
  assert.equal(texte.split(/\r?\n/).length, 26, "25 lignes terminées par une fin de ligne");
  assert.deepEqual(await violationsGraves(page), []);
  await capturer(page, "onglet-scenario");

  await page.keyboard.press("Control+Enter");
  await page.locator("#txtCommande").waitFor({ state: "visible" });
  await page.waitForFunction(() => document.activeElement?.id === "txtCommande");
  assert.match(await page.locator("#taResultat").innerText(), /Nouveau jeu\s+Un jeu de Anonyme/);
  assert.match(await page.locator(".barre-haut").innerText(), /Grivon\s+−\s+Nouveau jeu/);
  assert.deepEqual(await violationsGraves(page), []);

  await page.getByRole("button", { name: "Analyse", exact: true }).click();
  await page.getByText("Super ! Je pense que j’ai tout compris !").waitFor();
  assert.deepEqual(await violationsGraves(page), []);
  await capturer(page, "onglet-analyse");
  await page.getByRole("button", { name: "Aperçu", exact: true }).first().click();
  await page.getByRole("heading", { name: "Éléments du grivon" }).waitFor();
  assert.deepEqual(await violationsGraves(page), []);
  await capturer(page, "onglet-apercu");
  verifierPropre(page);
  await page.close();
});

test("la page suit sa politique de sécurité, qui refuse un script écrit dans la page", async () => {
  const page = await nouvellePage(atelier.navigateur.contexte);
  const reponse = await page.goto(`${atelier.serveur.adresse}ex_lieux_01`);
  const entetes = reponse.headers();
  for (const directive of ["default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "frame-ancestors 'none'", "base-uri 'none'"]) {
    assert.ok(entetes["content-security-policy"].includes(directive), directive);
  }
  assert.equal(entetes["referrer-policy"], "no-referrer");
  assert.equal(entetes["cross-origin-resource-policy"], "same-origin");
  await attendreEditeur(page);
  await compiler(page);
  verifierPropre(page);

  const execute = await page.evaluate(() => {
    const script = document.createElement("script");
    script.textContent = "window.injecte = true;";
    document.body.append(script);
    return window.injecte === true;
  });
  assert.equal(execute, false);
  // The refusal reaches the test through the page's event, a moment later.
  for (let essai = 0; essai < 50 && !page.problemes.some((p) => p.startsWith("politique : script-src")); essai++) {
    await new Promise((resoudre) => setTimeout(resoudre, 100));
  }
  assert.throws(() => verifierPropre(page), /politique : script-src/);
  await page.close();
});

test("les erreurs sont des liens vers leur ligne ; « sinon si » est corrigé avant l’analyse", async () => {
  const page = await pageNeuve();
  await attendreEditeur(page);
  await remplacerTexteEditeur(
    page,
    'Le salon est un lieu.\n\nLa pomme mange le ver.\nsauter est une action.\nexécuter sauter:\n  si le joueur est dans le salon, dire "Hop".\n  Sinon Si la pomme est visible, dire "Non".\n  fin si.\n',
  );
  await compiler(page);
  await page.getByText("Aïe ! Il y a quelque chose qui n'a pas fonctionné.").waitFor();
  const lien = page.locator(".lien-erreur", { hasText: "00003" });
  assert.match(await lien.innerText(), /^00003 : /);
  assert.match(await texteEditeur(page), / {2}sinonsi la pomme/);

  await lien.click();
  await page.locator("#editeurAce .ligne-marquee").waitFor();
  const curseur = await page.evaluate(() => document.querySelector("#editeurAce").env.editor.getCursorPosition());
  assert.equal(curseur.row, 2, "le curseur est sur la ligne 3");
  verifierPropre(page);
  await page.close();
});

test("les avertissements suivent les erreurs, sont des liens vers leur ligne, et le jeu se joue quand même", async () => {
  const page = await pageNeuve();
  await attendreEditeur(page);
  await remplacerTexteEditeur(page, "Le salon est un lieu.\nL’horloge est un objet dans le salon.\n");
  await compiler(page);
  await page.getByRole("button", { name: "Analyse", exact: true }).first().click();
  await page.getByText("Le jeu fonctionne, mais relisez les lignes signalées par « attention » ci-dessous.").waitFor();
  assert.equal(await page.locator(".lien-erreur").count(), 0);
  const lien = page.locator(".lien-avertissement", { hasText: "00002" });
  assert.match(await lien.innerText(), /^00002 : attention : /);
  await capturer(page, "avertissements");
  await lien.click();
  await page.locator("#editeurAce .ligne-marquee").waitFor();
  const curseur = await page.evaluate(() => document.querySelector("#editeurAce").env.editor.getCursorPosition());
  assert.equal(curseur.row, 1, "le curseur est sur la ligne 2");
  verifierPropre(page);
  await page.close();
});

test("un scénario vide a son propre verdict", async () => {
  const page = await pageNeuve();
  await attendreEditeur(page);
  await remplacerTexteEditeur(page, "   \n\n");
  await compiler(page);
  await page.getByText("Moi je veux bien mais il n’y a aucun texte à analyser dans votre scénario.").waitFor();
  await page.getByText("Pssst! Il est possible de charger un exemple pour commencer.").waitFor();
  assert.equal(await page.locator(".liste-erreurs").count(), 0);
  verifierPropre(page);
  await page.close();
});

test("/ex_lieux_01 charge l’exemple, l’adresse redevient « / », et l’actualisation retrouve le texte modifié", async () => {
  const page = await pageNeuve("ex_lieux_01");
  await page.waitForFunction(() => document.querySelector("#editeurAce")?.env?.editor.getValue().includes("Trois lieux"));
  assert.equal(new URL(page.url()).pathname, "/");
  await page.evaluate(() => {
    const editeur = document.querySelector("#editeurAce").env.editor;
    editeur.navigateFileEnd();
    editeur.insert("\n-- ajouté par l’auteur");
    editeur.blur();
  });
  await page.waitForTimeout(100);
  await page.reload();
  await page.waitForFunction(() => document.querySelector("#editeurAce")?.env?.editor.getValue().includes("ajouté par l’auteur"));

  // Loading an example over a changed text asks first; declining keeps the text.
  const questions = [];
  page.on("dialog", (dialogue) => {
    if (dialogue.type() !== "confirm") return;
    questions.push(dialogue.message());
    dialogue.dismiss();
  });
  await page.goto(atelier.serveur.adresse + "ex_troll");
  await attendreEditeur(page);
  assert.match(questions[0] ?? "", /modifié/);
  assert.match(await texteEditeur(page), /ajouté par l’auteur/);
  verifierPropre(page);
  await page.close();
});

test("/nb passe à la zone de texte simple et s’en souvient ; les préférences restent", async () => {
  const page = await pageNeuve("nb");
  await page.locator("#zoneScenario").waitFor();
  await page.waitForFunction(() => document.querySelector("#zoneScenario").value.includes("Nouveau jeu"));
  await page.goto(atelier.serveur.adresse);
  await page.locator("#zoneScenario").waitFor();
  await page.getByRole("button", { name: "Préférences" }).click();
  await page.locator("#caseSansMiseEnForme").uncheck();
  await attendreEditeur(page);

  // Every theme: the editor takes its class, dark or light as announced.
  const themes = await page.locator("#choixTheme option:not([disabled])").evaluateAll((options) => options.map((o) => o.value));
  assert.equal(themes.length, 6);
  for (const theme of themes) {
    await page.selectOption("#choixTheme", theme);
    // A theme is loaded when first chosen: its class comes a moment later.
    await page.waitForFunction((t) => document.querySelector("#editeurAce").classList.contains(`ace-${t.replaceAll("_", "-")}`), theme);
    const sombre = await page.evaluate(() => document.querySelector("#editeurAce").env.editor.renderer.theme.isDark);
    assert.equal(sombre, ["ambiance", "dracula", "monokai", "vibrant_ink"].includes(theme), theme);
  }
  await page.selectOption("#choixTheme", "crimson_editor");
  await page.selectOption("#choixTaille", "22");
  await page.locator("#caseSinonSi").uncheck();
  await page.reload();
  await attendreEditeur(page);
  assert.equal(await page.evaluate(() => document.querySelector("#editeurAce").env.editor.getFontSize()), 22);
  await page.locator("#editeurAce.ace-crimson-editor").waitFor();
  const stockage = await page.evaluate(() => ({ ...localStorage }));
  assert.deepEqual(
    { theme: stockage.EditeurTheme, taille: stockage.EditeurTailleTexte, sinonSi: stockage.CorrigerSinonSi, nb: stockage.SansMiseEnForme },
    { theme: "crimson_editor", taille: "22", sinonSi: "0", nb: "0" },
  );
  verifierPropre(page);
  await page.close();
});

test("Sauvegarder télécharge grivon.gvn ; un fichier qui n’est pas en UTF-8 est refusé sans rien perdre", async () => {
  const page = await pageNeuve();
  await attendreEditeur(page);
  const [telechargement] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Sauvegarder" }).click()]);
  assert.equal(telechargement.suggestedFilename(), "grivon.gvn");
  const chemin = join(tmpdir(), `grivon-telecharge-${process.pid}.gvn`);
  await telechargement.saveAs(chemin);
  assert.equal(readFileSync(chemin, "utf8"), await texteEditeur(page));

  const latin1 = join(tmpdir(), `grivon-latin1-${process.pid}.gvn`);
  writeFileSync(latin1, Buffer.from([0x4c, 0x27, 0xe9, 0x74, 0xe9, 0x2e]));
  const avant = await texteEditeur(page);
  const [choix] = await Promise.all([page.waitForEvent("filechooser"), page.getByRole("button", { name: "Charger un scénario existant" }).click()]);
  await choix.setFiles(latin1);
  await page.getByRole("alert").getByText("n’est pas un texte en UTF-8").waitFor();
  assert.equal(await texteEditeur(page), avant);
  verifierPropre(page);
  await page.close();
});

test("sans la bibliothèque des commandes de base, l’analyse le dit elle-même", async () => {
  const page = await nouvellePage(atelier.navigateur.contexte);
  await page.route("**/assets/modeles/commandes.gvn", (route) => route.fulfill({ status: 404, body: "" }));
  await page.goto(atelier.serveur.adresse);
  await attendreEditeur(page);
  await compiler(page);
  await page.getByRole("button", { name: "Analyse", exact: true }).click();
  const liste = page.locator(".liste-erreurs");
  await liste.getByText("Le fichier « assets/modeles/commandes.gvn » n’a pas été trouvé.").waitFor();
  assert.equal(await liste.locator(".lien-erreur", { hasText: "commandes.gvn" }).count(), 0, "aucune ligne où mener");
  verifierPropre(page, [/commandes\.gvn/, /status of 404/]);
  await page.close();
});

test("au clavier : Échap quitte l’éditeur et Tab passe à la suite", async () => {
  const page = await pageNeuve();
  await attendreEditeur(page);
  await page.locator("#editeurAce .ace_content").click();
  await page.keyboard.press("Escape");
  await page.keyboard.press("Tab");
  const dansEditeur = await page.evaluate(() => document.querySelector("#editeurAce").contains(document.activeElement));
  const focus = await page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.tagName);
  assert.equal(dansEditeur, false, `le focus est resté dans l’éditeur (${focus})`);

  verifierPropre(page);
  await page.close();
});
