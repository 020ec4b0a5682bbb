#pragma once

#include <optional>
#include <string>

#include "compilateur/Compilateur.hpp"
#include "compilateur/ResultatCompilationJson.hpp"

namespace grivon {

// A scenario compiled without the base library, as its JSON document.
inline nlohmann::ordered_json compilerEnJson(const std::string& scenario) {
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  return resultatCompilationVersJson(
      Compilateur::analyserScenario("Désactiver les commandes de base.\n" + scenario, false, sansRessources));
}

}  // namespace grivon
