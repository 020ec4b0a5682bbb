#include "moteur/AnalyseurCommande.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "commun/Console.hpp"
#include "commun/ExpressionReguliere.hpp"
#include "langue/ExprReg.hpp"
#include "modele/ClasseUtils.hpp"

namespace grivon {

namespace {

// What an argument is worth for a target; an action for one precise element must outrank any action
// for a class, whatever the preferred states.
constexpr int SCORE_CLASSE = 125;
constexpr int BONUS_PRIORITE_CLASSE = 75;
constexpr int SCORE_DIRECTION = 75;
constexpr int SCORE_MOTS_CLASSE = 50;
constexpr int SCORE_PRECIS = 1000;
constexpr int BONUS_PRIORITE_PRECIS = 500;
constexpr int SCORE_COMPTEUR = 500;
constexpr int SCORE_MOTS_PRECIS = 250;

// An empty adjective or state counts as none.
std::optional<std::string> renseigne(const std::optional<std::string>& texte) {
  if (!texte || texte->empty()) return std::nullopt;
  return texte;
}

// The noun group names exactly the target (case-sensitive, an absent adjective equal only to an absent one).
bool nommeExactement(const std::optional<GroupeNominal>& groupe, const GroupeNominal& cible) {
  return groupe && groupe->nom == cible.nom && renseigne(groupe->epithete) == renseigne(cible.epithete);
}

// A better score replaces the arguments kept so far; an equal one joins them.
void retenir(ResultatRecherche& resultat, Argument* argument, int score) {
  if (score > resultat.meilleurScore) {
    resultat.meilleurScore = score;
    resultat.elementsTrouves.assign(1, argument);
  } else if (score == resultat.meilleurScore && score > 0) {
    resultat.elementsTrouves.push_back(argument);
  }
}

// How a candidate action ranks: its total score first, then whether it was declared in full, then
// whether the command names it by its own verb rather than a synonym ("poser ceci" before "mettre
// ceci" when "poser" is also a synonym of "mettre").
using Rang = std::tuple<int, bool, bool>;

bool estDuVerbe(const Action& action, std::string_view infinitif) {
  return action.infinitif == infinitif ||
         std::find(action.synonymes.begin(), action.synonymes.end(), infinitif) != action.synonymes.end();
}

std::string texteCible(const GroupeNominalScore& cible) {
  std::string texte = cible.enTexte();
  if (renseigne(cible.priorite)) texte += " prioritairement " + *cible.priorite;
  return texte;
}

}  // namespace

AnalyseurCommande::AnalyseurCommande(Jeu& jeu, bool verbeux)
    : jeu_(jeu), verbeux_(verbeux), eju_(jeu, verbeux) {}

// --- Candidates by verb ---

CandidatCommande AnalyseurCommande::chercherCandidatsActionSansControle(std::string_view infinitif,
                                                                        bool avecCeci, bool avecCela) const {
  CandidatCommande candidats;
  for (const Action& action : jeu_.actions) {
    if (!estDuVerbe(action, infinitif)) continue;
    candidats.verbeConnu = true;
    if (action.ceci == avecCeci && action.cela == avecCela) {
      candidats.candidatsEnLice.push_back(&action);
    } else {
      candidats.candidatsRefuses.push_back(&action);
    }
  }
  if (verbeux_) tracerCandidats(candidats);
  return candidats;
}

CandidatCommande AnalyseurCommande::chercherCandidatsCommandeSansControle(
    const ElementsPhrase& commande) const {
  return chercherCandidatsActionSansControle(commande.infinitif, commande.sujet.has_value(),
                                             commande.sujetComplement1.has_value());
}

void AnalyseurCommande::tracerCandidats(const CandidatCommande& candidats) const {
  console::trace("testerCommandePersonnalisee :");
  console::trace(std::to_string(candidats.candidatsEnLice.size()) + " candidat(s) p1 :");
  for (const Action* action : candidats.candidatsEnLice)
    console::trace("    " + afficherCandidatAction(*action));
}

// --- Choice ---

std::optional<std::vector<CandidatAction>> AnalyseurCommande::trouverActionPersonnalisee(
    const ElementsPhrase& commande, Correspondance* ceci, Correspondance* cela) {
  const CandidatCommande candidats = chercherCandidatsCommandeSansControle(commande);
  if (!candidats.verbeConnu) return std::nullopt;

  std::vector<CandidatAction> retenus;
  if (!commande.sujet) {
    // Nothing to score: every action fits, but those declared in full outrank the short forms.
    const bool uneComplete = std::any_of(candidats.candidatsEnLice.begin(), candidats.candidatsEnLice.end(),
                                         [](const Action* action) { return !action->simplifiee; });
    for (const Action* action : candidats.candidatsEnLice) {
      if (!uneComplete || !action->simplifiee) retenus.push_back(CandidatAction{action, {}, {}});
    }
    return retenus;
  }

  // A command of the general form carries its second complement both as raw text and as a noun group;
  // either one means that the action must take a cela too.
  const bool avecCela = commande.complement1.has_value() || commande.sujetComplement1.has_value();
  Rang meilleurRang{0, false, false};
  for (const Action* action : candidats.candidatsEnLice) {
    if (!action->cibleCeci) continue;
    ResultatRecherche resultatCeci = verifierCandidatCeciCela(ceci, *action->cibleCeci);
    if (resultatCeci.elementsTrouves.empty()) continue;

    std::optional<ResultatRecherche> resultatCela;
    if (avecCela) {
      if (!action->cibleCela) continue;
      resultatCela = verifierCandidatCeciCela(cela, *action->cibleCela);
      if (resultatCela->elementsTrouves.empty()) continue;
    }

    // Between equal totals, an action declared in full outranks one declared in the short form.
    const Rang rang{resultatCeci.meilleurScore + (resultatCela ? resultatCela->meilleurScore : 0),
                    !action->simplifiee, action->infinitif == commande.infinitif};
    if (rang < meilleurRang) continue;
    if (meilleurRang < rang) {
      meilleurRang = rang;
      retenus.clear();
    }
    std::optional<std::vector<Argument*>> argumentsCela;
    if (resultatCela) argumentsCela = std::move(resultatCela->elementsTrouves);
    retenus.push_back(
        CandidatAction{action, std::move(resultatCeci.elementsTrouves), std::move(argumentsCela)});
  }
  return retenus;
}

bool AnalyseurCommande::estCibleUneClasse(const GroupeNominal& cible) {
  return cible.determinant && ExprReg::catalogue().xDeterminantDeClasse.teste(*cible.determinant);
}

ResultatRecherche AnalyseurCommande::verifierCandidatCeciCela(Correspondance* correspondance,
                                                              const GroupeNominalScore& cible) {
  if (!correspondance) return ResultatRecherche{};
  ResultatRecherche resultat = estCibleUneClasse(cible) ? verifierCibleClasse(*correspondance, cible)
                                                        : verifierCiblePrecise(*correspondance, cible);
  if (verbeux_) {
    console::trace("VerifierCandidat >>> " + std::to_string(resultat.meilleurScore) + " pour « " +
                   texteCible(cible) + " » avec « " + correspondance->intitule.enTexte() + " » (" +
                   std::to_string(correspondance->nbCor) + " correspondance(s))");
  }
  return resultat;
}

bool AnalyseurCommande::aLEtat(const ElementJeu& element, const std::optional<std::string>& etat) {
  return renseigne(etat) && jeu_.etats.possedeEtatElement(&element, *etat, eju_);
}

ResultatRecherche AnalyseurCommande::verifierCibleClasse(Correspondance& correspondance,
                                                         const GroupeNominalScore& cible) {
  ResultatRecherche resultat;
  const std::string nomClasse = ClasseUtils::getIntituleNormalise(cible.nom);
  for (ElementJeu* element : correspondance.elements) {
    if (!ClasseUtils::heriteDe(element->classe, nomClasse)) continue;
    if (renseigne(cible.epithete) && !aLEtat(*element, cible.epithete)) continue;
    retenir(resultat, element, SCORE_CLASSE + (aLEtat(*element, cible.priorite) ? BONUS_PRIORITE_CLASSE : 0));
  }
  if (resultat.meilleurScore == 0 && correspondance.localisation &&
      (nomClasse == "direction" || nomClasse == "intitule")) {
    // The shared directions are constants; no instruction ever changes a direction (executors only
    // change elements), so handing one out as a modifiable argument is safe.
    retenir(resultat, const_cast<Localisation*>(correspondance.localisation), SCORE_DIRECTION);
  }
  if (resultat.meilleurScore == 0 && nomClasse == "intitule") {
    retenir(resultat, &correspondance.intitule, SCORE_MOTS_CLASSE);
  }
  return resultat;
}

ResultatRecherche AnalyseurCommande::verifierCiblePrecise(Correspondance& correspondance,
                                                          const GroupeNominalScore& cible) {
  ResultatRecherche resultat;
  if (!correspondance.elements.empty()) {
    // Only the element's own name counts: one found through a synonym is another thing for the author.
    for (ElementJeu* element : correspondance.elements) {
      if (!nommeExactement(element->intitule, cible)) continue;
      retenir(resultat, element,
              SCORE_PRECIS + (aLEtat(*element, cible.priorite) ? BONUS_PRIORITE_PRECIS : 0));
    }
  } else if (!correspondance.compteurs.empty()) {
    for (Compteur* compteur : correspondance.compteurs) {
      if (nommeExactement(compteur->intitule, cible)) retenir(resultat, compteur, SCORE_COMPTEUR);
    }
  } else if (nommeExactement(correspondance.intitule.intitule, cible)) {
    retenir(resultat, &correspondance.intitule, SCORE_MOTS_PRECIS);
  }
  return resultat;
}

}  // namespace grivon
