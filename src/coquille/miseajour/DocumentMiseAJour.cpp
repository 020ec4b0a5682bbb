/*
 * Turns the endpoint's JSON into a Publication or an error text. lireDocument reads the fields
 * common to all platforms, picks the object that holds the download, and leaves the rest to
 * lireTelechargement. Optional texts that are missing stay empty.
 */
#include "coquille/miseajour/DocumentMiseAJour.hpp"

#include <nlohmann/json.hpp>

namespace grivon::coquille {

namespace {

using Json = nlohmann::json;

// A value of another type counts as missing: "version": 2 gives an empty string, and lireDocument
// then tries "name".
std::string texte(const Json& objet, const char* cle) {
  const auto it = objet.find(cle);
  return it != objet.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The download's fields, at the root or in the platform's entry.
std::variant<Publication, ErreurDocument> lireTelechargement(const Json& entree, Publication publication) {
  publication.adresse = texte(entree, "url");
  if (publication.adresse.empty()) return ErreurDocument{"Unable to extract `url` from remote server"};
  publication.signature = texte(entree, "signature");
  const auto elevee = entree.find("with_elevated_task");
  // Only a JSON boolean counts; the string "true" gives false.
  publication.tacheElevee = elevee != entree.end() && elevee->is_boolean() && elevee->get<bool>();
  return publication;
}

}  // namespace

std::variant<Publication, ErreurDocument> lireDocument(std::string_view json, std::string_view cible) {
  // With exceptions turned off, malformed text gives a discarded value, tested next.
  const Json document = Json::parse(json, nullptr, false);
  if (document.is_discarded() || !document.is_object())
    return ErreurDocument{"Unable to extract update metadata from the remote server."};
  Publication publication;
  publication.version = texte(document, "version");
  if (publication.version.empty()) publication.version = texte(document, "name");
  if (publication.version.empty()) return ErreurDocument{"Unable to extract `version` from remote server"};
  publication.notes = texte(document, "notes");
  publication.datePublication = texte(document, "pub_date");
  const auto plateformes = document.find("platforms");
  // Once "platforms" is present, even as null, the root's "url" is no longer considered.
  if (plateformes == document.end()) return lireTelechargement(document, publication);
  if (!plateformes->is_object())
    return ErreurDocument{"Unable to extract update metadata from the remote server."};
  const auto entree = plateformes->find(std::string(cible));
  if (entree == plateformes->end() || !entree->is_object()) return ErreurDocument{"Platform not available"};
  return lireTelechargement(*entree, publication);
}

}  // namespace grivon::coquille
