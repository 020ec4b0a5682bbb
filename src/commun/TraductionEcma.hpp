#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commun/TraductionEcmaTextesExiges.hpp"

// Translation of an ECMAScript pattern (without the unicode flag) into a PCRE2 pattern for the 16-bit
// library without UTF, which then matches exactly as ECMAScript does on UTF-16 code units.
namespace grivon::ecma {

struct DrapeauxEcma {
  bool global = false;            // g
  bool casseIgnoree = false;      // i
  bool multiligne = false;        // m
  bool pointToutCompris = false;  // s
  bool collant = false;           // y
};

// Reads a flag string ("gim" …). A flag that ECMAScript does not know, a repeated flag, and the
// unicode flags (u, v), which this layer does not translate, give std::invalid_argument.
DrapeauxEcma lireDrapeaux(std::string_view drapeaux);

struct Traduction {
  std::string motif;          // the PCRE2 pattern, pure ASCII
  std::uint32_t options = 0;  // PCRE2 compile options it needs
  // For each ECMAScript group (index 0: the whole match), the PCRE2 groups that hold it, in the order
  // of the pattern: the last one that is set gives the value; none set means the group is absent.
  std::vector<std::vector<std::uint32_t>> groupes;
  std::uint32_t groupesPcre = 0;  // PCRE2 capture groups, hidden ones included
  std::vector<std::string> noms;  // name of each ECMAScript group, empty when unnamed
  TextesExiges exiges;            // texts of which every match holds one
};

// std::invalid_argument for a pattern that ECMAScript rejects or that cannot be translated exactly.
Traduction traduire(std::u16string_view motif, const DrapeauxEcma& drapeaux);

}  // namespace grivon::ecma
