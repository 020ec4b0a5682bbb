// The page's side of the analysis worker: each request gets a promise, answered with the result, or with
// null when a newer request replaced it before it ran. The worker is a file of the application itself
// (never a blob: address), so that the page's security policy allows it.
import type { DemandeAnalyse, ReponseAnalyse, ResultatAnalyse } from "./protocole-analyse";

declare const ADRESSE_TRAVAILLEUR: string;

export class AnalyseDistante {
  private travailleur: Worker | null = null;
  private prochainId = 1;
  private readonly attentes = new Map<number, { resoudre: (r: ResultatAnalyse | null) => void; rejeter: (e: Error) => void }>();

  private demarrer(): Worker {
    if (this.travailleur) return this.travailleur;
    const travailleur = new Worker(new URL(ADRESSE_TRAVAILLEUR, new URL("/", location.href)), { type: "module", name: "analyse" });
    travailleur.onmessage = (evenement: MessageEvent<ReponseAnalyse>) => {
      const reponse = evenement.data;
      const attente = this.attentes.get(reponse.id);
      if (!attente) return;
      this.attentes.delete(reponse.id);
      if (reponse.genre === "resultat") attente.resoudre(reponse);
      else if (reponse.genre === "remplacee") attente.resoudre(null);
      else attente.rejeter(new Error(reponse.raison));
    };
    travailleur.onerror = (evenement) => {
      evenement.preventDefault();
      const erreur = new Error(evenement.message || "le travailleur d’analyse s’est arrêté");
      for (const attente of this.attentes.values()) attente.rejeter(erreur);
      this.attentes.clear();
      this.travailleur?.terminate();
      this.travailleur = null;
    };
    this.travailleur = travailleur;
    return travailleur;
  }

  // Compiles `texte` in the worker. A request still waiting when a newer one comes resolves to null.
  analyser(texte: string, bibliotheque: string | null, apercu: boolean): Promise<ResultatAnalyse | null> {
    const id = this.prochainId++;
    const demande: DemandeAnalyse = { id, texte, bibliotheque, apercu };
    return new Promise((resoudre, rejeter) => {
      this.attentes.set(id, { resoudre, rejeter });
      this.demarrer().postMessage(demande);
    });
  }

  arreter(): void {
    this.travailleur?.terminate();
    this.travailleur = null;
    for (const attente of this.attentes.values()) attente.resoudre(null);
    this.attentes.clear();
  }
}
