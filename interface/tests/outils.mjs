// What every browser test needs: `grivon servir` on a free port, Debian's Chromium driven by
// playwright-core with a fresh profile, and a page that fails the test on any console error or failed
// request unless the test says it expects one.
import { spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { CHROMIUM, DRAPEAUX_CHROMIUM } from "../scripts/chromium.mjs";

export const RACINE_DEPOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const GRIVON = process.env.GRIVON ?? join(RACINE_DEPOT, "build/natif/grivon");
export const ARTEFACTS = process.env.GRIVON_ARTEFACTS ?? join(RACINE_DEPOT, "build/artefacts-navigateur");

export async function demarrerServeur() {
  const processus = spawn(GRIVON, ["servir", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  const adresse = await new Promise((resoudre, rejeter) => {
    let lu = "";
    processus.stdout.on("data", (morceau) => {
      lu += morceau;
      const trouve = lu.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (trouve) resoudre(trouve[0]);
    });
    processus.on("exit", (code) => rejeter(new Error(`grivon servir s’est arrêté (code ${code}) : ${lu}`)));
  });
  return {
    adresse,
    arreter: () =>
      new Promise((resoudre) => {
        processus.removeAllListeners("exit");
        processus.on("exit", resoudre);
        processus.kill("SIGINT");
      }),
  };
}

// A browser with an empty profile of its own: local and session storage start empty. With `profil`, the
// browser opens that profile (a browser started again), which the caller removes.
export async function ouvrirNavigateur(profilDonne = null) {
  const profil = profilDonne ?? mkdtempSync(join(tmpdir(), "grivon-chromium-"));
  const contexte = await chromium.launchPersistentContext(profil, {
    executablePath: CHROMIUM,
    headless: true,
    acceptDownloads: true,
    viewport: { width: 1280, height: 900 },
    args: DRAPEAUX_CHROMIUM,
  });
  return {
    contexte,
    fermer: async () => {
      await contexte.close();
      if (!profilDonne) rmSync(profil, { recursive: true, force: true });
    },
  };
}

// One server and one browser for all the tests of a file, started before the first and stopped after
// the last: `atelier.serveur.adresse`, `atelier.navigateur.contexte`. `ensuite` runs once they are up.
export function preparerAtelier(ensuite = async () => {}) {
  const atelier = { serveur: null, navigateur: null };
  before(async () => {
    atelier.serveur = await demarrerServeur();
    atelier.navigateur = await ouvrirNavigateur();
    await ensuite(atelier);
  });
  after(async () => {
    await atelier.navigateur?.fermer();
    await atelier.serveur?.arreter();
  });
  return atelier;
}

// Run before the page's scripts. The drafts of the workspace (IndexedDB) are shared by the pages of a
// browser: unless a test keeps them, each new page starts from none (once: a reload keeps them). The
// browser's file picker (File System Access) cannot be driven from the tests: the pages use the file
// input instead, unless a test puts its own picker in place.
function preparerPage({ garderBrouillons }) {
  try {
    if (!garderBrouillons && !sessionStorage.getItem("grivon-test:brouillons-vides")) {
      sessionStorage.setItem("grivon-test:brouillons-vides", "1");
      indexedDB.deleteDatabase("grivon");
      for (const cle of Object.keys(localStorage)) if (cle.startsWith("GrivonSecours:")) localStorage.removeItem(cle);
    }
  } catch {
    /* a page without storage (about:blank) */
  }
  delete window.showOpenFilePicker;
}

// A page that records console errors, failed requests and breaches of its security policy;
// `verifierPropre` fails on any not expected. Leaving with unsaved changes asks first: the tests accept and
// count those questions (`page.departs`).
export async function nouvellePage(contexte, { garderBrouillons = false } = {}) {
  const page = await contexte.newPage();
  await page.addInitScript(preparerPage, { garderBrouillons });
  page.departs = 0;
  page.on("dialog", (dialogue) => {
    if (dialogue.type() !== "beforeunload") return;
    page.departs++;
    void dialogue.accept();
  });
  const problemes = [];
  // Every refusal of the policy, whether or not the browser also writes it to the console.
  await page.exposeBinding("signalerViolation", (_source, texte) => problemes.push(`politique : ${texte}`));
  await page.addInitScript(() => {
    document.addEventListener("securitypolicyviolation", (evenement) =>
      window.signalerViolation(`${evenement.violatedDirective} ${evenement.blockedURI}`),
    );
  });
  page.on("console", (message) => {
    if (message.type() === "error") problemes.push(`console : ${message.text()}`);
  });
  page.on("pageerror", (erreur) => problemes.push(`exception : ${erreur.message}`));
  page.on("requestfailed", (requete) => {
    // A request cut short by the test's own navigation (a reload) is not a fault of the page.
    const erreur = requete.failure()?.errorText ?? "";
    if (erreur !== "net::ERR_ABORTED") problemes.push(`requête : ${requete.url()} ${erreur}`);
  });
  page.on("response", (reponse) => {
    if (reponse.status() >= 400) problemes.push(`réponse ${reponse.status()} : ${reponse.url()}`);
  });
  page.problemes = problemes;
  return page;
}

export function verifierPropre(page, attendus = []) {
  const restants = page.problemes.filter((probleme) => !attendus.some((motif) => motif.test(probleme)));
  if (restants.length > 0) throw new Error(`Problèmes dans la page :\n${restants.join("\n")}`);
}

// A fresh page of the workspace whose editor holds `texte`.
export async function pageAvecTexte(atelier, texte) {
  const page = await nouvellePage(atelier.navigateur.contexte);
  await page.goto(atelier.serveur.adresse);
  await attendreEditeur(page);
  await remplacerTexteEditeur(page, texte);
  return page;
}

// The editor is ready when Ace shows the scenario.
export async function attendreEditeur(page) {
  await page.waitForFunction(() => {
    const editeur = document.querySelector("#editeurAce");
    return editeur && editeur.env?.editor && editeur.env.editor.getValue().length > 0;
  });
}

// Waits until the workspace has kept a draft whose text contains `fragment` (and, with `champs`, whose
// fields have those values: { partie: "2" }); resolves to that draft of this page's tab, or of any tab.
export async function attendreBrouillon(page, fragment, champs = {}) {
  return page.evaluate(async ([f, attendus]) => {
    const lire = () =>
      new Promise((resoudre) => {
        const requete = indexedDB.open("grivon");
        requete.onerror = () => resoudre([]);
        requete.onsuccess = () => {
          const base = requete.result;
          if (!base.objectStoreNames.contains("brouillons")) {
            base.close();
            resoudre([]);
            return;
          }
          const tout = base.transaction("brouillons").objectStore("brouillons").getAll();
          tout.onsuccess = () => {
            base.close();
            resoudre(tout.result);
          };
        };
      });
    const onglet = sessionStorage.getItem("GrivonOnglet");
    const convient = (b) =>
      b.codeSource.includes(f) && Object.entries(attendus).every(([cle, valeur]) => b[cle] === valeur);
    for (;;) {
      // The base is only read once the workspace made it, so that this never creates it empty.
      const bases = await indexedDB.databases();
      if (bases.some((b) => b.name === "grivon")) {
        const brouillons = (await lire()).filter(convient);
        const trouve = brouillons.find((b) => b.onglet === onglet) ?? brouillons[0];
        if (trouve) return trouve;
      }
      await new Promise((r) => setTimeout(r, 50));
    }
  }, [fragment, champs]);
}

export function texteEditeur(page) {
  return page.evaluate(() => document.querySelector("#editeurAce").env.editor.getValue());
}

export function remplacerTexteEditeur(page, texte) {
  return page.evaluate((t) => {
    const editeur = document.querySelector("#editeurAce").env.editor;
    editeur.setValue(t, -1);
    editeur.focus();
  }, texte);
}

export async function capturer(page, nom) {
  mkdirSync(ARTEFACTS, { recursive: true });
  await page.screenshot({ path: join(ARTEFACTS, `${nom}.png`), fullPage: false });
}

// Compiles with the button and waits for the verdict (shown in the tab "Analyse", which gives way to the
// game's tab when there is no error).
export async function compiler(page) {
  // A function, not a string: the page's security policy forbids evaluating text as code.
  const analyses = () => performance.getEntriesByName("grivon:analyse-terminee").length;
  const avant = await page.evaluate(analyses);
  await page.getByRole("button", { name: "Analyser" }).click();
  await page.waitForFunction((n) => performance.getEntriesByName("grivon:analyse-terminee").length > n, avant);
}

// The player: types a command and validates it with the Enter key.
export async function jouer(page, commande) {
  const ligne = page.locator("#txtCommande");
  await ligne.fill(commande);
  await ligne.press("Enter");
}

// The transcript as text, its narrow and no-break spaces read as plain spaces.
export async function transcription(page) {
  return (await page.locator("#taResultat").innerText()).replace(/[\u00a0\u202f]/g, " ");
}

const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// Serious and critical accessibility violations of the page as it is shown. The checker is evaluated by the
// browser's driver: the page's security policy refuses any script element written inline.
export async function violationsGraves(page) {
  await page.evaluate(AXE);
  const resultat = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return resultat.violations
    .filter((violation) => ["serious", "critical"].includes(violation.impact))
    .map((violation) => `${violation.id} : ${violation.nodes.map((noeud) => noeud.target.join(" ")).join(", ")}`);
}
