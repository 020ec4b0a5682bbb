#include "modele/ElementGenerique.hpp"

namespace grivon {

std::string PositionSujet::getPosition(std::string_view mot) {
  if (mot.empty()) return "?";
  if (mot == "dessus" || mot == "au-dessus" || mot == "sur") return "sur";
  if (mot == "dessous" || mot == "au-dessous" || mot == "sous") return "sous";
  if (mot == "dedans" || mot == "dans") return "dans";
  return "??";
}

std::string Reaction::reactionIntitule(const Reaction* reaction) {
  if (!reaction || reaction->sujets.empty()) return "(aucun sujet)";
  return reaction->sujets.front().enTexte();
}

ElementGenerique::ElementGenerique(std::optional<std::string> determinant, std::string nom,
                                   std::optional<std::string> epithete, std::string classeIntitule,
                                   const Classe* classe, std::optional<PositionSujet> positionString,
                                   Genre genre, Nombre nombre, int quantite,
                                   std::vector<std::string> attributs)
    : determinant(std::move(determinant)),
      nom(std::move(nom)),
      epithete(std::move(epithete)),
      classeIntitule(std::move(classeIntitule)),
      classe(classe),
      positionString(std::move(positionString)),
      genre(genre),
      nombre(nombre),
      quantite(quantite),
      attributs(std::move(attributs)) {
  if (nombre == Nombre::p) {
    nomP = this->nom;
    epitheteP = this->epithete;
  } else if (nombre == Nombre::s) {
    nomS = this->nom;
    epitheteS = this->epithete;
  }
}

}  // namespace grivon
