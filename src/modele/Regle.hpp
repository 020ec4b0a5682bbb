#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modele/Classe.hpp"
#include "modele/Enumerations.hpp"
#include "modele/Instruction.hpp"

namespace grivon {

// What a rule listens to: an action with its arguments, a movement, or the start of the game.
struct Evenement {
  TypeEvenement type = TypeEvenement::action;
  std::optional<std::string> infinitif;  // for a movement: the destination as written
  bool isCeci = false;
  std::optional<std::string> prepositionCeci;
  std::optional<int> quantiteCeci;
  std::optional<std::string> ceci;  // lower case; "un "/"une " in front names a class
  const Classe* classeCeci = nullptr;
  bool isCela = false;
  std::string prepositionCela;
  std::optional<int> quantiteCela;
  std::optional<std::string> cela;
  const Classe* classeCela = nullptr;

  // The start of the game: event jeu, "commencer", ceci "jeu" of class Special.
  static Evenement commencerJeu();
};

struct Regle {
  TypeRegle typeRegle = TypeRegle::inconnu;
  std::vector<Evenement> evenements;
  std::string consequencesBrutes;
  std::vector<Instruction> instructions;
  int ligne = 0;  // of the sentence that declares it, for the messages about its body; 0 when unknown

  // "avant prendre la pomme", "après une action quelconque", or "(aucune règle)".
  static std::string regleIntitule(const Regle* regle);
};

}  // namespace grivon
