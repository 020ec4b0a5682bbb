// Settings shared by the build and the tests.

// The same policy as the server's header: the page may load from its own origin and the usual schemes,
// images only from itself (and data: images, which the style sheets draw their check marks with).
export const POLITIQUE_SECURITE =
  "default-src blob: data: filesystem: ws: wss: http: https: grivon: 'unsafe-eval' 'unsafe-inline' 'self'; " +
  "img-src 'self' data:";

// The display fonts served with the interface (the two others are not freely redistributable).
export const POLICES = [
  { dossier: "1-arapey", paquet: "arapey", fichier: "arapey-latin-400-normal.woff2" },
  { dossier: "2-courier-prime", paquet: "courier-prime", fichier: "courier-prime-latin-400-normal.woff2" },
  { dossier: "4-allura", paquet: "allura", fichier: "allura-latin-400-normal.woff2" },
  { dossier: "6-orbitron", paquet: "orbitron", fichier: "orbitron-latin-500-normal.woff2" },
  { dossier: "7-bevan", paquet: "bevan", fichier: "bevan-latin-400-normal.woff2" },
];
