#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modele/Condition.hpp"
#include "modele/Jeu.hpp"
#include "moteur/ContexteTour.hpp"
#include "moteur/ElementsJeuUtils.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

// Decides whether a condition of the scenario holds in one game, at the moment it is asked. Nothing of
// the game changes: states, positions, neighbours, counters, the history and the context are only read.
class ConditionsUtils {
 public:
  ConditionsUtils(Jeu& jeu, bool verbeux = false) : jeu_(jeu), verbeux_(verbeux), eju_(jeu, verbeux) {}

  // True, false, or absent for a link it does not handle. The tree comes from the compiler.
  std::optional<bool> siEstVrai(const ConditionMulti& condition, const ContexteTour& contexte);
  bool siEstVraiSansLien(const Condition& condition, const ContexteTour& contexte);
  bool verifierConditionEst(const Condition& condition, const Intitule* sujet);
  bool verifierConditionExiste(const Condition& condition, const Intitule* sujet,
                               const ContexteTour& contexte);
  // The object of "possède" and "porte".
  Objet* trouverObjetCible(std::string_view complement, const GroupeNominal* groupe,
                           const ContexteTour& contexte);

 private:
  Jeu& jeu_;
  bool verbeux_;
  ElementsJeuUtils eju_;

  bool evaluer(const Condition& condition, const ContexteTour& contexte);
  bool historiqueContient(const Condition& condition) const;
  Cible trouverSujet(const Condition& condition, const ContexteTour& contexte);
  Cible trouverSujetParNom(const Condition& condition, const ContexteTour& contexte);
  Cible trouverVoisinVers(const GroupeNominal& sujet, const ContexteTour& contexte);
  bool evaluerElement(const Condition& condition, ElementJeu& element, const ContexteTour& contexte);
  static const Intitule* argumentNomme(const Condition& condition, const ContexteTour& contexte);
  bool contientADesNiveaux(const ElementJeu& contenant, const Intitule& contenu);
  bool reagit(const Condition& condition, const ElementJeu& element, const ContexteTour& contexte);
  bool evaluerCompteur(const Condition& condition, const Compteur& compteur, const ContexteTour& contexte);
  bool evaluerDirection(const Condition& condition, const Localisation& direction,
                        const ContexteTour& contexte);
  bool evaluerIntitule(const Condition& condition, const Intitule& intitule, const ContexteTour& contexte);
  bool seTrouve(const Condition& condition, const ElementJeu& element, const ContexteTour& contexte);
  bool prepositionExiste(const Condition& condition, const ContexteTour& contexte) const;
  bool sortieExiste(const Condition& condition, const Intitule* sujet);
  bool obstacleExiste(const Intitule* sujet, EClasseRacine type);
  bool apercuExiste(const Intitule* sujet);
};

}  // namespace grivon
