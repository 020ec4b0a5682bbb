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

ElementGenerique::ElementGenerique(std::optional<std::string> sonDeterminant, std::string sonNom,
                                   std::optional<std::string> sonEpithete, std::string saClasseIntitule,
                                   const Classe* saClasse, std::optional<PositionSujet> saPosition,
                                   Genre sonGenre, Nombre sonNombre, int saQuantite,
                                   std::vector<std::string> sesAttributs)
    : determinant(std::move(sonDeterminant)),
      nom(std::move(sonNom)),
      epithete(std::move(sonEpithete)),
      classeIntitule(std::move(saClasseIntitule)),
      classe(saClasse),
      positionString(std::move(saPosition)),
      genre(sonGenre),
      nombre(sonNombre),
      quantite(saQuantite),
      attributs(std::move(sesAttributs)) {
  if (nombre == Nombre::p) {
    nomP = this->nom;
    epitheteP = this->epithete;
  } else if (nombre == Nombre::s) {
    nomS = this->nom;
    epitheteS = this->epithete;
  }
}

}  // namespace grivon
