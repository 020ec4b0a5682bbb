// The sections panel: one drop-down list per level that has headers. The untitled text before the
// first header has no entry of its own: it belongs to the "all" entry.
import { html, nothing } from "lit";
import type { EtatSections, NiveauSections } from "../moteur/moteur";

export type NiveauListe = "partie" | "chapitre" | "scène";

const SANS_NOM = "(sans nom)";
const MOTS: Record<NiveauListe, string> = { partie: "Partie", chapitre: "Chapitre", "scène": "Scène" };

function premiereEntree(niveau: NiveauListe, etat: EtatSections): string {
  const partieMontree = etat.parties.act !== null;
  if (niveau === "partie") return "(tout le scénario)";
  if (niveau === "chapitre") return partieMontree ? "(toute la partie)" : "(tout le scénario)";
  if (etat.chapitres.act !== null) return "(tout le chapitre)";
  return partieMontree ? "(toute la partie)" : "(tout le scénario)";
}

function liste(
  niveau: NiveauListe,
  sections: NiveauSections,
  etat: EtatSections,
  changer: (niveau: NiveauListe, index: number | null) => void,
) {
  const intitules = sections.intitules;
  if (!intitules) return nothing;
  const id = `choix-${niveau === "scène" ? "scene" : niveau}`;
  return html`<div class="col-12 col-md-auto ${niveau === "partie" ? "col-sm-6" : "col-sm-3"}">
    <label class="form-label small mb-0" for=${id}>${MOTS[niveau]}</label>
    <select
      id=${id}
      class="form-select"
      @change=${(evenement: Event) => {
        const valeur = (evenement.target as HTMLSelectElement).value;
        changer(niveau, valeur === "" ? null : Number(valeur));
      }}
    >
      <option value="" ?selected=${sections.sel === null}>${premiereEntree(niveau, etat)}</option>
      ${intitules.map((intitule, index) =>
        index === 0 && intitule === SANS_NOM
          ? nothing
          : html`<option value=${index} ?selected=${sections.act === index}>
              ${MOTS[niveau]} «\u202f${intitule}\u202f»
            </option>`,
      )}
    </select>
  </div>`;
}

export function panneauSections(
  etat: EtatSections | null,
  changer: (niveau: NiveauListe, index: number | null) => void,
) {
  if (!etat) {
    return html`<span class="spinner-border spinner-border-sm" role="status"
      ><span class="visually-hidden">Découpage en cours</span></span
    >`;
  }
  if (!etat.parties.intitules && !etat.chapitres.intitules && !etat.scenes.intitules) {
    return html`<em class="sections-absentes"> (Votre scénario n’est pas découpé en sections) </em>`;
  }
  return html`<div class="row g-2">
    ${liste("partie", etat.parties, etat, changer)} ${liste("chapitre", etat.chapitres, etat, changer)}
    ${liste("scène", etat.scenes, etat, changer)}
  </div>`;
}
