/*
 * Answers two kinds of question that conditions put about a subject: whether it is a given thing
 * ("est") and whether something of it exists ("existe"). The first lets the determiner of the
 * complement choose between a test of class, of name and of state. The second goes by the word
 * asked for, and falls back on the properties of the element when no special word matches. Exits,
 * doors and obstacles are all looked up by direction, so a subject that is only a name must first
 * be turned into one.
 */
#include <algorithm>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/ConditionsUtils.hpp"

namespace grivon {

namespace {

// Names compare whatever the capitals: "composer Hortense" is "composer hortense".
bool memeNom(const GroupeNominal& groupe, const GroupeNominal& complement) {
  // Two missing epithets compare equal, but a missing one never equals a present one: "porte" does
  // not match "porte rouge".
  const auto epithete = [](const GroupeNominal& g) {
    return g.epithete ? std::optional<std::string>(utf8::minuscules(*g.epithete)) : std::nullopt;
  };
  return utf8::minuscules(groupe.nom) == utf8::minuscules(complement.nom) &&
         epithete(groupe) == epithete(complement);
}

const Localisation* directionDe(const Intitule* sujet) {
  // The cast gives null for a null subject, so the null test can wait until the next line. A
  // subject that is not a direction itself is then tried by its name.
  if (const auto* direction = dynamic_cast<const Localisation*>(sujet)) return direction;
  if (sujet == nullptr || !sujet->intitule) return nullptr;
  return ElementsJeuUtils::trouverLocalisation(*sujet->intitule);
}

}  // namespace

bool ConditionsUtils::verifierConditionEst(const Condition& condition, const Intitule* sujet) {
  if (sujet == nullptr) return false;
  const auto* element = dynamic_cast<const ElementJeu*>(sujet);
  const auto& complement = condition.sujetComplement;
  // A complement without a determiner goes on to the state test further down, which reads
  // condition.complement and not this nominal group.
  if (complement && complement->determinant) {
    const std::string determinant = utf8::minuscules(*complement->determinant);
    // The determiner is compared whole, with its trailing blank: "un" without one would end in the
    // error below. Elided forms have no blank and are listed with both apostrophes.
    static const std::vector<std::string_view> indefinis = {"un ", "une ",  "des ", "de la ",
                                                            "du ", "de l’", "de l'"};
    static const std::vector<std::string_view> definis = {"la ", "le ", "l’", "l'", "les "};
    if (std::find(indefinis.begin(), indefinis.end(), determinant) != indefinis.end()) {
      return ClasseUtils::heriteDe(sujet->classe, ClasseUtils::getIntituleNormalise(complement->nom));
    }
    if (std::find(definis.begin(), definis.end(), determinant) != definis.end()) {
      if (sujet->intitule && memeNom(*sujet->intitule, *complement)) return true;
      // Only elements carry synonyms; any other subject has just its own name to match.
      if (element != nullptr && element->synonymes) {
        for (const GroupeNominal& synonyme : *element->synonymes) {
          if (memeNom(synonyme, *complement)) return true;
        }
      }
      return false;
    }
    console::erreur("verifierConditionEst : déterminant pas géré: " + *complement->determinant);
    return false;
  }
  const std::string attendu = condition.complement.value_or("");
  // An element is asked for its states. Of the other subjects, a Compteur ends in the error below
  // and the rest compare their text, whatever the capitals.
  if (element != nullptr) return jeu_.etats.possedeEtatElement(element, attendu, eju_);
  if (dynamic_cast<const Compteur*>(sujet) == nullptr)
    return utf8::minuscules(sujet->enTexte()) == utf8::minuscules(attendu);
  console::erreur("verbe « est » utilisé sur un type non supporté.");
  return false;
}

bool ConditionsUtils::verifierConditionExiste(const Condition& condition, const Intitule* sujet,
                                              const ContexteTour& contexte) {
  // The nominal group wins over the plain complement for the first three words. The later tests
  // read the plain complement alone.
  const std::string quoi = condition.sujetComplement ? utf8::minuscules(condition.sujetComplement->nom)
                                                     : utf8::minuscules(condition.complement.value_or(""));
  if (quoi == "sortie") return sortieExiste(condition, sujet);
  if (quoi == "porte") {
    console::avertissement("Test des portes");
    return obstacleExiste(sujet, EClasseRacine::porte);
  }
  if (quoi == "obstacle") {
    console::avertissement("Test des obstacles");
    return obstacleExiste(sujet, EClasseRacine::obstacle);
  }
  const std::string complement = utf8::minuscules(condition.complement.value_or(""));
  if (complement == "préposition") return prepositionExiste(condition, contexte);
  if (complement == "aperçu" || complement == "apercu") return apercuExiste(sujet);
  const auto* element = dynamic_cast<const ElementJeu*>(sujet);
  if (element == nullptr) return false;
  // A property with an empty value counts as missing, and the search goes on in case a later one
  // of the same name is filled.
  for (const ProprieteElement& propriete : element->proprietes) {
    if (utf8::minuscules(propriete.nom) == complement && !propriete.valeur.empty()) return true;
  }
  return false;
}

bool ConditionsUtils::sortieExiste(const Condition& condition, const Intitule* sujet) {
  Lieu* ici = eju_.curLieu();
  if (ici == nullptr || sujet == nullptr) return false;
  const Localisation* direction = nullptr;
  // A place is replaced by the direction in which it adjoins the current one. A place that is not
  // a neighbour simply has no exit here, so this returns without an error message.
  if (const auto* lieu = dynamic_cast<const Lieu*>(sujet)) {
    for (const Voisin& voisin : ici->voisins) {
      if (voisin.type == EClasseRacine::lieu && voisin.id == lieu->id) {
        direction = Localisations::depuis(voisin.localisation);
        break;
      }
    }
    if (direction == nullptr) return false;
  } else {
    direction = directionDe(sujet);
  }
  if (direction == nullptr) {
    console::erreur("siEstVraiSansLien: sorties vers '" + sujet->enTexte() + "' direction inconnue.");
    return false;
  }
  Lieu* voisin = eju_.getLieu(eju_.getVoisinDirectionID(*direction, EClasseRacine::lieu));
  if (voisin == nullptr && direction->id == ELocalisation::exterieur) {
    // Going out of a place with a single visible neighbour leads there, whatever its direction.
    const std::vector<Voisin> visibles = eju_.getLieuxVoisinsVisibles(*ici);
    if (visibles.size() == 1) {
      // The direction has to change along with the neighbour, because the door and the obstacle
      // are looked up with it below.
      voisin = eju_.getLieu(visibles.front().id);
      direction = Localisations::depuis(visibles.front().localisation);
    }
  }
  if (voisin == nullptr || direction == nullptr) return false;
  const std::optional<std::string> epithete =
      condition.sujetComplement ? condition.sujetComplement->epithete : std::nullopt;
  const bool accessible = epithete && utf8::minuscules(*epithete) == "accessible";
  if (epithete && !accessible) console::erreur("siEstVrai sorties «" + *epithete + "» pas pris en charge.");
  const ListeEtats& etats = jeu_.etats;
  if (const Objet* porte = eju_.getObjet(eju_.getVoisinDirectionID(*direction, EClasseRacine::porte))) {
    // "accessible" needs the door to be open. Without an epithet the door hides the exit only when
    // it is both invisible and closed: a visible closed door still shows a way out.
    if (epithete) {
      if (!accessible || !etats.possedeEtatIdElement(porte, etats.ouvertID, eju_)) return false;
    } else if (etats.possedeEtatIdElement(porte, etats.invisibleID, eju_) &&
               etats.possedeEtatIdElement(porte, etats.fermeID, eju_)) {
      return false;
    }
  }
  if (const Objet* obstacle = eju_.getObjet(eju_.getVoisinDirectionID(*direction, EClasseRacine::obstacle))) {
    // An obstacle of any kind rules out an exit asked for with an epithet; without one, only a
    // covering obstacle does.
    if (epithete) return false;
    return !etats.possedeEtatIdElement(obstacle, etats.couvrantID, eju_);
  }
  return true;
}

bool ConditionsUtils::obstacleExiste(const Intitule* sujet, EClasseRacine type) {
  const Localisation* direction = directionDe(sujet);
  if (direction == nullptr) {
    console::erreur(std::string("siEstVraiSansLien: ") +
                    (type == EClasseRacine::porte ? "porte" : "obstacle") + " vers '" +
                    (sujet ? sujet->enTexte() : std::string()) + "' direction inconnue.");
    return false;
  }
  const Objet* trouve = eju_.getObjet(eju_.getVoisinDirectionID(*direction, type));
  // An invisible door or obstacle is answered as if there were none.
  return trouve != nullptr && !jeu_.etats.possedeEtatIdElement(trouve, jeu_.etats.invisibleID, eju_);
}

bool ConditionsUtils::apercuExiste(const Intitule* sujet) {
  // Only a subject that already is a direction leads to the neighbouring place; a name is not
  // resolved here as directionDe would do.
  if (const auto* direction = dynamic_cast<const Localisation*>(sujet)) {
    const Lieu* voisin = eju_.getLieu(eju_.getVoisinDirectionID(*direction, EClasseRacine::lieu));
    if (voisin == nullptr) {
      console::erreur("cond aperçu existe vers direction: voisin pas trouvé dans cette direction.");
      return false;
    }
    return voisin->apercu().has_value();
  }
  const auto* element = dynamic_cast<const ElementJeu*>(sujet);
  return element != nullptr && element->apercu().has_value();
}

}  // namespace grivon
