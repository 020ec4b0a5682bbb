#pragma once

#include <span>
#include <string_view>

namespace grivon::cli {

// Options of the window for the tests, not shown in the help: a check script run in the page, a
// screenshot, a time limit and a data folder of their own.
inline constexpr std::string_view optionEssai = "--essai=";
inline constexpr std::string_view optionCapture = "--capture=";
inline constexpr std::string_view optionLimite = "--limite=";
inline constexpr std::string_view optionDonnees = "--donnees=";
// The update check's endpoint and authorities, replaced by the tests' own server; or no check at all.
inline constexpr std::string_view optionMiseAJour = "--mise-a-jour=";
inline constexpr std::string_view optionAutorite = "--mise-a-jour-autorite=";
inline constexpr std::string_view optionSansMiseAJour = "--sans-mise-a-jour";

// Whether the arguments ask for the desktop window: none at all, or a scenario file (FICHIER.gvn, as the
// desktop opens it on a double-click), or the window's own options.
bool estCommandeFenetre(std::span<const std::string_view> arguments);

}  // namespace grivon::cli
