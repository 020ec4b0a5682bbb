// grivon FICHIER.gvn: the file's scenario is in the editor, and the address is the application's page.
essai(async () => {
  await attendre(() => editeur()?.getValue().includes("La cave voûtée est un lieu."), "le scénario ouvert");
  verifier(location.pathname === "/", `adresse ${location.pathname}`);
  // "Sauvegarder" downloads the text: the window lets the page's own file through, to the author's
  // downloads folder.
  document.querySelector(`button[aria-label="Sauvegarder"]`).click();
  await new Promise((r) => setTimeout(r, 1000));
});
