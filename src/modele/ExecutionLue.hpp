#pragma once

#include <optional>
#include <string>

namespace grivon {

// What "exécuter" runs: another action, a command as if the player had typed it, or a person's reaction.
enum class SorteExecution { action, commande, reaction };

// Whose reaction "exécuter réaction de …" runs, and about what.
enum class ReactionExecutee { ceci, cela, ceciACela, celaACeci };

// The complement of "exécuter", read once by the compiler so that a turn only looks at its parts.
struct ExecutionLue {
  SorteExecution sorte = SorteExecution::action;
  std::string texte;                // the action's infinitive, or the command between the quotes
  std::optional<std::string> ceci;  // the action's special words: "ceci", "cela" or "ici"
  std::optional<std::string> cela;
  ReactionExecutee reaction = ReactionExecutee::ceci;

  bool operator==(const ExecutionLue&) const = default;
};

}  // namespace grivon
