#pragma once

#include <cstdint>
#include <span>

// Tables of the ECMAScript dialect, generated from Node's own RegExp by outils/regex/table-casse.mjs.
namespace grivon::ecma {

// One unit and its canonical value under /i (ECMAScript's Canonicalize, without the unicode flag).
struct EntreeCasse {
  std::uint16_t unite;
  std::uint16_t canonique;
};

// A closed range of UTF-16 code units.
struct IntervalleUnites {
  std::uint16_t debut;
  std::uint16_t fin;
};

// Every unit whose ignore-case class has at least two members, sorted by unit. A unit that is not
// listed is equal only to itself under /i.
std::span<const EntreeCasse> tableCasse();

// The units of \s (white space and line terminators), as sorted ranges.
std::span<const IntervalleUnites> tableBlancs();

}  // namespace grivon::ecma
