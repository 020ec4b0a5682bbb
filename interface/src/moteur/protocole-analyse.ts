// The messages between the page and the analysis worker (travailleur.ts).
import type { MessageCompilation } from "./moteur";

export interface DemandeAnalyse {
  id: number;
  texte: string;
  bibliotheque: string | null;
  // Whether the preview's data (world and map, as JSON) are wanted.
  apercu: boolean;
}

export type ReponseAnalyse =
  | {
      id: number;
      genre: "resultat";
      messages: MessageCompilation[];
      avertissements: MessageCompilation[];
      nombreDeLieux: number;
      titre: string | null;
      mondeJson: string | null;
      carteJson: string | null;
      // Milliseconds the engine took.
      duree: number;
    }
  // A newer request took its place before it was compiled.
  | { id: number; genre: "remplacee" }
  | { id: number; genre: "echec"; raison: string };

export type ResultatAnalyse = Extract<ReponseAnalyse, { genre: "resultat" }>;
