#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "coquille/miseajour/DeroulementMiseAJour.hpp"

namespace grivon::coquille {

// The folder where the privileged step keeps its copy of a package: only root may write there.
inline constexpr std::string_view dossierProtegeMiseAJour = "/var/cache/grivon-creer/mise-a-jour";

// The privileged step of an update, run as root: the package the author's process verified lies in a
// folder of the author's, where another of the author's programs could replace it before the package
// tool reads it. Its bytes are read once, copied into dossierProtege (created if need be, and refused
// unless it is a real folder of this user that no one else may write), and these very bytes are
// verified again, with the build's key and the version expected, before installer gets the copy's path.
// Gives an empty string once installer succeeded, otherwise the reason (the copy is then removed).
std::string installerCopieVerifiee(const PaquetTelecharge& paquet, std::string_view clePublique,
                                   const std::filesystem::path& dossierProtege,
                                   const std::function<bool(const std::filesystem::path&)>& installer);

}  // namespace grivon::coquille
