// Cutting the transcript into blocks: each paragraph or title starts one, and what comes before the first
// (or a block left open by a pause) stays whole.
import assert from "node:assert/strict";
import { test } from "node:test";
import { importerTs } from "./importer.mjs";

const { couperEnBlocs } = await importerTs("src/lecteur/blocs.ts");

test("le texte du jeu se coupe avant chaque paragraphe et chaque titre", () => {
  const cas = [
    ["", []],
    ["<h5>Titre</h5><p>Un jeu de X</p>", ["<h5>Titre</h5>", "<p>Un jeu de X</p>"]],
    ['<p><span class="text-primary"> > n</span><br>Nord.</p><p>', ['<p><span class="text-primary"> > n</span><br>Nord.</p>', "<p>"]],
    ["texte libre<p>suite", ["texte libre", "<p>suite"]],
    // "<pre>" and "<param" are not paragraphs; a class after <p is.
    ['<p class="x">a<pre>b</pre></p>', ['<p class="x">a<pre>b</pre></p>']],
    ["<P>A</P><p\n>B", ["<P>A</P>", "<p\n>B"]],
  ];
  for (const [html, attendu] of cas) assert.deepEqual(couperEnBlocs(html), attendu, html);
});
