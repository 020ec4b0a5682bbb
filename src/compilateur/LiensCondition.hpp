#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grivon {

// The link words that cut a condition into parts: "la porte est ouverte et le joueur porte la clé".
namespace LiensCondition {

// Part, link, part, link, … part, as the author wrote them; a single piece when no link word cuts the
// text. A link word stands whole (no ASCII letter, digit or "_" before it), in any case, with a space
// after it, which the cut takes away, as it does a space before it.
std::vector<std::string> decouper(std::string_view texte);

}  // namespace LiensCondition

}  // namespace grivon
