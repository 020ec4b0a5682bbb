// Shared by the window's check scripts (prepended by fenetre.sh): waits, a report to the window, and the
// end of the check. The window prints every report and ends on the one marked fini.
const signaler = (reussi, detail, fini = false) =>
  window.webkit.messageHandlers.grivon.postMessage({ fini, reussi, detail });
const attendre = async (condition, quoi, delai = 60000) => {
  const debut = Date.now();
  for (;;) {
    try {
      const valeur = await condition();
      if (valeur) return valeur;
    } catch {
      /* not yet there */
    }
    if (Date.now() - debut > delai) throw new Error(`attendu en vain : ${quoi}`);
    await new Promise((r) => setTimeout(r, 100));
  }
};
// The refusals of the page's security policy from the moment the check script runs.
const violations = [];
document.addEventListener("securitypolicyviolation", (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));
const editeur = () => document.querySelector("#editeurAce")?.env?.editor;
const verifier = (condition, detail) => {
  if (!condition) throw new Error(detail);
  signaler(true, detail);
};
const essai = (corps) =>
  corps().then(
    () => signaler(true, "fin", true),
    (erreur) => signaler(false, String(erreur?.message ?? erreur), true),
  );
