#pragma once

#include <optional>
#include <string>

#include "commun/Boite.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/ProprieteJeu.hpp"

namespace grivon {

// A word of the turn that stands for a number.
enum class MotValeur : unsigned char {
  aucun,
  quantiteTapeeCeci,  // "quantitéCeci": the quantity the player typed
  quantiteTapeeCela,
  quantiteDeCeci,  // "quantité ceci": the quantity the element holds
  quantiteDeCela,
  valeurCeci,  // "valeur ceci": the value of a counter
  valeurCela
};

// A value written by the author ("de 2", "3,5", "le prix de ceci", "le score", "\"rouge\""), read once by
// the compiler: a turn only looks up what it names. The readings are tried in this order: a number, a
// word of the turn, a value of the game, the name of a counter.
struct ValeurLue {
  std::string texte;  // as written, without its leading "de": what a text property takes
  std::optional<double> nombre;
  MotValeur mot = MotValeur::aucun;
  Boite<ProprieteJeu> propriete;
  std::optional<GroupeNominal> compteur;
};

}  // namespace grivon
