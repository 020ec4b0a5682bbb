#pragma once

#include <optional>
#include <string_view>

#include "modele/Instruction.hpp"

namespace grivon {

// The reading of a player's command line, the one text a turn reads; the compiler reads the events of
// "avant"/"après" rules with it too.
namespace LectureCommande {

// A player's command, or the event of an "avant"/"après" rule, read into its verb (lower-cased),
// prepositions and noun groups; nothing when no command pattern fits.
std::optional<ElementsPhrase> decomposerCommande(std::string_view commande);
// The same, with a warning on the console when the command cannot be read.
std::optional<ElementsPhrase> getCommande(std::string_view commande);

}  // namespace LectureCommande

}  // namespace grivon
