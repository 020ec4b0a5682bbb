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

test("la carte place cinq lieux en croix, la porte sur son lien ; un clic déplie le lieu", async () => {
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
  assert.deepEqual(etiquettes, [{ liens: [ids["La place"], ids["Le beffroi"]].sort(), texte: "▯ la grille" }]);
  assert.equal(await page.locator(".carte-lien").count(), 4, "un trait par paire de lieux");
  await capturer(page, "apercu-carte");

  await page.locator(".carte-lieu[aria-label='La halle']").click();
  const halleVue = page.locator("#apercuLieux app-apercu-element-generique").nth(3);
  assert.equal(await halleVue.locator(".bouton-replier").innerText(), "masquer");
  assert.match(await halleVue.locator(".apercu-resume").innerText(), /halle/);
  const mesures = await page.evaluate(() => performance.getEntriesByName("grivon:carte-disposition").length);
  assert.equal(mesures, 1, "la carte est disposée une fois");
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
