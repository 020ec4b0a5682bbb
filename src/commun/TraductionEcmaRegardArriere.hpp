#pragma once

#include <optional>
#include <vector>

#include "commun/TraductionEcmaArbre.hpp"

namespace grivon::ecma {

// The body of a look-behind as a list of alternatives made only of single-width atoms and assertions:
// PCRE2 matches a look-behind backwards only when each top-level alternative has a fixed length,
// while ECMAScript accepts any body. Without captures (refused there) only the existence of a match
// counts, so `x(?:a|bc)` can be read as `xa|xbc`, `a{1,2}` as `a|aa` and a leading `a+` as `a`. Empty
// when the body has another unbounded repeat or would give too many alternatives.
std::optional<std::vector<std::vector<const Noeud*>>> developperRegardArriere(const Noeud& corps);

}  // namespace grivon::ecma
