#pragma once

#include <optional>

#include "modele/Intitule.hpp"
#include "modele/Regle.hpp"

namespace grivon {

// What an instruction, a condition or a text is evaluated against during a turn: the arguments of the
// current command (an element, a counter, a direction or a bare noun, or null), the command's event and
// how many times the running rule has fired. Every field may be absent: outside a command, or outside a
// rule.
struct ContexteTour {
  Intitule* ceci = nullptr;
  Intitule* cela = nullptr;
  const Evenement* evenement = nullptr;
  std::optional<int> declenchements;
};

}  // namespace grivon
