// The engine's module and its .wasm come from the WebAssembly build; the bundler maps "grivon-moteur/"
// to that build's folder.
declare module "*.css";
declare module "grivon-moteur/grivon-moteur.wasm" {
  const adresse: string;
  export default adresse;
}
declare module "grivon-moteur/grivon-moteur.mjs" {
  const creerMoteur: (options: {
    locateFile: (nom: string) => string;
  }) => Promise<import("./moteur/moteur").Moteur>;
  export default creerMoteur;
}
