#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commun/ExpressionReguliere.hpp"

// Shared by the tests of the regular-expression layer: the groups of the first match, or nothing.
namespace grivon::test {

inline std::optional<std::vector<Groupe>> groupes(std::string_view motif, std::string_view drapeaux,
                                                  std::string_view texte) {
  const auto r = ExpressionReguliere(motif, drapeaux).executer(texte);
  if (!r) {
    return std::nullopt;
  }
  return r->groupes;
}

// Writes a group list as Node prints it, so that a failing case shows both sides readably.
inline std::string decrire(const std::optional<std::vector<Groupe>>& g) {
  if (!g) {
    return "aucune correspondance";
  }
  std::string s = "[";
  for (std::size_t k = 0; k < g->size(); ++k) {
    s += k == 0 ? "" : ", ";
    s += (*g)[k] ? "\"" + *(*g)[k] + "\"" : "absent";
  }
  return s + "]";
}

}  // namespace grivon::test
