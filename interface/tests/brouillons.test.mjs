// Nothing the author writes is lost: the text is kept on the computer while typing, comes back in a
// reopened tab and in a restarted browser, leaving with unsaved changes asks first, a wrong example
// address and a refused write keep the text, and "Sauvegarder" keeps the file's own name (and writes
// back to the opened file where the browser allows it).
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import {
  attendreBrouillon,
  attendreEditeur,
  capturer,
  nouvellePage,
  ouvrirNavigateur,
  preparerAtelier,
  remplacerTexteEditeur,
  texteEditeur,
  verifierPropre,
} from "./outils.mjs";

const atelier = preparerAtelier();

async function ouvrir(contexte, chemin = "", options = {}) {
  const page = await nouvellePage(contexte, options);
  await page.goto(atelier.serveur.adresse + chemin);
  await attendreEditeur(page);
  return page;
}

// Types at the end of the scenario, as the author does (real key presses).
async function taper(page, texte) {
  await page.locator("#editeurAce .ace_content").click();
  await page.keyboard.press("Control+End");
  await page.keyboard.type(texte);
}

test("fermer l’onglet puis en rouvrir un, ou relancer le navigateur, retrouve le texte", async () => {
  const contexte = atelier.navigateur.contexte;
  const page = await ouvrir(contexte);
  await taper(page, "\n-- écrit avant de fermer");
  await attendreBrouillon(page, "écrit avant de fermer");
  await page.close({ runBeforeUnload: false });

  const rouverte = await ouvrir(contexte, "", { garderBrouillons: true });
  assert.match(await texteEditeur(rouverte), /écrit avant de fermer/);
  verifierPropre(rouverte);
  await rouverte.close();

  // A browser closed and started again on the same profile.
  const profil = mkdtempSync(join(tmpdir(), "grivon-profil-"));
  try {
    let navigateur = await ouvrirNavigateur(profil);
    let p = await ouvrir(navigateur.contexte);
    await taper(p, "\n-- écrit avant de quitter le navigateur");
    await attendreBrouillon(p, "avant de quitter");
    await navigateur.fermer();
    navigateur = await ouvrirNavigateur(profil);
    p = await ouvrir(navigateur.contexte, "", { garderBrouillons: true });
    assert.match(await texteEditeur(p), /écrit avant de quitter le navigateur/);
    verifierPropre(p);
    await navigateur.fermer();
  } finally {
    rmSync(profil, { recursive: true, force: true });
  }
});

test("quitter avec des changements non sauvegardés demande d’abord ; après « Sauvegarder », plus rien à demander", async () => {
  const page = await ouvrir(atelier.navigateur.contexte);
  await taper(page, "\n-- pas encore sauvegardé");
  await page.reload();
  await attendreEditeur(page);
  assert.equal(page.departs, 1, "le départ avec des changements demande confirmation");
  assert.match(await texteEditeur(page), /pas encore sauvegardé/, "le texte est gardé même sans fichier");

  await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Sauvegarder" }).click()]);
  await page.locator("#editeurAce .ace_content").click();
  await page.reload();
  await attendreEditeur(page);
  assert.equal(page.departs, 1, "rien à demander : le fichier a tout");
  verifierPropre(page);
  await page.close();
});

test("une adresse d’exemple inconnue laisse le texte en place et le dit en français", async () => {
  const page = await ouvrir(atelier.navigateur.contexte);
  await remplacerTexteEditeur(page, "Le texte de l’auteur.\n");
  await attendreBrouillon(page, "Le texte de l’auteur.");
  // No question: there is no example to replace the text with.
  page.on("dialog", (dialogue) => {
    if (dialogue.type() === "confirm") throw new Error(`question inattendue : ${dialogue.message()}`);
  });
  await page.goto(atelier.serveur.adresse + "..introuvable");
  await page.getByRole("alert").getByText("Il n’y a pas d’exemple nommé «\u202f..introuvable\u202f»").waitFor();
  await attendreEditeur(page);
  assert.equal(await texteEditeur(page), "Le texte de l’auteur.\n");
  assert.equal(new URL(page.url()).pathname, "/");
  // And what is kept is still the author's text, not an empty one.
  await page.reload();
  await attendreEditeur(page);
  assert.equal(await texteEditeur(page), "Le texte de l’auteur.\n");
  await capturer(page, "exemple-inconnu");
  verifierPropre(page, [/introuvable\.gvn/, /Fichier modèle pas trouvé/, /status of 404/]);
  await page.close();
});

test("un très long texte est gardé ; un refus du navigateur est dit et n’efface pas ce qui était gardé", async () => {
  const page = await ouvrir(atelier.navigateur.contexte);
  // About 6.5 MB: more than the session or local storage would keep.
  const long = "-- une ligne de commentaire assez longue pour remplir vite\n".repeat(110000) + "-- fin du long texte\n";
  await remplacerTexteEditeur(page, long);
  await attendreBrouillon(page, "fin du long texte");
  await page.reload();
  await attendreEditeur(page);
  assert.equal((await texteEditeur(page)).length, long.length);

  await remplacerTexteEditeur(page, "Version gardée.\n");
  await attendreBrouillon(page, "Version gardée.");
  // The disk is full from now on, for IndexedDB and for the copy made when leaving.
  await page.evaluate(() => {
    const plein = () => {
      throw new DOMException("plein", "QuotaExceededError");
    };
    IDBObjectStore.prototype.put = plein;
    Storage.prototype.setItem = plein;
  });
  await taper(page, "-- ajout refusé");
  await page.getByRole("alert").getByText("n’a pas pu garder votre scénario").waitFor();
  await capturer(page, "stockage-refuse");
  await page.reload();
  await attendreEditeur(page);
  assert.equal(await texteEditeur(page), "Version gardée.\n", "la dernière version gardée reste");
  verifierPropre(page);
  await page.close();
});

test("« Sauvegarder » garde le nom du fichier chargé, et réécrit le fichier ouvert quand le navigateur le permet", async () => {
  const page = await ouvrir(atelier.navigateur.contexte);
  const fichier = join(tmpdir(), `cave-${process.pid}.gvn`);
  writeFileSync(fichier, "La cave est un lieu.\n");
  const [choix] = await Promise.all([
    page.waitForEvent("filechooser"),
    page.getByRole("button", { name: "Charger un scénario existant" }).click(),
  ]);
  await choix.setFiles({ name: "cave.gvn", mimeType: "text/plain", buffer: readFileSync(fichier) });
  await page.waitForFunction(() => document.querySelector("#editeurAce").env.editor.getValue().startsWith("La cave"));
  const [telechargement] = await Promise.all([
    page.waitForEvent("download"),
    page.getByRole("button", { name: "Sauvegarder" }).click(),
  ]);
  assert.equal(telechargement.suggestedFilename(), "cave.gvn");
  // The name survives a reload.
  await page.reload();
  await attendreEditeur(page);
  const [encore] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Sauvegarder" }).click()]);
  assert.equal(encore.suggestedFilename(), "cave.gvn");
  rmSync(fichier, { force: true });
  await page.close();

  // With the File System Access API (a stand-in picker here: the real one cannot be driven), the
  // opened file is written back, without a download.
  const fsa = await nouvellePage(atelier.navigateur.contexte);
  await fsa.addInitScript(() => {
    window.ecritures = [];
    window.showOpenFilePicker = async () => [
      {
        name: "grenier.gvn",
        getFile: async () => new File(["Le grenier est un lieu.\n"], "grenier.gvn"),
        createWritable: async () => {
          let contenu = "";
          return {
            write: async (texte) => void (contenu += texte),
            close: async () => void window.ecritures.push(contenu),
          };
        },
      },
    ];
  });
  let telecharge = false;
  fsa.on("download", () => (telecharge = true));
  await fsa.goto(atelier.serveur.adresse);
  await attendreEditeur(fsa);
  await fsa.getByRole("button", { name: "Charger un scénario existant" }).click();
  await fsa.waitForFunction(() => document.querySelector("#editeurAce").env.editor.getValue().startsWith("Le grenier"));
  await taper(fsa, "-- modifié");
  await fsa.getByRole("button", { name: "Sauvegarder" }).click();
  await fsa.waitForFunction(() => window.ecritures.length === 1);
  assert.equal(await fsa.evaluate(() => window.ecritures[0]), "Le grenier est un lieu.\n-- modifié");
  assert.equal(telecharge, false);
  verifierPropre(fsa);
  await fsa.close();
});
