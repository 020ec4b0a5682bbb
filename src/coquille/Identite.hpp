#pragma once

#include <string_view>

namespace grivon::coquille {

// What the desktop application calls itself, fixed at build time.
inline constexpr std::string_view nomPaquet = "grivon-creer";
inline constexpr std::string_view versionApplication = "0.200.0";
inline constexpr std::string_view titreFenetre = "Grivon - Créer";
inline constexpr std::string_view identifiantApplication = "fr.grivon.Creer";
inline constexpr int largeurFenetre = 1280;
inline constexpr int hauteurFenetre = 720;

// The window's own origin: every page and resource of the workshop is asked for under it.
inline constexpr std::string_view schemaAtelier = "grivon";
inline constexpr std::string_view origineAtelier = "grivon://app/";

// A scenario given on the command line is served at this model name, and the window opens the
// interface's route of the same name, which loads "assets/modeles/<name>.gvn" like any example.
inline constexpr std::string_view modeleFichierOuvert = "_fichier-ouvert";

}  // namespace grivon::coquille
