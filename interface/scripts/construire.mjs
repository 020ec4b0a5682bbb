// Builds the interface into dist/: the bundle (TypeScript, styles, icon font, the engine's module and
// its .wasm), the page, the display fonts with their licences, the icon and the licence notices of
// everything the bundle contains. Usage: node scripts/construire.mjs [--moteur DOSSIER]
import { createHash } from "node:crypto";
import { cpSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";
import { ecrireAvisDeLicences } from "./licences.mjs";
import { POLITIQUE_SECURITE, POLICES } from "./configuration.mjs";

const RACINE = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const DIST = join(RACINE, "dist");

function lireArguments(argv) {
  const options = { moteur: process.env.GRIVON_MOTEUR_WEB ?? join(RACINE, "..", "build", "wasm", "web") };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--help" || argv[i] === "-h") {
      console.log("Utilisation : node scripts/construire.mjs [--moteur DOSSIER]\n\n" +
        "Construit l’interface dans dist/. DOSSIER contient grivon-moteur.mjs et grivon-moteur.wasm\n" +
        "(par défaut build/wasm/web, ou la variable GRIVON_MOTEUR_WEB).");
      process.exit(0);
    } else if (argv[i] === "--moteur" && argv[i + 1]) {
      options.moteur = resolve(argv[++i]);
    } else {
      console.error(`Argument inconnu : ${argv[i]}`);
      process.exit(2);
    }
  }
  return options;
}

const options = lireArguments(process.argv.slice(2));
for (const fichier of ["grivon-moteur.mjs", "grivon-moteur.wasm"]) {
  if (!existsSync(join(options.moteur, fichier))) {
    console.error(`Le moteur WebAssembly manque (${fichier} dans ${options.moteur}) : construisez d’abord build/wasm.`);
    process.exit(1);
  }
}

rmSync(DIST, { recursive: true, force: true });
mkdirSync(DIST, { recursive: true });

const communes = {
  absWorkingDir: RACINE,
  bundle: true,
  format: "esm",
  outdir: DIST,
  entryNames: "[name]-[hash]",
  chunkNames: "chunk-[hash]",
  assetNames: "assets/[name]-[hash]",
  minify: true,
  target: ["es2022", "chrome110", "safari16"],
  legalComments: "none",
  metafile: true,
  logLevel: "warning",
  external: ["/assets/*"],
  alias: { "grivon-moteur": options.moteur },
  loader: { ".wasm": "file", ".woff2": "file", ".woff": "file", ".ttf": "file", ".eot": "file", ".svg": "file" },
};

// The analysis worker first: the page is told its file name (a file of its own origin, as the security
// policy wants), then the page itself.
const travailleur = await esbuild.build({ ...communes, entryPoints: { travailleur: "src/moteur/travailleur.ts" } });
const fichierTravailleur = Object.entries(travailleur.metafile.outputs).find(
  ([, sortie]) => sortie.entryPoint === "src/moteur/travailleur.ts",
)?.[0];
if (!fichierTravailleur) throw new Error("esbuild n’a pas produit le travailleur d’analyse.");
const resultat = await esbuild.build({
  ...communes,
  entryPoints: { main: "src/main.ts" },
  splitting: true,
  define: { ADRESSE_TRAVAILLEUR: JSON.stringify(fichierTravailleur.replace(/^dist\//, "")) },
});
for (const [nom, sortie] of Object.entries(travailleur.metafile.outputs)) resultat.metafile.outputs[nom] ??= sortie;
Object.assign(resultat.metafile.inputs, travailleur.metafile.inputs);

const sorties = Object.entries(resultat.metafile.outputs);
const script = sorties.find(([, sortie]) => sortie.entryPoint === "src/main.ts")?.[0];
const feuille = sorties.find(([nom]) => nom.endsWith(".css") && nom.includes("main-"))?.[0];
if (!script || !feuille) throw new Error("esbuild n’a pas produit le script ou la feuille de style principale.");
// Addresses from the origin's root: the page answers every route of the interface, at any depth, and has
// no <base> element (its security policy forbids one).
const relatif = (chemin) => chemin.replace(/^dist\//, "/");

// The page: inline critical styles, the main style sheet, module scripts (no inline script: the security
// policy forbids them, event handler attributes included).
const critiques = readFileSync(join(RACINE, "src/styles/critiques.css"), "utf8").replace(/\/\*[\s\S]*?\*\/\s*/g, "").trim();
const page = readFileSync(join(RACINE, "src/index.html"), "utf8")
  .replace("@POLITIQUE@", POLITIQUE_SECURITE)
  .replace("@STYLES_CRITIQUES@", critiques)
  .replaceAll("@FEUILLE@", relatif(feuille))
  .replace("@SCRIPTS@", `<script type="module" src="${relatif(script)}"></script>`);
writeFileSync(join(DIST, "index.html"), page);

// The icon, then the display fonts, each with its licence, under /assets/fonts/.
cpSync(join(RACINE, "public"), DIST, { recursive: true });
for (const police of POLICES) {
  const dossier = join(DIST, "assets", "fonts", police.dossier);
  mkdirSync(dossier, { recursive: true });
  const paquet = join(RACINE, "node_modules", "@fontsource", police.paquet);
  cpSync(join(paquet, "files", police.fichier), join(dossier, police.fichier));
  cpSync(join(paquet, "LICENSE"), join(dossier, "LICENSE.txt"));
}

ecrireAvisDeLicences(RACINE, resultat.metafile, join(DIST, "3rdpartylicenses.txt"));

// The menu "Exemples": the shipped examples, tutorials and games, by title (read in each scenario).
const MODELES = join(RACINE, "..", "ressources", "modeles");
const GENRES = [
  { prefixe: "ex_", genre: "Exemples" },
  { prefixe: "tuto_", genre: "Tutoriels" },
  { prefixe: "jeu_", genre: "Jeux" },
];
const exemples = readdirSync(MODELES)
  .filter((nom) => nom.endsWith(".gvn"))
  .sort()
  .flatMap((fichier) => {
    const genre = GENRES.find((g) => fichier.startsWith(g.prefixe))?.genre;
    if (!genre) return [];
    const titre = readFileSync(join(MODELES, fichier), "utf8").match(/titre du jeu est "([^"]+)"/i)?.[1] ?? fichier.replace(/\.gvn$/, "");
    return [{ fichier, titre, genre }];
  });
writeFileSync(join(DIST, "assets", "exemples.json"), `${JSON.stringify(exemples)}\n`);

const empreinte = createHash("sha256").update(page).digest("hex").slice(0, 12);
writeFileSync(join(DIST, ".construit"), `${empreinte}\n`);
const taille = sorties.reduce((total, [, sortie]) => total + sortie.bytes, 0);
console.log(`Interface construite dans dist/ (${Math.round(taille / 1024)} Kio de scripts, styles et ressources).`);
