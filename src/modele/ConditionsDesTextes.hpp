#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "modele/Condition.hpp"

namespace grivon {

// The conditions written in the tags of the scenario's texts ("[si la porte est ouverte]",
// "[sinon si …]"), parsed once by the compiler; the engine reads the parsed tree each time a text is
// shown instead of parsing the tag again.
struct ConditionsDesTextes {
  // By key (see cle); nothing when the compiler did not understand the condition.
  std::unordered_map<std::string, std::optional<ConditionMulti>> parCle;

  // The key of a condition as written in a tag, "si" included: lower case, blanks and line breaks run
  // together into one space, trimmed. The same condition written on one line or on two, or in capitals,
  // has one key.
  static std::string cle(std::string_view condition);

  // The parsed tree of the tag's condition; nothing when the compiler did not meet it or did not
  // understand it.
  const ConditionMulti* trouver(std::string_view condition) const;
};

}  // namespace grivon
