#pragma once

#include <optional>
#include <string>
#include <vector>

namespace grivon {

// One entry of the type tree of game elements.
struct Classe {
  std::string nom;                 // normalised name: lower case, no accents, singular; the look-up key
  std::string intitule;            // the name as written, shown to the author
  const Classe* parent = nullptr;  // never owning
  int niveau = 0;                  // 0 for a root, parent's level + 1 otherwise
  std::vector<std::string> etats;  // states given by default to every element of the class
  std::optional<int> id;           // set by game generation
};

// The built-in classes, shared constants for every compilation. A world or a game works on its own
// copies (see Monde), so that giving ids to classes never touches these.
struct ClassesRacines {
  static const Classe Compteur;
  static const Classe Intitule;
  static const Classe Direction;
  static const Classe Element;
  static const Classe Special;
  static const Classe Lieu;
  static const Classe Objet;
  static const Classe Vivant;
  static const Classe Animal;
  static const Classe Personne;
  static const Classe Obstacle;
  static const Classe Porte;
  static const Classe Contenant;
  static const Classe Support;

  // The thirteen classes a new world starts with, in their order (Direction is not among them).
  static const std::vector<const Classe*>& initialesDuMonde();
};

}  // namespace grivon
