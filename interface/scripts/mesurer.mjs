// The speed of the web workshop, measured in Debian's Chromium (headless, driven by playwright-core)
// against `grivon servir`: the editor's readiness after a first and a later visit, a compilation of the
// template and of the largest shipped game, a turn of the player, and the bytes of a first visit.
// The page times itself in its performance timeline (User Timing): this script only reads the marks
// and measures it records, so the figures are those the developer tools show.
// Usage: node scripts/mesurer.mjs [--help] (npm run mesurer -- --help).
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { CHROMIUM, DRAPEAUX_CHROMIUM } from "./chromium.mjs";

const RACINE_DEPOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const MODELES = join(RACINE_DEPOT, "ressources/modeles");
const GRIVON = process.env.GRIVON ?? join(RACINE_DEPOT, "build/natif/grivon");
// Longest wait for one step of the page (a load, a compilation, a turn) before giving up.
const DELAI_ETAPE_MS = 60_000;
// The network is idle after this long without a request in flight.
const CALME_RESEAU_MS = 500;

const CIBLES = {
  editeurPret: 1000, // ms, first visit
  compilationModele: 60, // ms, template + base library, following compilations
  tour: 2, // ms
  octetsPremiereVisite: 1_500_000, // bytes
  dispositionCarte: 100, // ms, 200 places
  frappe: 50, // ms per key, 95th percentile, while a 5,000-line scenario is analysed
  marquesEnDirect: 1000, // ms from the pause to the live marks, 5,000 lines
};

// About 5,000 lines: 2,500 places, each north of the one before, with a blank line between them.
function scenarioCinqMilleLignes() {
  const lignes = ['Le titre du jeu est "Cinq mille lignes".', ""];
  for (let i = 1; i <= 2500; i++) {
    lignes.push(i === 1 ? "La salle 1 est un lieu." : `La salle ${i} est un lieu au nord de la salle ${i - 1}.`, "");
  }
  return lignes.join("\n");
}

// Typing while a 5,000-line scenario is analysed (started with "Analyser", then the live analysis of each
// pause): the time from each key to the next frame the page can paint, and from the last key's pause to
// the live marks.
async function mesurerFrappe(page) {
  await page.getByRole("button", { name: "Scénario", exact: true }).click();
  await page.evaluate((texte) => {
    const editeur = document.querySelector("#editeurAce").env.editor;
    editeur.setValue(texte, 1);
    window.__latences = [];
    document.addEventListener(
      "keydown",
      () => {
        const debut = performance.now();
        requestAnimationFrame(() => setTimeout(() => window.__latences.push(performance.now() - debut), 0));
      },
      { capture: true },
    );
  }, scenarioCinqMilleLignes());
  await page.locator("#editeurAce .ace_content").click();
  await page.keyboard.press("Control+End");
  const marques = () => page.evaluate(() => performance.getEntriesByName("grivon:analyse-en-direct").length);
  const avant = await marques();
  // "Analyser" with the keyboard, then keys while it runs.
  await page.keyboard.press("Control+Enter");
  await page.getByRole("button", { name: "Scénario", exact: true }).click();
  await page.locator("#editeurAce .ace_content").click();
  await page.keyboard.press("Control+End");
  await page.keyboard.type("La salle finale est un lieu au nord de la salle 2500.", { delay: 20 });
  const finFrappe = await page.evaluate(() => performance.now());
  await page.waitForFunction((n) => performance.getEntriesByName("grivon:analyse-en-direct").length > n, avant, {
    timeout: DELAI_ETAPE_MS,
    polling: 10,
  });
  const marque = await page.evaluate(() => performance.getEntriesByName("grivon:analyse-en-direct").at(-1).startTime);
  const latences = await page.evaluate(() => window.__latences);
  return { latences, marques: [marque - finFrappe] };
}

// 200 places in rows of 15, each east of the one before it, each row south of the row above, with a
// door every seventh place: the map of the preview lays them out.
function scenarioDeuxCentsLieux() {
  const lignes = [];
  for (let i = 0; i < 200; i++) {
    if (i === 0) lignes.push(`La salle ${i} est un lieu.`);
    else if (i % 15 === 0) lignes.push(`La salle ${i} est un lieu au sud de la salle ${i - 15}.`);
    else lignes.push(`La salle ${i} est un lieu à l’est de la salle ${i - 1}.`);
    if (i % 7 === 3) lignes.push(`La porte ${i} est une porte à l’est de la salle ${i}.`);
  }
  return lignes.join("\n") + "\n";
}

// The template's objects, in an order that keeps the game going: the apple comes and goes.
const COMMANDES_MODELE = [
  "regarder",
  "examiner la pomme",
  "inventaire",
  "prendre la pomme",
  "inventaire",
  "examiner la table basse",
  "poser la pomme",
  "lire le magazine",
  "examiner le magazine",
  "prendre le magazine",
  "poser le magazine",
  "examiner la revue",
];
const COMMANDES_NEUTRES = ["regarder", "inventaire"];

const AIDE = `Utilisation : node scripts/mesurer.mjs [options]   (npm run mesurer -- [options])

Mesure l’atelier web dans Chromium sans fenêtre (${CHROMIUM}, ou la variable CHROMIUM), servi
par « grivon servir --port 0 » (${relatif(GRIVON)}, ou la variable GRIVON) :
  1. le chargement de la page jusqu’à l’éditeur prêt (marque grivon:editeur-pret), avec un profil
     neuf à chaque fois (cache vide), puis avec le cache chaud (même profil, nouvel onglet) ;
  2. l’analyse du modèle (scénario d’une page neuve) avec la bibliothèque de base, bouton
     « Analyser » : la première, qui charge aussi le moteur, est donnée à part ;
  3. l’analyse du plus grand jeu livré (ressources/modeles/jeu_*.gvn, le plus gros fichier) ;
  4. un tour de jeu (mesure grivon:tour), dans le jeu du modèle puis dans le plus grand jeu ;
  5. la disposition de la carte des lieux de l’aperçu (mesure grivon:carte-disposition) pour
     un scénario de 200 lieux ;
  6. les octets reçus pour une première visite (corps encodés et en-têtes de chaque réponse,
     jusqu’à l’éditeur prêt et le réseau au repos), et les cinq plus grosses réponses.
Chaque chiffre est la médiane (avec le minimum et le maximum) des répétitions, en ms.

  --adresse URL        mesure un serveur déjà lancé au lieu de lancer grivon servir
  --chargements N      chargements de page par sorte de cache (défaut : 5)
  --compilations N     analyses mesurées par scénario (défaut : 15)
  --tours N            tours joués par jeu (défaut : 50)
  --json               écrit les résultats en JSON sur la sortie standard (la progression
                       passe alors sur la sortie d’erreur)
  --help               affiche cette aide

Cibles : éditeur prêt (première visite) < 1 s, analyse du modèle et de la bibliothèque < 60 ms,
un tour < 2 ms, première visite < 1,5 Mo reçus. La charge de la machine est affichée avant et
après : des chiffres pris sous charge sont bruités.

Code de sortie : 0 si toutes les cibles sont atteintes, 1 si une cible est manquée ou si un
scénario ne s’analyse pas sans erreur, 2 si l’appel est incorrect ou si le serveur ou le
navigateur ne peut pas être lancé.`;

class ErreurAppel extends Error {}
class ErreurLancement extends Error {}

function relatif(chemin) {
  return chemin.startsWith(`${RACINE_DEPOT}/`) ? chemin.slice(RACINE_DEPOT.length + 1) : chemin;
}

function lireArguments(argv) {
  const options = { adresse: null, chargements: 5, compilations: 15, tours: 50, json: false, aide: false };
  const entier = (nom, valeur) => {
    if (valeur === undefined || !/^[1-9][0-9]*$/.test(valeur)) {
      throw new ErreurAppel(`${nom} attend un entier positif.`);
    }
    return Number(valeur);
  };
  for (let i = 0; i < argv.length; i++) {
    const argument = argv[i];
    switch (argument) {
      case "-h":
      case "--help":
        options.aide = true;
        break;
      case "--json":
        options.json = true;
        break;
      case "--chargements":
      case "--compilations":
      case "--tours":
        options[argument.slice(2)] = entier(argument, argv[++i]);
        break;
      case "--adresse": {
        const valeur = argv[++i];
        let url;
        try {
          url = new URL(valeur ?? "");
        } catch {
          throw new ErreurAppel("--adresse attend une adresse http://… complète.");
        }
        if (url.protocol !== "http:" && url.protocol !== "https:") {
          throw new ErreurAppel("--adresse attend une adresse http:// ou https://.");
        }
        options.adresse = url.href;
        break;
      }
      default:
        throw new ErreurAppel(`Option inconnue : ${argument}`);
    }
  }
  return options;
}

// --- Figures ---

function mediane(valeurs) {
  const tries = [...valeurs].sort((a, b) => a - b);
  const milieu = Math.floor(tries.length / 2);
  return tries.length % 2 ? tries[milieu] : (tries[milieu - 1] + tries[milieu]) / 2;
}

// Page clocks give tenths of a millisecond: three decimals keep everything and drop the float noise.
const arrondir = (valeur) => Math.round(valeur * 1000) / 1000;

function resume(mesurees) {
  if (mesurees.length === 0) return null;
  const valeurs = mesurees.map(arrondir);
  const [min, max] = [Math.min(...valeurs), Math.max(...valeurs)];
  return { mediane: mediane(valeurs), min, max, n: valeurs.length, valeurs };
}

const nombreFr = (valeur, decimales) =>
  valeur.toLocaleString("fr-FR", { minimumFractionDigits: decimales, maximumFractionDigits: decimales });

function millisecondes(valeur) {
  const decimales = valeur < 1 ? 3 : valeur < 10 ? 2 : valeur < 1000 ? 1 : 0;
  return `${nombreFr(valeur, decimales)} ms`;
}

function octets(valeur) {
  if (valeur >= 1e6) return `${nombreFr(valeur / 1e6, 2)} Mo`;
  if (valeur >= 1e3) return `${nombreFr(valeur / 1e3, 1)} ko`;
  return `${valeur} o`;
}

const formater = (valeur, unite) => (unite === "o" ? octets(valeur) : millisecondes(valeur));

const charge = () => loadavg().map((valeur) => valeur.toFixed(2)).join(", ");

// --- The server ---

async function demarrerGrivon() {
  let processus;
  try {
    statSync(GRIVON);
  } catch {
    throw new ErreurLancement(`${relatif(GRIVON)} n’existe pas : construisez grivon (build/natif) ou donnez GRIVON.`);
  }
  processus = spawn(GRIVON, ["servir", "--port", "0"], { stdio: ["ignore", "pipe", "pipe"] });
  let lu = "";
  let erreurs = "";
  processus.stderr.on("data", (morceau) => (erreurs += morceau));
  const adresse = await new Promise((resoudre, rejeter) => {
    const minuterie = setTimeout(() => {
      rejeter(new ErreurLancement(`grivon servir n’a pas donné d’adresse en 20 s.\n${lu}${erreurs}`));
    }, 20_000);
    processus.stdout.on("data", (morceau) => {
      lu += morceau;
      const trouve = lu.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (trouve) {
        clearTimeout(minuterie);
        resoudre(trouve[0]);
      }
    });
    processus.on("error", (erreur) => {
      clearTimeout(minuterie);
      rejeter(new ErreurLancement(`grivon servir ne peut pas être lancé : ${erreur.message}`));
    });
    processus.on("exit", (code) => {
      clearTimeout(minuterie);
      rejeter(new ErreurLancement(`grivon servir s’est arrêté (code ${code}) :\n${lu}${erreurs}`));
    });
  }).catch((erreur) => {
    if (processus.exitCode === null) processus.kill("SIGKILL");
    throw erreur;
  });
  processus.removeAllListeners("exit");
  processus.stdout.resume();
  return {
    adresse,
    arreter: () =>
      new Promise((resoudre) => {
        if (processus.exitCode !== null || processus.signalCode !== null) return resoudre();
        const forcer = setTimeout(() => processus.kill("SIGKILL"), 5000);
        processus.on("exit", () => {
          clearTimeout(forcer);
          resoudre();
        });
        processus.kill("SIGINT");
      }),
  };
}

// --- The browser ---

// Every open browser, closed on the way out even after an interruption, and every profile folder.
const navigateursOuverts = new Set();
const profils = new Set();

function effacerProfils() {
  for (const profil of profils) rmSync(profil, { recursive: true, force: true });
  profils.clear();
}

async function ouvrirNavigateur() {
  const profil = mkdtempSync(join(tmpdir(), "grivon-mesure-"));
  profils.add(profil);
  let contexte;
  try {
    contexte = await chromium.launchPersistentContext(profil, {
      executablePath: CHROMIUM,
      headless: true,
      viewport: { width: 1280, height: 900 },
      args: DRAPEAUX_CHROMIUM,
      // An interruption is handled below, which closes the browsers and stops the server in order.
      handleSIGINT: false,
      handleSIGTERM: false,
    });
  } catch (erreur) {
    rmSync(profil, { recursive: true, force: true });
    profils.delete(profil);
    throw new ErreurLancement(`Chromium (${CHROMIUM}) ne peut pas être lancé : ${erreur.message}`);
  }
  const navigateur = {
    contexte,
    fermer: async () => {
      navigateursOuverts.delete(navigateur);
      await contexte.close().catch(() => {});
      rmSync(profil, { recursive: true, force: true });
      profils.delete(profil);
    },
  };
  navigateursOuverts.add(navigateur);
  return navigateur;
}

// What went wrong in the pages, across the whole run: printed at the end.
const problemes = [];

function surveiller(page, etape) {
  const noter = (texte) => {
    if (problemes.length < 200) problemes.push(`${etape} — ${texte}`);
  };
  page.on("console", (message) => {
    const sorte = message.type();
    if (sorte === "error" || sorte === "warning") noter(`console (${sorte}) : ${message.text()}`);
  });
  page.on("pageerror", (erreur) => noter(`exception : ${erreur.message}`));
  page.on("requestfailed", (requete) => {
    noter(`requête échouée : ${requete.url()} ${requete.failure()?.errorText ?? ""}`);
  });
  page.on("response", (reponse) => {
    if (reponse.status() >= 400) noter(`réponse ${reponse.status()} : ${reponse.url()}`);
  });
}

// The responses of a page as the network layer sees them (Chrome DevTools Protocol): bytes received on the
// wire for each response, headers and encoded body together (encodedDataLength of loadingFinished).
async function suivreReseau(contexte, page) {
  const session = await contexte.newCDPSession(page);
  await session.send("Network.enable");
  const requetes = new Map();
  const enVol = new Set();
  let derniereActivite = Date.now();
  const activite = () => (derniereActivite = Date.now());
  const { product: produit } = await session.send("Browser.getVersion");
  session.on("Network.requestWillBeSent", (evenement) => {
    const url = evenement.request.url;
    if (!/^https?:/.test(url)) return;
    requetes.set(evenement.requestId, { url, statut: null, encodage: "", type: evenement.type ?? "", octets: null });
    activite();
    // A worker's main script is announced here under the worker's own id (no dot in it), but finishes in
    // the worker's target, which this session does not see: its bytes are those of the same request
    // made again here, compressed as the server sends it.
    if (!evenement.requestId.includes(".")) {
      const requete = requetes.get(evenement.requestId);
      requete.type = "Worker";
      void fetch(url, { headers: { "accept-encoding": "zstd" } })
        .then(async (reponse) => {
          requete.statut = reponse.status;
          requete.encodage = reponse.headers.get("content-encoding") ?? "";
          requete.octets = (await reponse.arrayBuffer()).byteLength;
        })
        .catch(() => (requete.octets = 0));
      return;
    }
    enVol.add(evenement.requestId);
  });
  session.on("Network.responseReceived", (evenement) => {
    const requete = requetes.get(evenement.requestId);
    if (!requete) return;
    const entetes = Object.fromEntries(
      Object.entries(evenement.response.headers ?? {}).map(([nom, valeur]) => [nom.toLowerCase(), valeur]),
    );
    requete.statut = evenement.response.status;
    requete.encodage = entetes["content-encoding"] ?? "";
    requete.type = evenement.type ?? requete.type;
    requete.depuisCache = Boolean(evenement.response.fromDiskCache || evenement.response.fromMemoryCache);
    activite();
  });
  const fin = (evenement, echec) => {
    const requete = requetes.get(evenement.requestId);
    if (!requete) return;
    requete.octets = echec ? 0 : evenement.encodedDataLength;
    if (echec) requete.echec = evenement.errorText;
    enVol.delete(evenement.requestId);
    activite();
  };
  session.on("Network.loadingFinished", (evenement) => fin(evenement, false));
  session.on("Network.loadingFailed", (evenement) => fin(evenement, true));
  return {
    version: produit.replace(/^[^/]*\//, ""),
    // Waits until no request has been in flight for CALME_RESEAU_MS.
    attendreRepos: async () => {
      const limite = Date.now() + DELAI_ETAPE_MS;
      while (enVol.size > 0 || Date.now() - derniereActivite < CALME_RESEAU_MS) {
        if (Date.now() > limite) throw new Error("le réseau ne s’est pas calmé.");
        await new Promise((resoudre) => setTimeout(resoudre, 50));
      }
    },
    // The finished responses, and forgets them: the next call gives those that came since.
    relever: () => {
      const finies = [...requetes.entries()].filter(([, requete]) => requete.octets !== null);
      for (const [id] of finies) requetes.delete(id);
      return finies.map(([, requete]) => requete);
    },
  };
}

const totalOctets = (reponses) => reponses.reduce((total, reponse) => total + reponse.octets, 0);

// --- The page ---

async function ouvrirAtelier(page, adresse) {
  await page.goto(adresse, { waitUntil: "commit", timeout: DELAI_ETAPE_MS });
  await page.waitForFunction(() => performance.getEntriesByName("grivon:editeur-pret").length > 0, null, {
    timeout: DELAI_ETAPE_MS,
    polling: 10,
  });
  return page.evaluate(() => {
    const navigation = performance.getEntriesByType("navigation")[0];
    const peinture = performance.getEntriesByName("first-contentful-paint")[0];
    return {
      editeurPret: performance.getEntriesByName("grivon:editeur-pret")[0].startTime,
      premierAffichage: peinture?.startTime ?? null,
      documentCharge: navigation?.domContentLoadedEventEnd ?? null,
      isolee: self.crossOriginIsolated,
    };
  });
}

const nombreEntrees = (page, nom) => page.evaluate((n) => performance.getEntriesByName(n).length, nom);

// One compilation through the button "Analyser", which only the scenario's tab shows. Returns the engine's
// time (measure grivon:compilation), the time from the click to the end of that measure (the library's
// reading included, and whatever is left of the engine's loading, which the page starts when it opens),
// and the number of error messages the page lists.
async function analyser(page) {
  const avant = await nombreEntrees(page, "grivon:compilation");
  const bouton = page.getByRole("button", { name: "Analyser", exact: true });
  if (!(await bouton.isVisible())) await page.getByRole("button", { name: "Scénario", exact: true }).click();
  await page.evaluate(() => {
    window.__instantClic = null;
    document.addEventListener("click", () => (window.__instantClic = performance.now()), { capture: true, once: true });
  });
  await bouton.click();
  await page.waitForFunction(
    (n) =>
      performance.getEntriesByName("grivon:compilation").length > n &&
      [...document.querySelectorAll("h2")].some((titre) => titre.textContent.includes("Résultat de l’analyse")),
    avant,
    { timeout: DELAI_ETAPE_MS, polling: 10 },
  );
  return page.evaluate(() => {
    const mesure = performance.getEntriesByName("grivon:compilation").at(-1);
    const erreurs = document.querySelector(".liste-erreurs");
    return {
      moteur: mesure.duration,
      depuisClic: mesure.startTime + mesure.duration - window.__instantClic,
      erreurs: erreurs ? erreurs.textContent.split("\n").filter((ligne) => ligne.trim() !== "").length : 0,
      premiereErreur: erreurs ? erreurs.textContent.trim().split("\n")[0] : null,
    };
  });
}

// One turn: the command typed in the player's line and validated with the Enter key.
async function jouer(page, commande) {
  const avant = await nombreEntrees(page, "grivon:tour");
  const ligne = page.locator("#txtCommande");
  await ligne.fill(commande);
  await ligne.press("Enter");
  await page.waitForFunction((n) => performance.getEntriesByName("grivon:tour").length > n, avant, {
    timeout: DELAI_ETAPE_MS,
    polling: 10,
  });
  return page.evaluate(() => performance.getEntriesByName("grivon:tour").at(-1).duration);
}

async function jouerTours(page, commandes, nombre) {
  await page.locator("#txtCommande").waitFor({ state: "visible", timeout: DELAI_ETAPE_MS });
  const debutTranscription = (await page.locator("#taResultat").innerText()).length;
  const joues = [{ commande: "aide", duree: arrondir(await jouer(page, "aide")) }];
  const aide = (await page.locator("#taResultat").innerText()).slice(debutTranscription).trim();
  for (let i = 0; joues.length < nombre; i++) {
    const commande = commandes[i % commandes.length];
    joues.push({ commande, duree: arrondir(await jouer(page, commande)) });
  }
  const lent = joues.reduce((pire, joue) => (joue.duree > pire.duree ? joue : pire));
  return { durees: joues.map((joue) => joue.duree), joues, lent, aide };
}

function plusGrandJeu() {
  const jeux = readdirSync(MODELES)
    .filter((nom) => /^jeu_.*\.gvn$/.test(nom))
    .map((nom) => ({ nom, taille: statSync(join(MODELES, nom)).size }))
    .sort((a, b) => b.taille - a.taille);
  if (jeux.length === 0) throw new ErreurLancement(`aucun jeu_*.gvn dans ${relatif(MODELES)}.`);
  const { nom, taille } = jeux[0];
  const texte = readFileSync(join(MODELES, nom), "utf8");
  // Its walkthrough, when there is one, gives commands the game understands; the last one usually ends it.
  let solution = [];
  try {
    solution = readFileSync(join(MODELES, nom.replace(/\.gvn$/, ".sol")), "utf8")
      .split("\n")
      .map((ligne) => ligne.trim())
      .filter((ligne) => ligne !== "" && !ligne.startsWith("--"))
      .slice(0, -1);
  } catch {
    // no walkthrough: neutral commands only
  }
  return { nom, taille, texte, commandes: [...solution, ...COMMANDES_NEUTRES] };
}

// --- The run ---

async function mesurer(options, adresse, journal) {
  const resultats = { premiereVisite: [], visiteSuivante: [], octetsPremiereVisite: [], octetsVisiteSuivante: [] };
  let reponsesPremiereVisite = null;
  let informations = {};

  journal(`Chargements avec un profil neuf (${options.chargements})`);
  for (let i = 0; i < options.chargements; i++) {
    const navigateur = await ouvrirNavigateur();
    try {
      const page = navigateur.contexte.pages()[0] ?? (await navigateur.contexte.newPage());
      surveiller(page, "première visite");
      const reseau = await suivreReseau(navigateur.contexte, page);
      const temps = await ouvrirAtelier(page, adresse);
      await reseau.attendreRepos();
      const reponses = reseau.relever();
      resultats.premiereVisite.push(temps.editeurPret);
      resultats.octetsPremiereVisite.push(totalOctets(reponses));
      if (i === 0) {
        reponsesPremiereVisite = reponses;
        informations = {
          version: reseau.version,
          premierAffichage: temps.premierAffichage === null ? null : arrondir(temps.premierAffichage),
          documentCharge: temps.documentCharge === null ? null : arrondir(temps.documentCharge),
          isolee: temps.isolee,
        };
      }
    } finally {
      await navigateur.fermer();
    }
  }

  journal(`Chargements avec le cache chaud (${options.chargements}, après un premier chargement)`);
  {
    const navigateur = await ouvrirNavigateur();
    try {
      const premiere = navigateur.contexte.pages()[0] ?? (await navigateur.contexte.newPage());
      surveiller(premiere, "visite suivante");
      const reseauPremiere = await suivreReseau(navigateur.contexte, premiere);
      await ouvrirAtelier(premiere, adresse);
      await reseauPremiere.attendreRepos();
      await premiere.close();
      for (let i = 0; i < options.chargements; i++) {
        const page = await navigateur.contexte.newPage();
        surveiller(page, "visite suivante");
        const reseau = await suivreReseau(navigateur.contexte, page);
        const temps = await ouvrirAtelier(page, adresse);
        await reseau.attendreRepos();
        resultats.visiteSuivante.push(temps.editeurPret);
        resultats.octetsVisiteSuivante.push(totalOctets(reseau.relever()));
        await page.close();
      }
    } finally {
      await navigateur.fermer();
    }
  }

  const jeu = plusGrandJeu();
  const analyses = {};
  const tours = {};
  const carte = [];
  let frappe;
  let reponsesPremiereAnalyse = null;
  journal(`Analyses du modèle (${options.compilations} après la première) et tours de jeu (${options.tours})`);
  {
    const navigateur = await ouvrirNavigateur();
    try {
      const page = navigateur.contexte.pages()[0] ?? (await navigateur.contexte.newPage());
      surveiller(page, "analyses et tours");
      const reseau = await suivreReseau(navigateur.contexte, page);
      await ouvrirAtelier(page, adresse);
      await reseau.attendreRepos();
      reseau.relever();

      const serie = async (cle) => {
        const premiere = await analyser(page);
        if (cle === "modele") {
          await reseau.attendreRepos();
          reponsesPremiereAnalyse = reseau.relever();
        }
        const suivantes = [];
        for (let i = 0; i < options.compilations; i++) suivantes.push(await analyser(page));
        analyses[cle] = { premiere, suivantes };
        return [premiere, ...suivantes].find((analyse) => analyse.erreurs > 0) ?? null;
      };

      const erreurModele = await serie("modele");
      if (erreurModele) {
        analyses.modele.erreur = erreurModele.premiereErreur;
      } else {
        tours.modele = await jouerTours(page, COMMANDES_MODELE, options.tours);
      }

      journal(`Analyses de ${jeu.nom} (${octets(jeu.taille)}) et tours de jeu (${options.tours})`);
      await page.getByRole("button", { name: "Scénario", exact: true }).click();
      await page.evaluate((texte) => document.querySelector("#editeurAce").env.editor.setValue(texte, -1), jeu.texte);
      const erreurJeu = await serie("jeu");
      if (erreurJeu) {
        analyses.jeu.erreur = erreurJeu.premiereErreur;
      } else {
        tours.jeu = await jouerTours(page, jeu.commandes, options.tours);
      }

      journal("Frappe pendant l’analyse de 5 000 lignes");
      frappe = await mesurerFrappe(page);

      journal("Carte de l’aperçu pour 200 lieux");
      await page.getByRole("button", { name: "Scénario", exact: true }).click();
      await page.evaluate((texte) => document.querySelector("#editeurAce").env.editor.setValue(texte, -1), scenarioDeuxCentsLieux());
      await analyser(page);
      await page.getByRole("button", { name: "Aperçu", exact: true }).first().click();
      await page.waitForFunction(() => performance.getEntriesByName("grivon:carte-disposition").length > 0);
      carte.push(await page.evaluate(() => performance.getEntriesByName("grivon:carte-disposition").at(-1).duration));
    } finally {
      await navigateur.fermer();
    }
  }

  return { resultats, reponsesPremiereVisite, informations, jeu, analyses, tours, carte, frappe, reponsesPremiereAnalyse };
}

// The table's lines, in order: key, label, unit, summary, target (or null).
function lignesTableau(mesures) {
  const { resultats, jeu, analyses, tours, carte, frappe, reponsesPremiereAnalyse } = mesures;
  const lignes = [];
  const ajouter = (cle, libelle, unite, valeurs, cible = null) => {
    const stats = resume(valeurs);
    if (!stats) return;
    lignes.push({ cle, libelle, unite, ...stats, cible, atteinte: cible === null ? null : stats.mediane < cible });
  };
  ajouter(
    "editeurPretPremiereVisite", "éditeur prêt, première visite", "ms", resultats.premiereVisite, CIBLES.editeurPret,
  );
  ajouter("editeurPretVisiteSuivante", "éditeur prêt, cache chaud", "ms", resultats.visiteSuivante);
  for (const [cle, libelle, cible] of [
    ["modele", "analyse modèle + bibl.", CIBLES.compilationModele],
    ["jeu", `analyse ${jeu.nom} + bibl.`, null],
  ]) {
    const serie = analyses[cle];
    if (!serie) continue;
    ajouter(`analyse-${cle}-premiere`, `${libelle}, 1re`, "ms", [serie.premiere.moteur]);
    if (cle === "modele") {
      ajouter("analyse-modele-premiere-clic", `${libelle}, 1re, du clic`, "ms", [serie.premiere.depuisClic]);
    }
    ajouter(`analyse-${cle}`, `${libelle}, suivantes`, "ms", serie.suivantes.map((analyse) => analyse.moteur), cible);
    if (cle === "modele") {
      const depuisClic = serie.suivantes.map((analyse) => analyse.depuisClic);
      ajouter("analyse-modele-clic", `${libelle}, du clic`, "ms", depuisClic);
    }
  }
  if (tours.modele) ajouter("tour-modele", "un tour (jeu du modèle)", "ms", tours.modele.durees, CIBLES.tour);
  if (tours.jeu) ajouter("tour-jeu", `un tour (${jeu.nom})`, "ms", tours.jeu.durees, CIBLES.tour);
  ajouter("carte-200-lieux", "carte de l’aperçu, 200 lieux", "ms", carte ?? [], CIBLES.dispositionCarte);
  if (frappe) {
    // The target holds for the 95th percentile: the line's own figure is that percentile.
    const tries = [...frappe.latences].sort((a, b) => a - b);
    const p95 = tries[Math.min(tries.length - 1, Math.floor(tries.length * 0.95))] ?? 0;
    ajouter("frappe-5000-lignes", "une touche pendant l’analyse, 5 000 lignes (95e centile)", "ms", [p95], CIBLES.frappe);
    ajouter("marques-5000-lignes", "marques en direct après la pause, 5 000 lignes", "ms", frappe.marques, CIBLES.marquesEnDirect);
  }
  ajouter(
    "octetsPremiereVisite", "octets reçus, première visite", "o", resultats.octetsPremiereVisite,
    CIBLES.octetsPremiereVisite,
  );
  ajouter("octetsVisiteSuivante", "octets reçus, cache chaud", "o", resultats.octetsVisiteSuivante);
  if (reponsesPremiereAnalyse) {
    ajouter("octetsPremiereAnalyse", "octets reçus, 1re analyse", "o", [totalOctets(reponsesPremiereAnalyse)]);
  }
  return lignes;
}

function chemin(url) {
  try {
    const { pathname, search } = new URL(url);
    return pathname + search;
  } catch {
    return url;
  }
}

function afficherTableau(mesures, lignes, contexte) {
  const sortie = [];
  const largeur = Math.max(...lignes.map((ligne) => ligne.libelle.length), 20) + 2;
  const colonnes = (...valeurs) =>
    valeurs[0].padEnd(largeur) + valeurs.slice(1, 4).map((valeur) => valeur.padStart(11)).join("") +
    valeurs[4].padStart(5) + valeurs[5].padStart(11) + `  ${valeurs[6]}`;
  sortie.push("");
  sortie.push(`Grivon — mesures de l’atelier web (Chromium ${contexte.version ?? "?"}, ${contexte.serveur})`);
  sortie.push("");
  sortie.push(colonnes("mesure (médiane)", "médiane", "min", "max", "n", "cible", "verdict"));
  for (const ligne of lignes) {
    sortie.push(
      colonnes(
        ligne.libelle,
        formater(ligne.mediane, ligne.unite),
        ligne.n > 1 ? formater(ligne.min, ligne.unite) : "",
        ligne.n > 1 ? formater(ligne.max, ligne.unite) : "",
        String(ligne.n),
        ligne.cible === null ? "-" : `< ${formater(ligne.cible, ligne.unite).replace(/,0+ /, " ")}`,
        ligne.atteinte === null ? "-" : ligne.atteinte ? "atteinte" : "MANQUÉE",
      ),
    );
  }
  if (mesures.reponsesPremiereVisite) {
    const reponses = mesures.reponsesPremiereVisite;
    sortie.push("");
    const total = octets(totalOctets(reponses));
    sortie.push(`Première visite : ${reponses.length} réponses, ${total} reçus ; les cinq plus grosses :`);
    for (const reponse of [...reponses].sort((a, b) => b.octets - a.octets).slice(0, 5)) {
      const encodage = (reponse.encodage || "sans compression").padEnd(17);
      sortie.push(`  ${octets(reponse.octets).padStart(10)}  ${encodage} ${chemin(reponse.url)}`);
    }
    const compressees = reponses.filter((reponse) => reponse.encodage !== "").length;
    sortie.push(`  (${compressees} réponses sur ${reponses.length} compressées)`);
  }
  const info = mesures.informations;
  const instant = (valeur) => (valeur === null ? "?" : millisecondes(valeur));
  sortie.push("");
  sortie.push(
    `Première visite (la première des ${mesures.resultats.premiereVisite.length}) : premier affichage ` +
      `${instant(info.premierAffichage)}, document chargé (DOMContentLoaded) ${instant(info.documentCharge)}.`,
  );
  for (const [cle, tour] of Object.entries(mesures.tours)) {
    // The transcript repeats the command after a chevron: the answer starts on the next line.
    const premiereLigne = tour.aide.split("\n").find((ligne) => ligne.trim() !== "" && !ligne.startsWith(">")) ?? "";
    const jeu = cle === "modele" ? "modèle" : mesures.jeu.nom;
    sortie.push(`Aide du jeu (${jeu}) : « ${premiereLigne.slice(0, 90)}… »`);
    sortie.push(`Tour le plus lent (${jeu}) : « ${tour.lent.commande} », ${millisecondes(tour.lent.duree)}.`);
  }
  for (const [cle, serie] of Object.entries(mesures.analyses)) {
    const jeu = cle === "modele" ? "modèle" : mesures.jeu.nom;
    if (serie.erreur) sortie.push(`L’analyse (${jeu}) signale des erreurs : ${serie.erreur}`);
  }
  sortie.push(
    `L’horloge de la page est arrondie (${info.isolee ? "5 µs" : "0,1 ms"} : la page ` +
      `${info.isolee ? "est" : "n’est pas"} isolée de toute autre origine) ; les tours se lisent à cette précision près.`,
  );
  sortie.push("« du clic » : du clic sur « Analyser » à la fin de l’analyse, lecture de la bibliothèque comprise.");
  if (problemes.length > 0) {
    sortie.push("");
    const comptes = new Map();
    for (const probleme of problemes) comptes.set(probleme, (comptes.get(probleme) ?? 0) + 1);
    sortie.push(`Problèmes vus dans la page (${problemes.length}) :`);
    for (const [probleme, compte] of [...comptes].slice(0, 20)) {
      sortie.push(`  ${probleme}${compte > 1 ? ` (×${compte})` : ""}`);
    }
  } else {
    sortie.push("Aucune erreur dans la console ni requête échouée.");
  }
  console.log(sortie.join("\n"));
}

async function principal() {
  let options;
  try {
    options = lireArguments(process.argv.slice(2));
  } catch (erreur) {
    if (!(erreur instanceof ErreurAppel)) throw erreur;
    console.error(`${erreur.message}\nnode scripts/mesurer.mjs --help donne l’aide.`);
    return 2;
  }
  if (options.aide) {
    console.log(AIDE);
    return 0;
  }
  const journal = (texte) => (options.json ? console.error : console.log)(`==> ${texte}`);

  let serveur = null;
  let interrompu = false;
  const fermerTout = async () => {
    for (const navigateur of [...navigateursOuverts]) await navigateur.fermer();
    effacerProfils();
    if (serveur) await serveur.arreter();
    serveur = null;
  };
  for (const signal of ["SIGINT", "SIGTERM"]) {
    process.once(signal, () => {
      interrompu = true;
      console.error("Mesures interrompues.");
      fermerTout().finally(() => process.exit(130));
    });
  }

  const chargeAvant = charge();
  journal(`Charge de la machine avant les mesures : ${chargeAvant}`);
  let mesures;
  let adresse = options.adresse;
  try {
    if (!adresse) {
      serveur = await demarrerGrivon();
      adresse = serveur.adresse;
      journal(`grivon servir : ${adresse}`);
    } else {
      journal(`Serveur déjà lancé : ${adresse}`);
    }
    mesures = await mesurer(options, adresse, journal);
  } catch (erreur) {
    if (interrompu) return 130;
    await fermerTout();
    console.error(
      erreur instanceof ErreurLancement
        ? `Échec : ${erreur.message}`
        : `Échec : la mesure s’est arrêtée en route.\n${erreur.stack ?? erreur}`,
    );
    return 2;
  }
  await fermerTout();
  const chargeApres = charge();
  journal(`Charge de la machine après les mesures : ${chargeApres}`);

  const lignes = lignesTableau(mesures);
  const sansErreur = Object.values(mesures.analyses).every((serie) => !serie.erreur);
  const cibles = lignes.every((ligne) => ligne.atteinte !== false);
  const contexte = {
    version: mesures.informations.version,
    serveur: options.adresse ? adresse : "grivon servir",
  };
  if (options.json) {
    const reponses = mesures.reponsesPremiereVisite ?? [];
    const json = {
      date: new Date().toISOString(),
      adresse,
      serveur: options.adresse ? "adresse donnée" : "grivon servir",
      chromium: mesures.informations.version,
      charge: { avant: chargeAvant, apres: chargeApres },
      repetitions: { chargements: options.chargements, compilations: options.compilations, tours: options.tours },
      jeu: { nom: mesures.jeu.nom, octets: mesures.jeu.taille },
      mesures: lignes,
      premiereVisite: {
        premierAffichage: mesures.informations.premierAffichage,
        documentCharge: mesures.informations.documentCharge,
        octets: totalOctets(reponses),
        reponses: [...reponses]
          .sort((a, b) => b.octets - a.octets)
          .map(({ url, statut, encodage, type, octets: taille }) => ({
            chemin: chemin(url), statut, encodage, type, octets: taille,
          })),
      },
      premiereAnalyse: (mesures.reponsesPremiereAnalyse ?? []).map(({ url, encodage, octets: taille }) => ({
        chemin: chemin(url), encodage, octets: taille,
      })),
      tours: Object.fromEntries(
        Object.entries(mesures.tours).map(([cle, tour]) => [cle, { aide: tour.aide, joues: tour.joues }]),
      ),
      erreursAnalyse: Object.fromEntries(
        Object.entries(mesures.analyses).filter(([, serie]) => serie.erreur).map(([cle, serie]) => [cle, serie.erreur]),
      ),
      problemes: [...new Set(problemes)],
      ciblesAtteintes: cibles,
    };
    console.log(JSON.stringify(json, null, 2));
  } else {
    afficherTableau(mesures, lignes, contexte);
  }
  return cibles && sansErreur ? 0 : 1;
}

process.exitCode = await principal();
