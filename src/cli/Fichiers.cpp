/*
 * Reads whole files for the commands, finds the folder of resources and checks that a text can be
 * compiled. A failed read comes back as an empty optional, without a message, so that the caller
 * chooses what to tell the user. The resource reader goes through the same file reading once it
 * has mapped the requested path to the disk.
 */
#include "cli/Fichiers.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "commun/Utf8.hpp"

namespace grivon::cli {

std::optional<std::string> lireFichier(const std::filesystem::path& chemin) {
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(chemin, erreur)) return std::nullopt;
  std::ifstream flux(chemin, std::ios::binary);
  if (!flux) return std::nullopt;
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  // An empty file sets failbit on contenu, not on flux, so it comes back as an empty string and
  // not as a failure.
  if (flux.bad()) return std::nullopt;
  return contenu.str();
}

std::filesystem::path dossierRessources(const char* argv0) {
  std::error_code erreur;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", erreur);
  // Without /proc the path is built from argv[0], taken from the current folder when it is
  // relative.
  if (erreur || executable.empty()) executable = std::filesystem::absolute(argv0 ? argv0 : ".", erreur);
  const std::filesystem::path voisin = executable.parent_path() / "ressources";
  if (std::filesystem::is_directory(voisin, erreur)) return voisin;
  // Under Node the running executable is Node itself: take the copy made by the build.
  return GRIVON_RESSOURCES_CONSTRUCTION;
}

LecteurRessource lecteurRessourcesDisque(std::filesystem::path dossier) {
  return [dossier = std::move(dossier)](std::string_view chemin) -> std::optional<std::string> {
    constexpr std::string_view prefixe = "assets/";
    if (!chemin.starts_with(prefixe)) return std::nullopt;
    const std::filesystem::path relatif(chemin.substr(prefixe.size()));
    // Only plain relative paths below the resource folder are served.
    for (const auto& morceau : relatif) {
      // The root test matters because joining an absolute path discards the left side:
      // "assets//etc/x" leaves "/etc/x", which would replace dossier.
      if (morceau == ".." || morceau.has_root_path()) return std::nullopt;
    }
    return lireFichier(dossier / relatif);
  };
}

std::optional<std::string> defautDuTexte(std::string_view fichier, std::string_view texte) {
  // No byte of a UTF-8 sequence is a line break: the text is checked line by line.
  std::size_t debut = 0;
  // With debut equal to the size, one last empty line is checked; debut then becomes size + 1,
  // which ends the loop.
  for (int ligne = 1; debut <= texte.size(); ++ligne) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    const std::string_view contenu = texte.substr(debut, fin - debut);
    const std::string nom = "grivon : le fichier « " + std::string(fichier) + " » ";
    if (contenu.find('\0') != std::string_view::npos) {
      return nom + "contient un caractère nul à la ligne " + std::to_string(ligne) +
             " (texte en UTF-16 ?). Enregistrez-le en UTF-8 puis recommencez.";
    }
    if (!utf8::estValide(contenu)) {
      return nom + "n’est pas un texte UTF-8 valide (ligne " + std::to_string(ligne) +
             "). Enregistrez-le en UTF-8 puis recommencez.";
    }
    debut = fin + 1;
  }
  return std::nullopt;
}

}  // namespace grivon::cli
