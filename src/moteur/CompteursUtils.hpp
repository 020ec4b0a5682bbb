#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "modele/ElementJeu.hpp"
#include "modele/ValeurLue.hpp"
#include "moteur/ContexteTour.hpp"
#include "moteur/ElementsJeuUtils.hpp"

namespace grivon {

// The values named in instructions and conditions (numbers, counters, property phrases) and the change
// of a counter or of a property by "vaut", "augmente" and "diminue".
struct CompteursUtils {
  // Changes the target in place; nothing happens for a null target.
  static void changerValeurCompteurOuPropriete(Compteur* compteur, std::string_view verbe,
                                               const ValeurLue& valeur, ElementsJeuUtils& eju,
                                               const ContexteTour& contexte);
  static void changerValeurCompteurOuPropriete(ProprieteElement* propriete, std::string_view verbe,
                                               const ValeurLue& valeur, ElementsJeuUtils& eju,
                                               const ContexteTour& contexte);
  // What a number, "quantitéCeci", "valeur ceci", a property phrase or a counter name stands for now;
  // absent when the value names no number.
  static std::optional<double> intituleValeurVersNombre(const ValeurLue& valeur, const ContexteTour& contexte,
                                                        ElementsJeuUtils& eju);
  // A quoted text without its quotes, or the value of the property phrase it holds.
  static std::string intituleValeurVersString(const ValeurLue& valeur, const ContexteTour& contexte,
                                              ElementsJeuUtils& eju);
  static std::unique_ptr<Compteur> proprieteElementVersCompteur(const ProprieteElement& propriete);
  // "2", "2.5", "-3": the shortest decimal form, as values are stored.
  static std::string nombreVersTexte(double nombre);
};

}  // namespace grivon
