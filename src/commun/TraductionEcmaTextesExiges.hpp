#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commun/TraductionEcmaArbre.hpp"

namespace grivon::ecma {

// Texts of which every match of a pattern holds one: where none of them stands, the pattern cannot
// match, and the search is answered without running it. Without a JIT (in WebAssembly) a pattern
// that fails deep inside a sentence costs microseconds; looking for a word costs a fraction of that.
struct TextesExiges {
  std::vector<std::u16string> textes;  // none: nothing known, every subject must be searched
  bool casseIgnoree = false;           // ASCII letters stand for both cases (stored in lower case)

  // Does one of the texts stand in the subject at or after `depuis`?
  bool presentDans(std::u16string_view sujet, std::size_t depuis) const;
};

// The texts that every match of the pattern holds, worked out from its tree; none when no short list
// of fixed texts is required (a pattern made of classes and repetitions).
TextesExiges textesExiges(const Noeud& racine, bool casseIgnoree);

}  // namespace grivon::ecma
