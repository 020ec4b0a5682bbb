/*
 * Turns a reference to a game value into readable French, choosing the wording from its type and
 * the elided or full preposition from the first letter of the word that follows.
 */
#include "modele/ProprieteJeu.hpp"

namespace grivon {

// Only the first byte is tested; an empty word gets "de ".
std::string_view ProprieteJeu::getDe(std::string_view mot) {
  if (!mot.empty()) {
    switch (mot.front()) {
      case 'a':
      case 'e':
      case 'i':
      case 'o':
      case 'u':
      case 'y':
      case 'A':
      case 'E':
      case 'I':
      case 'O':
      case 'U':
      case 'Y':
        return "d’";
      default:
        break;
    }
  }
  return "de ";
}

std::string ProprieteJeu::enTexte() const {
  // Absent names become empty strings, so a partly filled reference can still be printed.
  const std::string nomPropriete = intituleProprieteElement ? intituleProprieteElement->nom : std::string();
  const std::string nomElement = intituleElement ? intituleElement->enTexte() : std::string();
  // Shared by both class counts: class "objet" with state "rouge" gives "nombre d’objet rouge", to
  // which the positioned case adds the preposition and element.
  const auto nombreDeClasse = [this] {
    std::string texte = "nombre " + std::string(getDe(intituleClasse)) + intituleClasse;
    for (const auto& etat : nomsEtats) texte += " " + etat;
    return texte;
  };
  switch (type) {
    case TypeProprieteJeu::nombreDeProprieteElement:
      return "nombre " + std::string(getDe(nomPropriete)) + nomPropriete + " → " + nomElement;
    case TypeProprieteJeu::proprieteElement:
      return nomPropriete + " → " + nomElement;
    case TypeProprieteJeu::nombreDeClasseAttributs:
      return nombreDeClasse();
    case TypeProprieteJeu::nombreDeClasseAttributsPosition:
      return nombreDeClasse() + " " +
             std::string(PositionObjet::prepositionSpacialeToString(prepositionSpatiale)) + " " + nomElement;
    case TypeProprieteJeu::inconnu:
      break;
  }
  return "???";
}

}  // namespace grivon
