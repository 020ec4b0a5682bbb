// First run: the interface from the resource table, its template compiled and played, the answers of the
// scheme, a link to the browser, and a work in progress and a preference left for the next run.
essai(async () => {
  await attendre(() => editeur()?.getValue().includes('Le titre du jeu est "Nouveau jeu".'), "le modèle dans l’éditeur");
  verifier(location.href === "grivon://app/", `adresse ${location.href}`);
  verifier(isSecureContext, "contexte sécurisé");

  const commandes = await fetch("assets/modeles/commandes.gvn");
  verifier(commandes.status === 200, `commandes.gvn : ${commandes.status}`);
  verifier(commandes.headers.get("content-type") === "text/plain; charset=utf-8", `type ${commandes.headers.get("content-type")}`);
  const politique = commandes.headers.get("content-security-policy") ?? "";
  for (const directive of ["default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "frame-ancestors 'none'"]) {
    verifier(politique.includes(directive), `politique de sécurité : ${directive}`);
  }
  verifier((await commandes.text()).length > 1000, "la bibliothèque de base");
  const absent = await fetch("assets/modeles/inexistant.gvn");
  verifier(absent.status === 404, `modèle absent : ${absent.status}`);

  // The Wiki opens in the author's browser, never in the window.
  document.querySelector('a[aria-label="Wiki (nouvelle fenêtre)"]').click();
  await new Promise((r) => setTimeout(r, 300));
  verifier(location.href === "grivon://app/", "la fenêtre reste sur l’atelier");

  // Ctrl+Entrée compiles; the game takes over and answers a command.
  window.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", ctrlKey: true }));
  const ligne = await attendre(() => {
    const l = document.querySelector("#txtCommande");
    return l && l.offsetParent !== null ? l : null;
  }, "la ligne de commande du jeu");
  await attendre(() => /Nouveau jeu\s+Un jeu de Anonyme/.test(document.querySelector("#taResultat").innerText), "le début du jeu");
  ligne.value = "examiner la pomme";
  ligne.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
  await attendre(() => document.querySelector("#taResultat").innerText.includes("Vous avez envie de croquer dedans."), "la réponse du jeu");
  signaler(true, "le modèle se compile et se joue");
  verifier(violations.length === 0, `aucune violation de la politique de sécurité ${violations.join(", ")}`);

  // Left for the next run: a preference and the text being written.
  localStorage.setItem("EditeurTheme", "solarized_light");
  const e = editeur();
  e.navigateFileEnd();
  e.insert("\n-- écrit avant la fermeture");
  e.blur();
  await new Promise((r) => setTimeout(r, 300));
});
