#pragma once

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 16
#endif
#include <pcre2.h>

#include <cstdint>
#include <string>

// Two ECMAScript rules have no PCRE2 construct and are checked during the match by callouts, which
// the translated pattern calls by a short text:
//   "v<g>"      fails unless group g is set and not empty: an iteration of a quantified group that
//               matched nothing does not count (the empty check of ECMAScript's RepeatMatcher);
//   "r<h>,<g>"  a back-reference to group g under /i: fails unless the text at this point equals the
//               group under ECMAScript's Canonicalize (an unset group equals the empty text);
//   "a<h>,<g>"  keeps a loop of single units going while fewer units than group g holds have been
//               taken since the empty group h, so that the reference consumes exactly its length.
namespace grivon::ecma {

std::string appelVide(std::uint32_t groupe);
std::string appelReference(std::uint32_t marque, std::uint32_t groupe);
std::string appelAvance(std::uint32_t marque, std::uint32_t groupe);

// The callout function to install in the match context.
int verifierAppel(pcre2_callout_block_16* bloc, void* donnees);

}  // namespace grivon::ecma
