// Renders the tower drawn in icones/tour.svg to the PNG pictures the application uses. Run by hand after
// changing the drawing (it needs Debian's chromium); the pictures are committed.
import { mkdirSync, readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const RACINE = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const svg = readFileSync(join(RACINE, "icones/tour.svg"), "utf8");
const SORTIES = [{ fichier: "public/assets/tower_50px.png", taille: 50 }];

const navigateur = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
const page = await navigateur.newPage();
for (const { fichier, taille } of SORTIES) {
  await page.setViewportSize({ width: taille, height: taille });
  await page.setContent(
    `<html><body style="margin:0;background:transparent">${svg.replace("<svg ", `<svg style="display:block;width:${taille}px;height:${taille}px" `)}</body></html>`,
  );
  mkdirSync(dirname(join(RACINE, fichier)), { recursive: true });
  await page.screenshot({ path: join(RACINE, fichier), omitBackground: true, clip: { x: 0, y: 0, width: taille, height: taille } });
  console.log(`${fichier} (${taille} × ${taille})`);
}
await navigateur.close();
