#pragma once

#include <array>
#include <optional>
#include <string>

#include "modele/Classe.hpp"
#include "modele/Enumerations.hpp"
#include "modele/GroupeNominal.hpp"

namespace grivon {

// Anything that can be named in a command or an instruction.
struct Intitule {
  std::string nom;
  std::optional<GroupeNominal> intitule;
  const Classe* classe = nullptr;

  Intitule() = default;
  Intitule(std::string sonNom, std::optional<GroupeNominal> sonIntitule, const Classe* saClasse)
      : nom(std::move(sonNom)), intitule(std::move(sonIntitule)), classe(saClasse) {}
  virtual ~Intitule() = default;
  Intitule(const Intitule&) = default;
  Intitule& operator=(const Intitule&) = default;
  Intitule(Intitule&&) = default;
  Intitule& operator=(Intitule&&) = default;

  // The noun group's text when there is one, else the name.
  std::string enTexte() const { return intitule ? intitule->enTexte() : nom; }
};

// A direction. Its class is the built-in Direction.
struct Localisation : Intitule {
  ELocalisation id = ELocalisation::inconnu;

  Localisation(ELocalisation id, std::string determinant, std::string nom);
};

// The eight shared directions ("dessous" and "dessus" have none).
struct Localisations {
  static const Localisation Nord;
  static const Localisation Sud;
  static const Localisation Est;
  static const Localisation Ouest;
  static const Localisation Haut;
  static const Localisation Bas;
  static const Localisation Interieur;
  static const Localisation Exterieur;

  static const std::array<const Localisation*, 8>& toutes();
  // The shared instance of a direction, or nullptr for inconnu, dessous and dessus.
  static const Localisation* depuis(ELocalisation id);
};

}  // namespace grivon
