/*
 * Maps the model's enumerations to short texts, and one of them back from its name. Each versTexte
 * overload is a plain switch returning a view of a literal, which stays valid for the whole run
 * and needs no allocation. A text has meaning only together with its enumeration: "n" is nord for
 * ELocalisation but nombre for TypeValeur. The switches have no default label, which lets a
 * compiler warn when a new member is left out.
 */
#include "modele/Enumerations.hpp"

namespace grivon {

std::string_view versTexte(EClasseRacine valeur) {
  switch (valeur) {
    case EClasseRacine::compteur:
      return "compteur";
    case EClasseRacine::intitule:
      return "intitule";
    case EClasseRacine::direction:
      return "direction";
    case EClasseRacine::element:
      return "element";
    case EClasseRacine::special:
      return "special";
    case EClasseRacine::lieu:
      return "lieu";
    case EClasseRacine::objet:
      return "objet";
    case EClasseRacine::vivant:
      return "vivant";
    case EClasseRacine::animal:
      return "animal";
    case EClasseRacine::personne:
      return "personne";
    case EClasseRacine::porte:
      return "porte";
    case EClasseRacine::obstacle:
      return "obstacle";
    case EClasseRacine::contenant:
      return "contenant";
    case EClasseRacine::support:
      return "support";
    case EClasseRacine::joueur:
      return "joueur";
    case EClasseRacine::inventaire:
      return "inventaire";
  }
  // Reached only by a value outside the enumeration, such as a cast integer; the empty text
  // matches no member.
  return "";
}

// Letters must stay distinct for a direction to be told from its text: "e" is est, so exterieur
// takes "x", and dessous and dessus take "d" and "u".
std::string_view versTexte(ELocalisation valeur) {
  switch (valeur) {
    case ELocalisation::inconnu:
      return "?";
    case ELocalisation::nord:
      return "n";
    case ELocalisation::sud:
      return "s";
    case ELocalisation::est:
      return "e";
    case ELocalisation::ouest:
      return "o";
    case ELocalisation::haut:
      return "h";
    case ELocalisation::bas:
      return "b";
    case ELocalisation::interieur:
      return "i";
    case ELocalisation::exterieur:
      return "x";
    case ELocalisation::dessous:
      return "d";
    case ELocalisation::dessus:
      return "u";
  }
  // The same text as inconnu, so an out-of-range value cannot be told from an unknown direction.
  return "?";
}

std::string_view versTexte(TypeValeur valeur) {
  switch (valeur) {
    case TypeValeur::inconnu:
      return "?";
    case TypeValeur::mots:
      return "m";
    case TypeValeur::nombre:
      return "n";
  }
  return "?";
}

std::string_view versTexte(TypeProprieteJeu valeur) {
  switch (valeur) {
    case TypeProprieteJeu::inconnu:
      return "?";
    case TypeProprieteJeu::proprieteElement:
      return "p";
    case TypeProprieteJeu::nombreDeProprieteElement:
      return "nbp";
    case TypeProprieteJeu::nombreDeClasseAttributs:
      return "nbc";
    case TypeProprieteJeu::nombreDeClasseAttributsPosition:
      return "nbcp";
  }
  return "?";
}

std::string_view versTexte(TypeRegle valeur) {
  switch (valeur) {
    case TypeRegle::inconnu:
      return "?";
    case TypeRegle::si:
      return "si";
    case TypeRegle::avant:
      return "avant";
    case TypeRegle::apres:
      // Written without its accent, so a comparison with "après" fails.
      return "apres";
    case TypeRegle::remplacer:
      return "remplacer";
  }
  return "?";
}

std::optional<PrepositionSpatiale> prepositionSpatialeDepuisNom(std::string_view nom) {
  if (nom == "dans") return PrepositionSpatiale::dans;
  if (nom == "sur") return PrepositionSpatiale::sur;
  if (nom == "sous") return PrepositionSpatiale::sous;
  if (nom == "inconnu") return PrepositionSpatiale::inconnu;
  return std::nullopt;
}

}  // namespace grivon
