// Settings shared by the build and the tests.

// The server's policy (src/coquille/PolitiqueSecurite.hpp), less frame-ancestors, which browsers take
// from a header only: everything from the page's own origin, no inline script and no eval (compiling the
// engine's WebAssembly is allowed on its own), inline styles for the code editor and the components, and
// data: images and fonts for the style sheets.
export const POLITIQUE_SECURITE =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; " +
  "img-src 'self' data:; font-src 'self' data:; connect-src 'self'; worker-src 'self'; " +
  "object-src 'none'; base-uri 'none'; form-action 'none'";

// The display fonts served with the interface (the two others are not freely redistributable).
export const POLICES = [
  { dossier: "1-arapey", paquet: "arapey", fichier: "arapey-latin-400-normal.woff2" },
  { dossier: "2-courier-prime", paquet: "courier-prime", fichier: "courier-prime-latin-400-normal.woff2" },
  { dossier: "4-allura", paquet: "allura", fichier: "allura-latin-400-normal.woff2" },
  { dossier: "6-orbitron", paquet: "orbitron", fichier: "orbitron-latin-500-normal.woff2" },
  { dossier: "7-bevan", paquet: "bevan", fichier: "bevan-latin-400-normal.woff2" },
];
