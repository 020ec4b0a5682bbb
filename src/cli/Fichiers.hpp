#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "compilateur/Compilateur.hpp"

namespace grivon::cli {

// The whole content of a file, or empty when it cannot be read.
std::optional<std::string> lireFichier(const std::filesystem::path& chemin);

// Why the text of `fichier` cannot be compiled as a scenario, naming the file and the line: a NUL
// character (a UTF-16 file without its mark is full of them), or bytes that are not UTF-8. Empty when
// the text is sound.
std::optional<std::string> defautDuTexte(std::string_view fichier, std::string_view texte);

// The folder of the resources shipped beside the executable (a copy of ressources/).
std::filesystem::path dossierRessources(const char* argv0);

// Resources are asked for as "assets/…" paths; on disk they live under ressources/.
LecteurRessource lecteurRessourcesDisque(std::filesystem::path dossier);

}  // namespace grivon::cli
