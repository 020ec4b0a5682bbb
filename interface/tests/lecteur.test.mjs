// Playing in the page as a player would: a small game with a pause, a cleared screen and an end, loaded
// from a file; then a shipped game replayed from its solution.
import assert from "node:assert/strict";
import { join } from "node:path";
import { beforeEach, test } from "node:test";
import {
  RACINE_DEPOT,
  attendreEditeur,
  capturer,
  compiler,
  jouer,
  nouvellePage,
  preparerAtelier,
  transcription,
  verifierPropre,
  violationsGraves,
} from "./outils.mjs";

const CABANE = join(RACINE_DEPOT, "tests/cli/parties/cabane.gvn");

const atelier = preparerAtelier();
let page;

async function chargerFichier(chemin) {
  const [choix] = await Promise.all([page.waitForEvent("filechooser"), page.getByRole("button", { name: "Charger un scénario existant" }).click()]);
  await choix.setFiles(chemin);
}

beforeEach(async () => {
  page = await nouvellePage(atelier.navigateur.contexte);
  await page.goto(atelier.serveur.adresse);
  await attendreEditeur(page);
  page.on("dialog", (dialogue) => dialogue.accept());
  await chargerFichier(CABANE);
  await page.waitForFunction(() => document.querySelector("#editeurAce").env.editor.getValue().includes("La cabane"));
  await compiler(page);
  await page.locator("#txtCommande").waitFor({ state: "visible" });
});

test("une partie : en-tête, historique, complétion, pause, écran effacé, fin du jeu", async () => {
  assert.match(await transcription(page), /La cabane 1\.0\s+Un jeu de Camille\s+Bienvenue !/);
  await page.waitForFunction(() => document.activeElement?.id === "txtCommande");

  await jouer(page, "regarder");
  assert.match(await transcription(page), /> regarder\s+La cabane\s+Une cabane en bois/);

  // History: the newest command first, then older ones; the down arrow comes back to an empty line.
  await jouer(page, "prendre la clé");
  assert.match(await transcription(page), /Vous prenez la clé\./);
  const ligne = page.locator("#txtCommande");
  await ligne.press("ArrowUp");
  assert.equal(await ligne.inputValue(), "prendre la clé");
  await ligne.press("ArrowUp");
  assert.equal(await ligne.inputValue(), "regarder");
  await ligne.press("ArrowDown");
  assert.equal(await ligne.inputValue(), "prendre la clé");
  await ligne.press("ArrowDown");
  assert.equal(await ligne.inputValue(), "");

  // Tab completes an abbreviation on the line.
  await ligne.fill("p clé");
  await ligne.press("Tab");
  assert.equal(await ligne.inputValue(), "prendre clé");
  await ligne.fill("");

  // A pause: the rest waits for a key, announced by the placeholder.
  await jouer(page, "patienter");
  assert.match(await transcription(page), /Le temps passe…\s+Appuyez sur une touche…$/);
  await page.waitForFunction(() => document.querySelector("#txtCommande").placeholder === "Appuyez sur une touche…");
  await page.waitForTimeout(150);
  await ligne.press("x");
  await page.waitForFunction(() => document.querySelector("#taResultat").innerText.includes("… et passe encore."));
  assert.equal(await ligne.inputValue(), "");

  // Clearing the screen keeps only what follows.
  await page.waitForTimeout(150);
  await jouer(page, "balayer");
  await page.waitForFunction(() => document.querySelector("#taResultat").innerText.includes("Tout est propre."));
  assert.doesNotMatch(await transcription(page), /Poussière|Bienvenue/);

  // The end of the game: only the tool commands still run.
  await page.waitForTimeout(150);
  await jouer(page, "dormir");
  await page.waitForTimeout(150);
  await jouer(page, "regarder");
  assert.match(await transcription(page), /Le jeu est terminé\.\s+Pour débuter une nouvelle partie veuillez actualiser la page web\.$/);
  await capturer(page, "onglet-jeu");
  verifierPropre(page);
});

test("sauver commandes liste la partie ; un fichier .sol se rejoue avec triche auto", async () => {
  await jouer(page, "prendre la clé");
  await page.waitForTimeout(150);
  await jouer(page, "sauver commandes");
  const liste = await transcription(page);
  assert.match(liste, /Commandes utilisées durant la partie :/);
  assert.match(liste, /prendre la clé\s*$/);

  await chargerFichier(join(RACINE_DEPOT, "tests/cli/parties/cabane.sol"));
  await page.waitForFunction(() => document.querySelector("#taResultat").innerText.includes("Fichier solution chargé."));
  await page.waitForTimeout(150);
  await jouer(page, "triche auto");
  await page.waitForFunction(() => /Vous vous endormez\./.test(document.querySelector("#taResultat").innerText));
  verifierPropre(page);
});

test("une longue partie n’ajoute que les nouveaux paragraphes, et montre le même texte que le moteur", async () => {
  await page.evaluate(() => (document.querySelector("#taResultat p").dataset.premier = "oui"));
  for (let i = 0; i < 40; i++) await jouer(page, ["regarder", "inventaire", "aide"][i % 3]);
  assert.equal(await page.locator('#taResultat p[data-premier="oui"]').count(), 1, "le premier paragraphe est resté le même nœud");
  const [montre, moteur] = await page.evaluate(() => {
    const lecteur = document.querySelector("gvn-lecteur").lecteur;
    const complet = new DOMParser().parseFromString(lecteur.etat().sortieJoueur, "text/html").body;
    return [document.querySelector("#taResultat").textContent, complet.textContent];
  });
  assert.equal(montre, moteur);
  assert.match(montre, /> aide/);
  // The list of commands is readable (contrast) like the rest of the transcript.
  await jouer(page, "sauver commandes");
  await page.locator("#taResultat code").waitFor();
  assert.deepEqual(await violationsGraves(page), []);
  verifierPropre(page);
});
