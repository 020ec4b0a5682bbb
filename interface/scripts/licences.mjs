// The licence notices of what the page ships: every npm package that ends up in the bundle (read from
// esbuild's metafile), the display fonts, and what the WebAssembly engine is built from.
import { existsSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { POLICES } from "./configuration.mjs";

// Debian's copyright files of the libraries compiled into the engine (C and C++ runtimes come with
// Emscripten).
const LICENCES_MOTEUR = [
  { nom: "Emscripten (musl, libc++, libc++abi, compiler-rt)", fichier: "/usr/share/doc/emscripten/copyright" },
  { nom: "PCRE2", fichier: "/usr/share/doc/libpcre2-dev/copyright" },
  { nom: "JSON for Modern C++", fichier: "/usr/share/doc/nlohmann-json3-dev/copyright" },
];

function paquetDe(chemin) {
  const morceaux = chemin.split("node_modules/").pop().split("/");
  return morceaux[0].startsWith("@") ? `${morceaux[0]}/${morceaux[1]}` : morceaux[0];
}

function texteDeLicence(dossier) {
  const fichier = readdirSync(dossier).find((nom) => /^(licen[cs]e|copying)(\.(md|txt))?$/i.test(nom));
  return fichier ? readFileSync(join(dossier, fichier), "utf8").trim() : null;
}

export function ecrireAvisDeLicences(racine, metafile, sortie) {
  const paquets = new Set(
    Object.keys(metafile.inputs).filter((chemin) => chemin.includes("node_modules/")).map(paquetDe),
  );
  for (const police of POLICES) paquets.add(`@fontsource/${police.paquet}`);

  const sections = [];
  for (const paquet of [...paquets].sort()) {
    const dossier = join(racine, "node_modules", paquet);
    const description = JSON.parse(readFileSync(join(dossier, "package.json"), "utf8"));
    const texte = texteDeLicence(dossier);
    if (!texte) throw new Error(`Pas de fichier de licence dans ${paquet} : l’avis ne peut pas être complet.`);
    sections.push(`${paquet} ${description.version}\nLicence : ${description.license ?? "voir ci-dessous"}\n\n${texte}`);
  }
  for (const { nom, fichier } of LICENCES_MOTEUR) {
    if (existsSync(fichier)) sections.push(`${nom} (dans le moteur WebAssembly)\n\n${readFileSync(fichier, "utf8").trim()}`);
    else console.warn(`Avis de licence introuvable pour ${nom} (${fichier}).`);
  }
  const separateur = `\n\n${"-".repeat(78)}\n\n`;
  writeFileSync(sortie, sections.join(separateur) + "\n");
}
