#pragma once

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

  // The next line, or nothing at the end of the input.
  std::optional<std::string> lireCommande();
  // Waits for the Enter key; false at the end of the input.
  bool attendreEntree();
  // Adds the command to the history browsed with the arrows.
  void retenir(const std::string& commande);

 private:
  bool terminal_;
  std::string precedente_;

  std::optional<std::string> lireLigne(const char* invite);
};

}  // namespace grivon::cli
