#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/Instruction.hpp"

namespace grivon {

// Operations on the words of a sentence shared by the compiler and the engine.
class PhraseUtils {
 public:
  PhraseUtils() = delete;

  // The items of a list written "a", "a et b", "a, b et c". The text is trimmed and cut at every run
  // of separators; separators are case-sensitive and need their spaces ("rouge,vert" is one item).
  // A blank text gives no item, and neither does an empty piece between two separators.
  static std::vector<std::string> separerListeIntitulesEt(std::string_view liste);
  // Same with ", " and " ou ".
  static std::vector<std::string> separerListeIntitulesOu(std::string_view liste);
  // Same with ", ", " et " and " ou ".
  static std::vector<std::string> separerListeIntitulesEtOu(std::string_view liste);
  // A player's command, or the event of an "avant"/"après" rule, read into its verb (lower-cased),
  // prepositions and noun groups; nothing when no command pattern fits.
  static std::optional<ElementsPhrase> decomposerCommande(std::string_view commande);
  // The same, with a warning on the console when the command cannot be read.
  static std::optional<ElementsPhrase> getCommande(std::string_view commande);
};

}  // namespace grivon
