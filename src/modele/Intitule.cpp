/*
 * Builds the shared direction constants and finds one from its enumeration value. Each constant is
 * a single object handed out by address, so callers receive pointers to it and own nothing.
 */
#include "modele/Intitule.hpp"

namespace grivon {

// The name is copied into both the base's name and its noun group, so neither use may move it.
// Only the address of the Direction class is taken here.
Localisation::Localisation(ELocalisation sonId, std::string determinant, std::string sonNom)
    : Intitule(sonNom, GroupeNominal{std::move(determinant), sonNom, std::nullopt},
               &ClassesRacines::Direction),
      id(sonId) {}

const Localisation Localisations::Nord{ELocalisation::nord, "le ", "nord"};
const Localisation Localisations::Sud{ELocalisation::sud, "le ", "sud"};
const Localisation Localisations::Est{ELocalisation::est, "l'", "est"};
const Localisation Localisations::Ouest{ELocalisation::ouest, "l'", "ouest"};
const Localisation Localisations::Haut{ELocalisation::haut, "le ", "haut"};
const Localisation Localisations::Bas{ELocalisation::bas, "le ", "bas"};
const Localisation Localisations::Interieur{ELocalisation::interieur, "l'", "intérieur"};
const Localisation Localisations::Exterieur{ELocalisation::exterieur, "l'", "extérieur"};

const std::array<const Localisation*, 8>& Localisations::toutes() {
  // Filled on the first call; a direction missing here could not be found by `depuis`.
  static const std::array<const Localisation*, 8> liste{&Nord, &Sud, &Est,       &Ouest,
                                                        &Haut, &Bas, &Interieur, &Exterieur};
  return liste;
}

const Localisation* Localisations::depuis(ELocalisation id) {
  for (const Localisation* localisation : toutes()) {
    if (localisation->id == id) return localisation;
  }
  return nullptr;
}

}  // namespace grivon
