#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "coquille/miseajour/DeroulementMiseAJour.hpp"

namespace grivon::coquille {

// What the desktop window needs to start. The window itself is a platform service: FenetreGtk.cpp
// provides it on Linux, and a port to another system replaces that one file.
struct OptionsFenetre {
  // A scenario given on the command line, opened in the editor in place of the new-scenario template.
  std::optional<std::string> texteOuvert;
  // Where the web view keeps local storage and its cache; the author's data and cache folders if unset.
  std::optional<std::filesystem::path> dossierDonnees;
  // The update check started once the window shows; none: no check.
  std::optional<ReglagesMiseAJour> miseAJour;

  // Checks, for the tests: a script run in the page once the interface's own scripts are loaded, which
  // ends the program by posting {fini: true, reussi: bool, detail: string} to the window; a PNG of the
  // window written before the end; a time limit in seconds.
  std::optional<std::string> scriptEssai;
  std::optional<std::filesystem::path> capture;
  int limiteSecondes = 0;
};

// Exit statuses of ouvrirFenetre besides 0 (the window was closed, or the check script passed).
inline constexpr int sortieEssaiEchoue = 1;
inline constexpr int sortieFenetreImpossible = 2;
inline constexpr int sortieLimiteAtteinte = 3;
inline constexpr int sortiePageMorte = 4;

// Opens the window, runs it until it is closed, and gives the process's exit status. When no window can
// be made (no display), prints a French message naming the reason and gives sortieFenetreImpossible.
int ouvrirFenetre(const OptionsFenetre& options);

}  // namespace grivon::coquille
