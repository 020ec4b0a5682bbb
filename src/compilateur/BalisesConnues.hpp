#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grivon {

// The bracket tags that text production knows, seen from the compiler: a tag it does not know hides the
// text that follows it, so the author is told at compile time. The forms here follow those that the
// passes of text production read (names, verbs, properties, counters, contents, blocks).
struct BalisesConnues {
  // The inside of a tag, without its brackets: "intitulé ceci", "v être ipr ceci", "1ère fois".
  static bool estConnue(std::string_view interieur);

  // The tags of a text that are not known, each with its brackets, in order.
  static std::vector<std::string> inconnues(std::string_view texte);
};

}  // namespace grivon
