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
  const std::filesystem::path fenetre =
      (erreur ? std::filesystem::path(argv[0]).parent_path() : executable.parent_path()) / programmeFenetre;
  execv(fenetre.c_str(), argv);
  std::cerr << "grivon : impossible de lancer la fenêtre (" << fenetre.string()
            << ") : " << std::strerror(errno) << ".\n";
  return 2;
}

}  // namespace grivon::cli
