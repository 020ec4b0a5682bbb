// Loads a TypeScript module of the interface under Node, without a browser: esbuild turns it (and what
// it imports) into one ES module in a temporary folder, which is then imported.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { after } from "node:test";
import * as esbuild from "esbuild";

const RACINE = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const dossier = mkdtempSync(join(tmpdir(), "grivon-unitaires-"));
after(() => rmSync(dossier, { recursive: true, force: true }));

let compteur = 0;
export async function importerTs(chemin) {
  const resultat = await esbuild.build({
    absWorkingDir: RACINE,
    entryPoints: [chemin],
    bundle: true,
    format: "esm",
    platform: "node",
    write: false,
    logLevel: "silent",
  });
  const fichier = join(dossier, `module-${compteur++}.mjs`);
  writeFileSync(fichier, resultat.outputFiles[0].text);
  return import(pathToFileURL(fichier).href);
}
