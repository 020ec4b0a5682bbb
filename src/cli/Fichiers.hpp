#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "compilateur/Compilateur.hpp"

namespace grivon::cli {

// The whole content of a file, or empty when it cannot be read.
std::optional<std::string> lireFichier(const std::filesystem::path& chemin);

// The folder of the resources shipped beside the executable (a copy of ressources/).
std::filesystem::path dossierRessources(const char* argv0);

// Resources are asked for as "assets/…" paths; on disk they live under ressources/.
LecteurRessource lecteurRessourcesDisque(std::filesystem::path dossier);

}  // namespace grivon::cli
