// Renders the tower drawn in icones/tour.svg to the PNG pictures the application uses, and the desktop
// window's icons: PNGs at the sizes the desktop themes ask for, an .ico of nine images (the window icon,
// compiled into the executable) and an .icns. Run by hand after changing the drawing (it needs Debian's
// chromium); the pictures are committed.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const RACINE = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const svg = readFileSync(join(RACINE, "icones/tour.svg"), "utf8");
const SORTIES = [
  { fichier: "public/assets/tower_50px.png", taille: 50 },
  { fichier: "icones/32x32.png", taille: 32 },
  { fichier: "icones/128x128.png", taille: 128 },
  { fichier: "icones/128x128@2x.png", taille: 256 },
  { fichier: "icones/icon.png", taille: 512 },
];
const TAILLES_ICO = [16, 20, 24, 32, 40, 48, 64, 128, 256];
// Apple's icon types that hold a PNG, by edge in pixels.
const TYPES_ICNS = [["icp4", 16], ["icp5", 32], ["icp6", 64], ["ic07", 128], ["ic08", 256], ["ic09", 512]];

// An .ico whose images are PNGs (read by every system since 2007): a header, one entry per image, the images.
function ico(images) {
  const entete = Buffer.alloc(6 + 16 * images.length);
  entete.writeUInt16LE(0, 0);
  entete.writeUInt16LE(1, 2);
  entete.writeUInt16LE(images.length, 4);
  let position = entete.length;
  images.forEach(({ taille, png }, i) => {
    const e = 6 + 16 * i;
    entete.writeUInt8(taille >= 256 ? 0 : taille, e);
    entete.writeUInt8(taille >= 256 ? 0 : taille, e + 1);
    entete.writeUInt16LE(1, e + 4);
    entete.writeUInt16LE(32, e + 6);
    entete.writeUInt32LE(png.length, e + 8);
    entete.writeUInt32LE(position, e + 12);
    position += png.length;
  });
  return Buffer.concat([entete, ...images.map((i) => i.png)]);
}

function icns(images) {
  const blocs = images.map(({ type, png }) => {
    const tete = Buffer.alloc(8);
    tete.write(type, 0, "latin1");
    tete.writeUInt32BE(png.length + 8, 4);
    return Buffer.concat([tete, png]);
  });
  const tete = Buffer.alloc(8);
  tete.write("icns", 0, "latin1");
  tete.writeUInt32BE(8 + blocs.reduce((n, b) => n + b.length, 0), 4);
  return Buffer.concat([tete, ...blocs]);
}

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
async function dessiner(taille) {
  await page.setViewportSize({ width: taille, height: taille });
  await page.setContent(
    `<html><body style="margin:0;background:transparent">${svg.replace("<svg ", `<svg style="display:block;width:${taille}px;height:${taille}px" `)}</body></html>`,
  );
  return page.screenshot({ omitBackground: true, clip: { x: 0, y: 0, width: taille, height: taille } });
}
const imagesIco = [];
for (const taille of TAILLES_ICO) imagesIco.push({ taille, png: await dessiner(taille) });
writeFileSync(join(RACINE, "icones/icon.ico"), ico(imagesIco));
console.log(`icones/icon.ico (${TAILLES_ICO.join(", ")})`);
const imagesIcns = [];
for (const [type, taille] of TYPES_ICNS) imagesIcns.push({ type, png: await dessiner(taille) });
writeFileSync(join(RACINE, "icones/icon.icns"), icns(imagesIcns));
console.log("icones/icon.icns");
await navigateur.close();
