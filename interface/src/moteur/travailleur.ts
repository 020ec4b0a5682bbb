// The analysis worker: the engine compiled to WebAssembly, loaded in a thread of its own, compiles the
// scenario and reads the verdict and the preview's data, so that the page never waits on it. Requests
// that arrive while a compilation runs are merged: only the newest is compiled next.
import creerMoteur from "grivon-moteur/grivon-moteur.mjs";
import adresseWasm from "grivon-moteur/grivon-moteur.wasm";
import type { DemandeAnalyse, ReponseAnalyse } from "./protocole-analyse";
import type { Moteur } from "./moteur";

// The worker's global scope, as far as it is used (the DOM's types describe the page, not a worker).
declare const self: {
  location: { href: string };
  postMessage(message: ReponseAnalyse): void;
  onmessage: ((evenement: MessageEvent<DemandeAnalyse>) => void) | null;
};

let moteur: Promise<Moteur> | null = null;
let enAttente: DemandeAnalyse | null = null;
let planifiee = false;

function chargerMoteur(): Promise<Moteur> {
  moteur ??= creerMoteur({ locateFile: () => new URL(adresseWasm, self.location.href).href });
  return moteur;
}

async function analyser(demande: DemandeAnalyse): Promise<ReponseAnalyse> {
  const m = await chargerMoteur();
  const debut = performance.now();
  const compilation = new m.Compilation(demande.texte, demande.bibliotheque);
  try {
    const messages = compilation.messages();
    return {
      id: demande.id,
      genre: "resultat",
      messages,
      avertissements: compilation.avertissements(),
      nombreDeLieux: compilation.nombreDeLieux(),
      titre: compilation.titreJeu(),
      // The preview's data only when asked: live analysis needs the messages alone.
      mondeJson: demande.apercu ? compilation.mondeJson() : null,
      carteJson: demande.apercu ? compilation.carteJson() : null,
      duree: performance.now() - debut,
    };
  } finally {
    compilation.delete();
  }
}

async function traiter(): Promise<void> {
  planifiee = false;
  const demande = enAttente;
  enAttente = null;
  if (!demande) return;
  let reponse: ReponseAnalyse;
  try {
    reponse = await analyser(demande);
  } catch (erreur) {
    reponse = { id: demande.id, genre: "echec", raison: String(erreur) };
  }
  self.postMessage(reponse);
}

self.onmessage = (evenement: MessageEvent<DemandeAnalyse>) => {
  const demande = evenement.data;
  if (enAttente) self.postMessage({ id: enAttente.id, genre: "remplacee" } satisfies ReponseAnalyse);
  enAttente = demande;
  // The queued messages are all read before the next compilation starts: the newest wins.
  if (!planifiee) {
    planifiee = true;
    setTimeout(() => void traiter(), 0);
  }
};
