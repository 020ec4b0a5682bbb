#pragma once

#include <string_view>

#include "commun/TraductionEcmaArbre.hpp"

namespace grivon::ecma {

// Reads an ECMAScript pattern without the unicode flag, with the syntax of Annex B (identity escapes
// such as \- or \:, legacy octal escapes, a lone `{` or `]`, `\c` without a letter, quantified
// look-aheads…). `pointToutCompris` is the s flag. A pattern that ECMAScript rejects, or that this
// layer cannot translate, gives std::invalid_argument.
ArbreEcma lireMotifEcma(std::u16string_view motif, bool pointToutCompris);

}  // namespace grivon::ecma
