/*
 * Keeps the values of places and objects as named text properties and turns them into what callers
 * ask for. Reads go through propriete and writes through definirPropriete, so a quantity becomes
 * decimal text when set and is parsed again when read. The constructors of Objet and Lieu store
 * their first property the same way, once the base part is built. The remaining functions convert
 * positions, objects and determinants to and from text.
 */
#include "modele/ElementJeu.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

#include "langue/MotUtils.hpp"
#include "modele/ElementGenerique.hpp"
#include "modele/Enumerations.hpp"

namespace grivon {

// The pointer aims into the vector, so a later definirPropriete that appends may invalidate it. If
// two properties share a name, the first one wins.
ProprieteElement* ElementJeu::propriete(std::string_view nomPropriete) {
  for (auto& candidate : proprietes) {
    if (candidate.nom == nomPropriete) return &candidate;
  }
  return nullptr;
}

const ProprieteElement* ElementJeu::propriete(std::string_view nomPropriete) const {
  for (const auto& candidate : proprietes) {
    if (candidate.nom == nomPropriete) return &candidate;
  }
  return nullptr;
}

void ElementJeu::definirPropriete(std::string_view nomPropriete, TypeValeur type, std::string valeur) {
  if (auto* existante = propriete(nomPropriete)) {
    // The type argument is ignored here and nbAffichage is kept, so a new text does not reset its
    // display count.
    existante->valeur = std::move(valeur);
  } else {
    proprietes.push_back(ProprieteElement{std::string(nomPropriete), type, std::move(valeur), 0});
  }
}

std::optional<int> ElementJeu::quantite() const {
  const auto* stockee = propriete("quantité");
  if (!stockee) return std::nullopt;
  int valeur = 0;
  const char* debut = stockee->valeur.data();
  // Reads the leading integer: "12 kg" gives 12, while an empty, non-numeric or out-of-range value
  // gives nullopt.
  const auto [fin, erreur] = std::from_chars(debut, debut + stockee->valeur.size(), valeur);
  if (erreur != std::errc() || fin == debut) return std::nullopt;
  return valeur;
}

void ElementJeu::setQuantite(int valeur) {
  definirPropriete("quantité", TypeValeur::nombre, std::to_string(valeur));
}

std::optional<std::string> ElementJeu::valeurDe(std::string_view nomPropriete) const {
  const auto* stockee = propriete(nomPropriete);
  if (!stockee) return std::nullopt;
  return stockee->valeur;
}

std::optional<int> ElementJeu::nbAffichageDe(std::string_view nomPropriete) const {
  const auto* stockee = propriete(nomPropriete);
  if (!stockee) return std::nullopt;
  return stockee->nbAffichage;
}

PrepositionSpatiale PositionObjet::getPrepositionSpatiale(std::string_view texte) {
  // The typographic and the straight apostrophe differ in their bytes, hence two tests. They come
  // before the first-word rule, which would see just "à" and answer inconnu.
  if (texte.starts_with("à l’intérieur") || texte.starts_with("à l'intérieur"))
    return PrepositionSpatiale::dans;
  // Without a space, find gives npos and substr keeps the whole text.
  const auto finPremierMot = texte.find(' ');
  const auto premierMot = texte.substr(0, finPremierMot);
  if (premierMot == "sur" || premierMot == "sûr") return PrepositionSpatiale::sur;
  if (premierMot == "sous") return PrepositionSpatiale::sous;
  if (premierMot == "dans") return PrepositionSpatiale::dans;
  return PrepositionSpatiale::inconnu;
}

std::string_view PositionObjet::prepositionSpacialeToString(PrepositionSpatiale pre) {
  switch (pre) {
    case PrepositionSpatiale::dans:
      return "dans";
    case PrepositionSpatiale::sous:
      return "sous";
    case PrepositionSpatiale::sur:
      return "sur";
    case PrepositionSpatiale::inconnu:
      return "??";
  }
  return "??";
}

Objet::Objet(int sonId, std::string sonNom, std::optional<GroupeNominal> sonIntitule, const Classe* saClasse,
             int quantite, std::optional<Genre> sonGenre, std::optional<Nombre> sonNombre)
    : ElementJeu(sonId, std::move(sonNom), std::move(sonIntitule), saClasse) {
  genre = sonGenre;
  nombre = sonNombre;
  setQuantite(quantite);
}

// Defined here because ElementJeu.hpp merely declares Reaction, and destroying or copying the
// vector needs the complete type. Declaring these members also suppresses the implicit moves, so
// std::move on an Objet copies it.
Objet::~Objet() = default;
Objet::Objet(const Objet&) = default;
Objet& Objet::operator=(const Objet&) = default;

Lieu::Lieu(int sonId, std::string sonNom, std::optional<GroupeNominal> sonIntitule, std::string titre,
           const Classe* saClasse)
    : ElementJeu(sonId, std::move(sonNom), std::move(sonIntitule), saClasse) {
  setTitre(std::move(titre));
}

// sonNom is copied into both places rather than moved: arguments are evaluated in an unspecified
// order, and a move could leave the default noun group empty.
Compteur::Compteur(std::string sonNom, double saValeur, std::optional<GroupeNominal> sonIntitule,
                   const Classe* saClasse)
    : Intitule(sonNom,
               sonIntitule ? std::move(sonIntitule)
                           : std::optional<GroupeNominal>(GroupeNominal{std::nullopt, sonNom, std::nullopt}),
               saClasse),
      valeur(saValeur) {}

std::string serialiserObjet(const Objet& objet) {
  nlohmann::json json{{"id", objet.id}, {"nom", objet.nom}, {"etats", objet.etats}};
  if (objet.position) {
    json["position"] = {{"pre", std::string(PositionObjet::prepositionSpacialeToString(objet.position->pre))},
                        {"cibleType", std::string(versTexte(objet.position->cibleType))},
                        {"cibleId", objet.position->cibleId}};
  }
  // Invalid UTF-8 in a name is replaced; the default handler would make dump throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A missing number counts as singular and a missing gender as masculine, so an element with
// neither gets "un ".
std::string determinantIndefini(const ElementJeu& element) {
  const std::string& nom = element.intitule ? element.intitule->nom : element.nom;
  switch (element.nombre.value_or(Nombre::s)) {
    case Nombre::p:
      return "des ";
    case Nombre::s:
      return element.genre == Genre::f ? "une " : "un ";
    case Nombre::i:
      // Neutral gender elides whatever the first letter. The elided form has no trailing space, so
      // the noun can follow directly.
      if (MotUtils::estElidable(nom) || element.genre == Genre::n) return "de l’";
      return element.genre == Genre::f ? "de la " : "du ";
  }
  return "un ";
}

}  // namespace grivon
