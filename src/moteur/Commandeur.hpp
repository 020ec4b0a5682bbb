#pragma once

#include <string>
#include <string_view>

namespace grivon {

// Runs the player's commands.
class Commandeur {
 public:
  // The command with its narrow no-break spaces turned into blanks, every run of white space reduced to
  // one blank, and trimmed: the form kept in the player's history, and the one the instruction
  // "exécuter la commande" runs.
  static std::string nettoyerCommande(std::string_view commande);
};

}  // namespace grivon
