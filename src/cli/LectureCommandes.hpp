#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace grivon::cli {

// Reads the player's lines from the standard input. In a terminal, and when Grivon was built with
// libedit, the line can be edited, the arrows browse the history and the Tab key completes the command
// as the player's page does; otherwise lines are read as they come, without a prompt when the input
// is not a terminal.
class LectureCommandes {
 public:
  explicit LectureCommandes(bool terminal);

  // Longer lines are no command: they are read to their end but not kept.
  static constexpr std::size_t LONGUEUR_MAX_LIGNE = 10000;

  // The next line, or nothing at the end of the input. A line longer than LONGUEUR_MAX_LIGNE characters
  // comes back empty, with ligneTropLongue() set.
  std::optional<std::string> lireCommande();
  bool ligneTropLongue() const { return tropLongue_; }
  // Waits for the Enter key; false at the end of the input.
  bool attendreEntree();
  // Adds the command to the history browsed with the arrows.
  void retenir(const std::string& commande);

 private:
  bool terminal_;
  std::string precedente_;
  bool tropLongue_ = false;

  std::optional<std::string> lireLigne(const char* invite);
};

}  // namespace grivon::cli
