#include "cli/LancementFenetre.hpp"

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace grivon::cli {

int lancerFenetre(char** argv) {
  std::error_code erreur;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", erreur);
  // Only the folder of this very program is trusted: a bare "grivon" in argv[0] would make the window's
  // program a path relative to the current folder, where anyone could have put a file of that name.
  const std::filesystem::path dossier =
      erreur ? std::filesystem::path(argv[0]).parent_path() : executable.parent_path();
  if (dossier.empty()) {
    std::cerr << "grivon : impossible de trouver le dossier du programme pour lancer la fenêtre.\n";
    return 2;
  }
  const std::filesystem::path fenetre = dossier / programmeFenetre;
  execv(fenetre.c_str(), argv);
  std::cerr << "grivon : impossible de lancer la fenêtre (" << fenetre.string()
            << ") : " << std::strerror(errno) << ".\n";
  return 2;
}

}  // namespace grivon::cli
