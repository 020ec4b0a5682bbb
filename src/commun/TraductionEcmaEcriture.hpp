#pragma once

#include "commun/TraductionEcma.hpp"
#include "commun/TraductionEcmaArbre.hpp"

namespace grivon::ecma {

// Writes the tree out as a PCRE2 pattern with ECMAScript's meaning spelled out: classes for case
// folding, \s and `.`; \z for `$`; line terminators for ^ and $ under m; callouts for the empty
// check and for back-references under /i. std::invalid_argument where no exact translation exists.
Traduction ecrirePourPcre(const ArbreEcma& arbre, const DrapeauxEcma& drapeaux, std::u16string_view source);

}  // namespace grivon::ecma
