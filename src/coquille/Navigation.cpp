/*
 * Sorts a link by its scheme, compared in lower case, and refuses whatever no rule accepts.
 */
#include "coquille/Navigation.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "coquille/Identite.hpp"

namespace grivon::coquille {

namespace {

std::string schemaEnMinuscules(std::string_view adresse) {
  std::string schema(adresse.substr(0, adresse.find(':')));
  std::transform(schema.begin(), schema.end(), schema.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return schema;
}

}  // namespace

DestinationLien destinationLien(std::string_view adresse, bool nouvelleFenetre) {
  // Without a colon the whole text would be taken as the scheme, and a bare "https" would pass for
  // a web address.
  if (adresse.find(':') == std::string_view::npos) return DestinationLien::refuse;
  const std::string schema = schemaEnMinuscules(adresse);
  // Tested before nouvelleFenetre, so a web link that asks for a new window still reaches the
  // browser.
  if (schema == "http" || schema == "https" || schema == "mailto") return DestinationLien::navigateur;
  if (nouvelleFenetre) return DestinationLien::refuse;
  if (adresse.starts_with(origineAtelier)) return DestinationLien::atelier;
  // A scenario saved by the interface is a download of a blob: or data: address made by the page itself.
  constexpr std::array fichiersDeLaPage{"blob", "data"};
  if (std::find(fichiersDeLaPage.begin(), fichiersDeLaPage.end(), schema) != fichiersDeLaPage.end()) {
    return DestinationLien::atelier;
  }
  return DestinationLien::refuse;
}

}  // namespace grivon::coquille
