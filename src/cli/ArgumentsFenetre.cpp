/*
 * Decides from the arguments alone whether they call for the window, by testing that each one is a
 * window option or a scenario name.
 */
#include "cli/ArgumentsFenetre.hpp"

#include <algorithm>

namespace grivon::cli {

namespace {

bool estOptionFenetre(std::string_view argument) {
  return argument.starts_with(optionEssai) || argument.starts_with(optionCapture) ||
         argument.starts_with(optionLimite) || argument.starts_with(optionDonnees) ||
         argument.starts_with(optionMiseAJour) || argument.starts_with(optionAutorite) ||
         argument == optionSansMiseAJour;
}

// Something must precede the extension: ".gvn" has 4 characters and is refused, "a.gvn" has 5 and
// passes.
bool estScenario(std::string_view argument) {
  return !argument.starts_with("-") && argument.size() > 4 && argument.ends_with(".gvn");
}

}  // namespace

bool estCommandeFenetre(std::span<const std::string_view> arguments) {
  return std::all_of(arguments.begin(), arguments.end(),
                     [](std::string_view a) { return estOptionFenetre(a) || estScenario(a); });
}

}  // namespace grivon::cli
