/*
 * Sorts a complement into an action, a command or a reaction, trying them in that order and
 * stopping at the first that fits. The first two are recognised by catalogue patterns, the last by
 * a table of fixed wordings; a complement that fits none gives nothing.
 */
#include "compilateur/LectureExecution.hpp"

#include <array>
#include <string>
#include <utility>

#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

namespace {

constexpr std::array<std::pair<std::string_view, ReactionExecutee>, 6> reactions = {{
    {"réaction de ceci", ReactionExecutee::ceci},
    {"réaction de cela", ReactionExecutee::cela},
    {"réaction de ceci concernant cela", ReactionExecutee::ceciACela},
    {"réaction de ceci à cela", ReactionExecutee::ceciACela},
    {"réaction de cela concernant ceci", ReactionExecutee::celaACeci},
    {"réaction de cela à ceci", ReactionExecutee::celaACeci},
}};

std::optional<ExecutionLue> lireReaction(std::string_view complement) {
  const std::string minuscule = utf8::minuscules(complement);
  for (const auto& [texte, reaction] : reactions) {
    // The whole complement must match, so "réaction de ceci" does not catch "réaction de ceci à
    // cela" and the table's order is free.
    if (minuscule == texte) return ExecutionLue{SorteExecution::reaction, {}, {}, {}, reaction};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ExecutionLue> LectureExecution::lire(std::string_view complement) {
  const ExprReg& motifs = ExprReg::catalogue();
  if (const auto action = motifs.xActionExecuterAction.executer(complement)) {
    // The reaction given here is mere filler: `ceci` and `cela` stay empty unless their groups are
    // present.
    ExecutionLue execution{SorteExecution::action, action->texte(1), {}, {}, ReactionExecutee::ceci};
    if (action->present(3)) execution.ceci = action->texte(3);
    if (action->present(5)) execution.cela = action->texte(5);
    return execution;
  }
  if (const auto commande = motifs.xActionExecuterCommande.executer(complement)) {
    return ExecutionLue{SorteExecution::commande, commande->texte(1), {}, {}, ReactionExecutee::ceci};
  }
  return lireReaction(complement);
}

}  // namespace grivon
