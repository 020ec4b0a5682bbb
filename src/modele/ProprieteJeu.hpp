#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/Classe.hpp"
#include "modele/ElementJeu.hpp"
#include "modele/Enumerations.hpp"
#include "modele/GroupeNominal.hpp"

namespace grivon {

// A reference, inside an expression, to a value of the game: a property of an element, or a number of
// elements of a class that have up to two states, possibly restricted to the contents of an element.
struct ProprieteJeu {
  TypeProprieteJeu type = TypeProprieteJeu::inconnu;
  std::optional<GroupeNominal> intituleProprieteElement;  // the property's name is in `nom`
  ProprieteElement* proprieteElement = nullptr;           // once resolved
  std::string intituleClasse;
  const Classe* classe = nullptr;      // once resolved
  std::vector<std::string> nomsEtats;  // at most two
  std::optional<GroupeNominal> intituleElement;
  ElementJeu* element = nullptr;  // once resolved
  PrepositionSpatiale prepositionSpatiale = PrepositionSpatiale::inconnu;

  // Readable form: "nombre de pommes → panier", "description → coffre", "nombre d’objets rouges dans …".
  std::string enTexte() const;

  // "d’" before a vowel or y (either case), "de " otherwise.
  static std::string_view getDe(std::string_view mot);
};

}  // namespace grivon
