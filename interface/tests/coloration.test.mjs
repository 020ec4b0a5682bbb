// The "grivon" highlighting mode, line by line: each line of the table is typed in the editor and its
// tokens (type and text) are compared with the expected ones. Consecutive pieces of the same type form
// one token, as the editor shows them.
import assert from "node:assert/strict";
import { test } from "node:test";
import { attendreEditeur, capturer, nouvellePage, preparerAtelier, remplacerTexteEditeur, verifierPropre } from "./outils.mjs";

const CAS = [
  { ligne: "  -- une remarque", jetons: [["comment", "  -- une remarque"]] },
  {
    ligne: "Le salon -- suite",
    jetons: [["identifier", "Le"], ["text", " "], ["identifier", "salon"], ["text", " -- "], ["identifier", "suite"]],
  },
  {
    ligne: 'dire "Vous voyez [intitulé ceci]."',
    jetons: [
      ["support.function", "dire"], ["text", " "], ["string", '"Vous voyez ['], ["variable.language", "intitulé"],
      ["text", " "], ["constant.language", "ceci"], ["string", ']."'],
    ],
  },
  { ligne: "avant.", jetons: [["identifier", "avant"], ["text", "."]] },
  { ligne: "Avant prendre", jetons: [["keyword", "Avant"], ["text", " "], ["identifier", "prendre"]] },
  {
    ligne: "terminer le jeu",
    jetons: [["support.function", "terminer"], ["text", " "], ["identifier", "le"], ["text", " "], ["variable.language", "jeu"]],
  },
  { ligne: "terminer ici", jetons: [["keyword", "terminer"], ["text", " "], ["constant.language", "ici"]] },
  {
    ligne: "fermées adjacente refermé",
    jetons: [["constant.language", "fermées"], ["text", " "], ["constant.language", "adjacente"], ["text", " "], ["identifier", "refermé"]],
  },
  { ligne: "remplacer sauver", jetons: [["support.function", "remplacer"], ["text", " "], ["support.function", "sauver"]] },
  {
    ligne: "La clé (f) est une porte.",
    jetons: [
      ["identifier", "La"], ["text", " "], ["identifier", "clé"], ["text", " "], ["paren.lparen", "("], ["identifier", "f"],
      ["paren.rparen", ")"], ["text", " "], ["variable.parameter", "est"], ["text", " "], ["storage.type", "une porte"], ["text", "."],
    ],
  },
  {
    ligne: "si le compteur vaut 3, dire",
    jetons: [
      ["keyword", "si"], ["text", " "], ["identifier", "le"], ["text", " "], ["identifier", "compteur"], ["text", " "],
      ["variable.parameter", "vaut"], ["text", " "], ["constant.numeric", "3"], ["text", ", "], ["support.function", "dire"],
    ],
  },
  { ligne: "Chapitre 2", jetons: [["keyword", "Chapitre "], ["constant.numeric", "2"]] },
  { ligne: "aller au nord", jetons: [["identifier", "aller"], ["text", " "], ["constant.language", "au nord"]] },
  { ligne: "/* un bloc */ x", jetons: [["comment.start", "/*"], ["comment", " un bloc "], ["comment.end", "*/"], ["text", " "], ["identifier", "x"]] },
];

let page;
preparerAtelier(async (atelier) => {
  page = await nouvellePage(atelier.navigateur.contexte);
  await page.goto(atelier.serveur.adresse);
  await attendreEditeur(page);
});

test("chaque ligne du tableau reçoit les classes attendues", async () => {
  await remplacerTexteEditeur(page, CAS.map((cas) => cas.ligne).join("\n"));
  const jetons = await page.evaluate((nombre) => {
    const session = document.querySelector("#editeurAce").env.editor.session;
    return Array.from({ length: nombre }, (_, rangee) => session.getTokens(rangee).map((j) => [j.type, j.value]));
  }, CAS.length);
  CAS.forEach((cas, rangee) => assert.deepEqual(jetons[rangee], cas.jetons, `ligne « ${cas.ligne} »`));
  verifierPropre(page);
});

test("les classes deviennent celles de l’éditeur dans la page, et « -- » commente la ligne", async () => {
  await remplacerTexteEditeur(page, 'dire "Bonjour [intitulé ceci]".');
  await page.evaluate(() => document.querySelector("#editeurAce").env.editor.renderer.updateFull(true));
  await page.locator("#editeurAce .ace_support.ace_function", { hasText: "dire" }).waitFor();
  assert.equal(await page.locator("#editeurAce .ace_variable.ace_language").first().innerText(), "intitulé");
  await page.keyboard.press("Control+/");
  const texte = await page.evaluate(() => document.querySelector("#editeurAce").env.editor.getValue());
  assert.match(texte, /^-- dire/);
  verifierPropre(page);
});

// Every theme the preferences offer shows every kind of token at 4.5:1 at least against its background
// (colours with transparency are first laid on that background).
test("chaque thème proposé contraste à 4,5:1 au moins pour chaque sorte de mot", async () => {
  await remplacerTexteEditeur(page, CAS.map((cas) => cas.ligne).join("\n"));
  await page.getByRole("button", { name: "Préférences" }).click();
  const themes = await page.locator("#choixTheme option:not([disabled])").evaluateAll((options) => options.map((o) => o.value));
  assert.ok(themes.length >= 4, themes.join(", "));
  const faibles = [];
  for (const theme of themes) {
    await page.locator("#choixTheme").selectOption(theme);
    await page.waitForFunction((t) => {
      const element = document.querySelector("#editeurAce");
      const rendu = element.env.editor.renderer;
      return rendu.$themeId === `ace/theme/${t}` && rendu.theme && element.classList.contains(rendu.theme.cssClass);
    }, theme);
    const mesures = await page.evaluate(() => {
      const element = document.querySelector("#editeurAce");
      const editeur = element.env.editor;
      editeur.clearSelection();
      editeur.renderer.updateFull(true);
      const rgba = (texte) => {
        const [r, g, b, a = 1] = texte.match(/[\d.]+/g).map(Number);
        return [r, g, b, a];
      };
      const luminance = ([r, g, b]) => {
        const canal = (c) => ((c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
        return 0.2126 * canal(r) + 0.7152 * canal(g) + 0.0722 * canal(b);
      };
      const fond = rgba(getComputedStyle(element.querySelector(".ace_scroller")).backgroundColor);
      const fondPlein = fond[3] === 0 ? rgba(getComputedStyle(element).backgroundColor) : fond;
      const contraste = (couleur) => {
        const [r, g, b, a] = rgba(couleur);
        const posee = [r, g, b].map((c, i) => c * a + fondPlein[i] * (1 - a));
        const [l1, l2] = [luminance(posee), luminance(fondPlein)].sort((x, y) => y - x);
        return (l1 + 0.05) / (l2 + 0.05);
      };
      const resultats = [{ classe: "texte", contraste: contraste(getComputedStyle(element).color) }];
      for (const jeton of element.querySelectorAll(".ace_text-layer .ace_line span")) {
        if (jeton.textContent.trim() === "") continue;
        resultats.push({ classe: jeton.className, contraste: contraste(getComputedStyle(jeton).color) });
      }
      return resultats;
    });
    const pire = mesures.reduce((a, b) => (b.contraste < a.contraste ? b : a));
    if (pire.contraste < 4.5) faibles.push(`${theme} : ${pire.classe} ${pire.contraste.toFixed(2)}`);
    if (theme === themes[0] || theme === themes.at(-1)) await capturer(page, `theme-${theme}`);
  }
  assert.deepEqual(faibles, []);
  verifierPropre(page);
});
