#pragma once

#include <optional>
#include <string_view>

namespace grivon {

// Names of the built-in classes. `joueur` and `inventaire` name no built-in class: they serve as class
// names in inheritance tests and as words in look-ups.
enum class EClasseRacine {
  compteur,
  intitule,
  direction,
  element,
  special,
  lieu,
  objet,
  vivant,
  animal,
  personne,
  porte,
  obstacle,
  contenant,
  support,
  joueur,
  inventaire
};

// Directions, with their stored one-letter values.
enum class ELocalisation { inconnu, nord, sud, est, ouest, haut, bas, interieur, exterieur, dessous, dessus };

// Where an object stands relative to the element that holds it.
enum class PrepositionSpatiale { inconnu = 0, dans = 1, sur = 2, sous = 3 };

enum class TypeValeur { inconnu, mots, nombre };

enum class TypeProprieteJeu {
  inconnu,
  proprieteElement,
  nombreDeProprieteElement,
  nombreDeClasseAttributs,
  nombreDeClasseAttributsPosition
};

enum class TypeRegle { inconnu, si, avant, apres, remplacer };

enum class TypeEvenement { jeu = 0, action = 1, deplacement = 2 };

// The stored value of each member ("compteur", "n", "m", "nbp", "avant", …).
std::string_view versTexte(EClasseRacine valeur);
std::string_view versTexte(ELocalisation valeur);
std::string_view versTexte(TypeValeur valeur);
std::string_view versTexte(TypeProprieteJeu valeur);
std::string_view versTexte(TypeRegle valeur);

// PrepositionSpatiale is also looked up by member name: "dans", "sur", "sous".
std::optional<PrepositionSpatiale> prepositionSpatialeDepuisNom(std::string_view nom);

}  // namespace grivon
