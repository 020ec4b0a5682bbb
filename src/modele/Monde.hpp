#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "modele/Action.hpp"
#include "modele/BalisesDesTextes.hpp"
#include "modele/Classe.hpp"
#include "modele/ConditionsDesTextes.hpp"
#include "modele/ElementGenerique.hpp"
#include "modele/MessageCompilation.hpp"
#include "modele/Regle.hpp"

namespace grivon {

// The compiled world. It owns its classes (copies of the built-in ones first, then the author's types and
// the classes created on first mention) and every declared element; the lists below point into them.
struct Monde {
  std::vector<std::unique_ptr<Classe>> classes;
  std::vector<std::unique_ptr<ElementGenerique>> elements;  // every declared element, in declaration order

  std::vector<ElementGenerique*> lieux;
  std::vector<ElementGenerique*> objets;             // every element whose class inherits from objet
  std::vector<ElementGenerique*> portesEtObstacles;  // …of which those that inherit from obstacle
  std::vector<ElementGenerique*> classiques;         // …those that are neither obstacles nor the player
  std::vector<ElementGenerique*> speciaux;  // the player, the inventory, the game, the licence, the site

  // Starts with copies of the thirteen initial built-in classes, parents relinked to the copies.
  Monde();
  Monde(Monde&&) = default;
  Monde& operator=(Monde&&) = default;
  Monde(const Monde&) = delete;
  Monde& operator=(const Monde&) = delete;

  // The world's own class named `nom` (normalised), or nullptr: the first one of that name.
  const Classe* classeNommee(const std::string& nom) const;

 private:
  // The classes by name, brought up to date with the classes added since the last look-up (classes are
  // only ever added): a scan for every type made compiling many types quadratic.
  mutable std::unordered_map<std::string, const Classe*> classesParNom_;
  mutable std::size_t classesIndexees_ = 0;
};

// What a compilation returns.
struct ResultatCompilation {
  Monde monde;
  std::vector<Regle> regles;
  std::vector<Action> actions;
  std::vector<ElementGenerique*> compteurs;  // elements of the world whose class inherits from compteur
  std::vector<MessageCompilation> erreurs;
  // What compiles but is most likely a mistake; kept apart from the errors, which alone make it fail.
  std::vector<MessageCompilation> avertissements;
  std::vector<Aide> aides;
  Parametres parametres;
  // The conditions of the texts' "[si …]" tags, parsed once.
  ConditionsDesTextes conditionsDesTextes;
  // The bracket tags of the texts, read once; shared with every game generated from the compilation.
  std::shared_ptr<const BalisesDesTextes> balisesDesTextes = std::make_shared<const BalisesDesTextes>();
};

}  // namespace grivon
