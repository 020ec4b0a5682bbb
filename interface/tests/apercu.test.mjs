// The preview of the compiled world: its headings and messages, the folding views and their details,
// and the map of the places drawn from their links.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  capturer,
  compiler,
  pageAvecTexte,
  preparerAtelier,
  remplacerTexteEditeur,
  verifierPropre,
  violationsGraves,
} from "./outils.mjs";

const atelier = preparerAtelier();

const CROIX = [
  "La place est un lieu.",
  "Le beffroi est un lieu au nord de la place.",
  "Le marché est un lieu au sud de la place.",
  "La halle est un lieu à l’est de la place.",
  "Le lavoir est un lieu à l’ouest de la place.",
  "La grille est une porte au nord de la place.",
  "La lanterne est un objet dans la place.",
  "Le compteur de pas est un compteur.",
  "après aller vers le nord:",
  '  dire "Pas.".',
  "",
].join("\n");

async function apercuDe(texte) {
  const page = await pageAvecTexte(atelier, texte);
  await compiler(page);
  await page.getByRole("button", { name: "Aperçu", exact: true }).first().click();
  await page.locator("app-apercu-monde h2").first().waitFor();
  return page;
}

test("l’aperçu montre les éléments par genre, repliés, et leurs détails", async () => {
  const page = await apercuDe(CROIX);
  const titres = await page.locator("app-apercu-monde h2, app-apercu-monde h3").allInnerTexts();
  assert.deepEqual(titres, [
    "Carte des lieux",
    "Éléments du grivon",
    "Lieux",
    "Portes et obstacles",
    "Objets, animaux et humains",
    "Éléments spéciaux",
    "Compteurs",
    "Règles",
    "Actions",
  ]);
  const lieux = page.locator("#apercuLieux app-apercu-element-generique");
  assert.equal(await lieux.count(), 5);
  assert.equal(await page.locator(".apercu-details").count(), 0, "tout commence replié");

  const place = lieux.first();
  assert.equal((await place.locator(".apercu-resume").innerText()).trim(), "la place");
  await place.getByRole("button", { name: "montrer" }).click();
  assert.equal(await place.locator(".bouton-replier").innerText(), "masquer");
  const detailsLieu = await place.locator(".apercu-details").innerText();
  assert.match(detailsLieu, /Classe : lieu/);
  assert.match(detailsLieu, /Genre\/nombre\/quantité : f\/s\/1/);
  assert.doesNotMatch(detailsLieu, /Capacités|Réactions/);

  const lanterne = page.locator("#apercuObjets app-apercu-element-generique").first();
  await lanterne.getByRole("button", { name: "montrer" }).click();
  const detailsObjet = await lanterne.locator(".apercu-details").innerText();
  assert.match(detailsObjet, /Capacités : \(aucune\)/);
  assert.match(detailsObjet, /Réactions : \(aucune\)/);
  assert.match(detailsObjet, /position : dans/);
  assert.match(await page.locator("#apercuObstacles").innerText(), /la grille/);

  // The scenario's rule comes before those of the base library.
  const regle = page.locator("app-apercu-regle").first();
  assert.match(await regle.locator(".apercu-resume").innerText(), /^apres\s+aller vers nord$/);
  await regle.getByRole("button", { name: "montrer" }).click();
  assert.match(await regle.locator(".apercu-details").innerText(), /Instruction 1 :\s*Action : dire/);
  await capturer(page, "apercu-details");

  await place.getByRole("button", { name: "masquer" }).click();
  assert.equal(await place.locator(".apercu-details").count(), 0);
  assert.ok((await page.locator("app-apercu-action").count()) > 10, "les actions de la bibliothèque");
  verifierPropre(page);
  await page.close();
});

test("la carte place cinq lieux en croix, la porte sur son lien ; un clic mène à la ligne du lieu", async () => {
  const page = await apercuDe(CROIX + "La cave est un lieu.\n");
  const boites = await page.evaluate(() =>
    Object.fromEntries(
      Array.from(document.querySelectorAll(".carte-lieu")).map((g) => {
        const rect = g.querySelector("rect");
        return [g.getAttribute("aria-label"), { x: Number(rect.getAttribute("x")), y: Number(rect.getAttribute("y")), isole: g.classList.contains("isole") }];
      }),
    ),
  );
  assert.equal(Object.keys(boites).length, 6);
  const { "La place": place, "Le beffroi": beffroi, "Le marché": marche, "La halle": halle, "Le lavoir": lavoir, "La cave": cave } = boites;
  assert.ok(place && beffroi && marche && halle && lavoir && cave, JSON.stringify(boites));
  assert.deepEqual([beffroi.x, beffroi.y < place.y], [place.x, true], "le beffroi au nord");
  assert.deepEqual([marche.x, marche.y > place.y], [place.x, true], "le marché au sud");
  assert.deepEqual([halle.y, halle.x > place.x], [place.y, true], "la halle à l’est");
  assert.deepEqual([lavoir.y, lavoir.x < place.x], [place.y, true], "le lavoir à l’ouest");
  assert.ok(cave.isole && cave.y > marche.y, "la cave, sans passage, à part");
  // The door is written on the link between the square and the belfry.
  const ids = await page.evaluate(() =>
    Object.fromEntries(Array.from(document.querySelectorAll(".carte-lieu")).map((g) => [g.getAttribute("aria-label"), g.dataset.id])),
  );
  const etiquettes = await page.evaluate(() =>
    Array.from(document.querySelectorAll(".carte-etiquettes")).map((g) => ({
      liens: [g.dataset.de, g.dataset.vers].sort(),
      texte: g.textContent.replace(/\s+/g, " ").trim(),
    })),
  );
  assert.deepEqual(etiquettes, [{ liens: [ids["La place"], ids["Le beffroi"]].sort(), texte: "porte la grille" }]);
  assert.equal(await page.locator(".carte-etiquettes rect.carte-marque-porte").count(), 1, "la porte est dessinée");
  assert.equal(await page.locator(".carte-lien").count(), 4, "un trait par paire de lieux");
  await capturer(page, "apercu-carte");

  const mesures = await page.evaluate(() => performance.getEntriesByName("grivon:carte-disposition").length);
  assert.equal(mesures, 1, "la carte est disposée une fois");
  await page.locator(".carte-lieu[aria-label='La halle']").click();
  assert.equal(await ligneDuCurseur(page), "La halle est un lieu à l’est de la place.");
  verifierPropre(page);
  await page.close();
});

// The line of the editor's caret, once the scenario's tab shows it.
async function ligneDuCurseur(page) {
  await page.locator("#editeurAce").waitFor({ state: "visible" });
  return page.evaluate(() => {
    const editeur = document.querySelector("#editeurAce").env.editor;
    return editeur.session.getLine(editeur.getCursorPosition().row);
  });
}

test("un élément, une règle ou une action de l’aperçu mène à sa déclaration ; ceux de la bibliothèque n’ont pas de lien", async () => {
  const page = await apercuDe(CROIX + "polir ceci est une action qui concerne un objet visible.\nexécuter polir ceci:\n  dire \"Brillant.\".\n");
  const cas = [
    { vue: page.locator("#apercuObjets app-apercu-element-generique").filter({ hasText: "lanterne" }), ligne: "La lanterne est un objet dans la place." },
    { vue: page.locator("app-apercu-regle").first(), ligne: "après aller vers le nord:" },
    { vue: page.locator("app-apercu-action").filter({ hasText: "polir" }), ligne: "polir ceci est une action qui concerne un objet visible." },
  ];
  for (const { vue, ligne } of cas) {
    await page.getByRole("button", { name: "Aperçu", exact: true }).first().click();
    await vue.locator(".bouton-declaration").click();
    assert.equal(await ligneDuCurseur(page), ligne);
  }
  await page.getByRole("button", { name: "Aperçu", exact: true }).first().click();
  await page.locator("app-apercu-action").first().waitFor();
  const sansLien = await page.locator("app-apercu-action").filter({ hasText: "prendre" }).first().locator(".bouton-declaration").count();
  assert.equal(sansLien, 0, "une action de la bibliothèque");
  await page.setViewportSize({ width: 390, height: 844 });
  assert.deepEqual(await violationsGraves(page), []);
  await capturer(page, "apercu-liens-390");
  verifierPropre(page);
  await page.close();
});

// The smallest text of the map on screen: its font size times the frame's scale.
function plusPetitTexteCarte(page) {
  return page.evaluate(() => {
    const svg = document.querySelector(".carte-lieux svg");
    const echelle = svg.getScreenCTM().a;
    return Math.min(...Array.from(svg.querySelectorAll("text"), (t) => parseFloat(getComputedStyle(t).fontSize) * echelle));
  });
}

test("sur un écran de 390 px, le texte de la carte reste lisible, même réduite, et deux doigts l’agrandissent", async () => {
  const lieux = Array.from({ length: 8 }, (_, i) => `Le lieu ${i} est un lieu${i ? ` à l’est du lieu ${i - 1}` : ""}.`);
  const page = await apercuDe(CROIX + lieux.join("\n") + "\nLe mur est un obstacle au nord du lieu 3.\n");
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForFunction(() => document.querySelector(".carte-lieux svg").getScreenCTM().a >= 11 / 12 - 1e-6);
  assert.ok((await plusPetitTexteCarte(page)) >= 11 - 1e-6);
  await capturer(page, "apercu-carte-390");
  for (let i = 0; i < 4; i++) await page.getByRole("button", { name: "Réduire" }).click();
  assert.ok((await plusPetitTexteCarte(page)) >= 11 - 1e-6, "réduire s’arrête au texte lisible");
  await page.getByRole("button", { name: "Ajuster" }).click();
  assert.ok((await plusPetitTexteCarte(page)) >= 11 - 1e-6, "ajuster aussi");
  // A pinch: two fingers drawn apart zoom in.
  const avant = await page.evaluate(() => document.querySelector(".carte-lieux svg").getScreenCTM().a);
  const cadre = await page.locator(".carte-lieux svg").boundingBox();
  const [cx, cy] = [cadre.x + cadre.width / 2, cadre.y + cadre.height - 8];
  const cdp = await page.context().newCDPSession(page);
  const toucher = (type, ecart) =>
    cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: type === "touchEnd" ? [] : [{ x: cx - ecart, y: cy, id: 1 }, { x: cx + ecart, y: cy, id: 2 }],
    });
  await toucher("touchStart", 20);
  for (const ecart of [30, 45, 60]) await toucher("touchMove", ecart);
  await toucher("touchEnd", 60);
  await page.waitForFunction((a) => document.querySelector(".carte-lieux svg").getScreenCTM().a > a * 2, avant);
  assert.ok(await page.locator(".carte-marque-obstacle").count() >= 1, "l’obstacle est dessiné");
  verifierPropre(page);
  await page.close();
});

test("après l’analyse d’un scénario vide, l’aperçu demande d’interpréter le code", async () => {
  const page = await apercuDe(CROIX);
  await page.getByRole("button", { name: "Scénario", exact: true }).click();
  await remplacerTexteEditeur(page, "  \n");
  await compiler(page);
  await page.getByRole("button", { name: "Aperçu", exact: true }).first().click();
  await page.locator("app-apercu-monde h2").first().waitFor();
  const texte = await page.locator("app-apercu-monde").innerText();
  assert.equal(texte.match(/Veuillez commencer par interpréter le code\./g)?.length, 4);
  assert.equal(await page.locator(".carte-lieux").count(), 0);
  verifierPropre(page);
  await page.close();
});
