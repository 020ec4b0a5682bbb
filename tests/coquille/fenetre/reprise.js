// Second run on the same data folder: the preference and the work in progress are back.
essai(async () => {
  await attendre(() => editeur()?.getValue(), "l’éditeur");
  await new Promise((r) => setTimeout(r, 300));
  verifier(localStorage.getItem("EditeurTheme") === "solarized_light", `préférence ${localStorage.getItem("EditeurTheme")}`);
  verifier(editeur().getValue().includes("-- écrit avant la fermeture"), "le texte en cours est revenu");
  verifier(editeur().getValue().includes('Le titre du jeu est "Nouveau jeu".'), "tout le texte");
});
