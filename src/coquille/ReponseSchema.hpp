#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grivon::coquille {

// What the window's "grivon:" scheme answers for one request.
struct ReponseSchema {
  int statut;  // 200 or 404
  std::string typeContenu;
  std::string corps;
};

// The answer for an absolute request path ("/index.html", "/assets/modeles/commandes.gvn", a route
// of the interface): the resource table's bytes with their type, or a real "not found" that the
// interface reports itself. texteOuvert, when set, is the scenario opened from the command line,
// served under its model name.
ReponseSchema repondreSchema(std::string_view chemin, const std::optional<std::string>& texteOuvert);

// The request path of a "grivon://app/…" address, without query or fragment, percent-decoded; none for
// another origin, so that nothing outside the application is ever answered from the table.
std::optional<std::string> cheminSurOrigine(std::string_view adresse);

}  // namespace grivon::coquille
