/*
 * Answers questions about declared elements in words: the short form of a position, the label of a
 * reaction, the singular and plural of a noun and its adjective. The number forms are worked out
 * at each call from nom, epithete, nombre and nomAutreNombre, so changing one of these fields
 * changes the answers at once. Nothing is cached.
 */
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
      attributs(std::move(sesAttributs)) {}

namespace {
// The adjective accessors return references, so their empty answer must outlive the call; a local
// nullopt would dangle.
const std::optional<std::string> aucuneEpithete;
}  // namespace

std::optional<std::string> ElementGenerique::nomS() const {
  return nombre == Nombre::s ? std::optional<std::string>(nom) : nomAutreNombre;
}

const std::optional<std::string>& ElementGenerique::epitheteS() const {
  return nombre == Nombre::s ? epithete : aucuneEpithete;
}

// A singular "cheval" with the note "chevaux" gives "chevaux" here and "cheval" in nomS; without
// the note this is nullopt.
std::optional<std::string> ElementGenerique::nomP() const {
  switch (nombre) {
    case Nombre::p:
      return nom;
    case Nombre::s:
      return nomAutreNombre;
    case Nombre::i:
      return std::nullopt;
  }
  return std::nullopt;
}

const std::optional<std::string>& ElementGenerique::epitheteP() const {
  return nombre == Nombre::p ? epithete : aucuneEpithete;
}

}  // namespace grivon
