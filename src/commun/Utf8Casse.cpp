#include <algorithm>
#include <cstdint>
#include <span>

#include "commun/Utf8.hpp"

// Case mapping as the scenarios' texts were written against it: the JavaScript engine's
// toLowerCase/toUpperCase, that is Unicode's full, locale-independent mappings plus the final-sigma
// rule. The tables come from that engine (outils/unicode/gen-casse.mjs), never from the C locale.
namespace grivon::utf8 {

namespace {

// One run of code points that change case by the same offset: every code point from `debut` to `fin`
// when `pas` is 1, every other one when it is 2 (Latin Extended alternates capitals and small letters).
// With `pas` 0 the run is a single code point whose result is the special case number `ecart`.
struct PlageCasse {
  char32_t debut;
  char32_t fin;
  std::int32_t ecart;
  std::uint8_t pas;
};

// A code point that maps to several code points (ß -> SS, İ -> i̇), the result written in UTF-8.
struct CasseSpeciale {
  char32_t code;
  std::string_view resultat;
};

// From `debut` up to the next entry, every code point has this category for the final-sigma rule.
struct PlageCategorie {
  char32_t debut;
  std::uint8_t categorie;
};
constexpr std::uint8_t categorieCasse = 1;
constexpr std::uint8_t categorieIgnorable = 2;

#include "commun/Utf8CasseTables.inc"

struct TableCasse {
  std::span<const PlageCasse> plages;
  std::span<const CasseSpeciale> speciales;
};
constexpr TableCasse tableMinuscules{plagesMinuscules, specialesMinuscules};
constexpr TableCasse tableMajuscules{plagesMajuscules, specialesMajuscules};

constexpr char32_t remplacement = 0xFFFD;
constexpr char32_t sigmaMajuscule = 0x03A3;
constexpr char32_t sigmaMinuscule = 0x03C3;
constexpr char32_t sigmaFinal = 0x03C2;

bool estSuite(unsigned char octet) {
  return (octet & 0xC0) == 0x80;
}

// Appends the mapping of `c`: its run, if any, gives either an offset or, with `pas` 0, the index of a
// longer result.
void ajouterConverti(std::string& sortie, const TableCasse& table, char32_t c) {
  // Beyond the last cased script lie only symbols, private use and unassigned code points.
  if (c > table.plages.back().fin) {
    ajouterCaractere(sortie, c);
    return;
  }
  auto it = std::upper_bound(table.plages.begin(), table.plages.end(), c,
                             [](char32_t code, const PlageCasse& p) { return code < p.debut; });
  if (it == table.plages.begin() || c > (--it)->fin) {
    ajouterCaractere(sortie, c);
  } else if (it->pas == 0) {
    sortie += table.speciales[static_cast<std::size_t>(it->ecart)].resultat;
  } else if ((c - it->debut) % it->pas != 0) {
    ajouterCaractere(sortie, c);
  } else {
    ajouterCaractere(sortie, static_cast<char32_t>(static_cast<std::int32_t>(c) + it->ecart));
  }
}

std::uint8_t categorieSigma(char32_t c) {
  const auto it = std::upper_bound(std::begin(categoriesSigma), std::end(categoriesSigma), c,
                                   [](char32_t code, const PlageCategorie& p) { return code < p.debut; });
  return std::prev(it)->categorie;
}

// Decodes the code point that ends just before `position` and moves `position` to its start; a byte
// that ends no well-formed sequence counts alone, as U+FFFD.
char32_t lireCaractereAvant(std::string_view texte, std::size_t& position) {
  std::size_t debut = position - 1;
  while (debut > 0 && position - debut < 4 && estSuite(static_cast<unsigned char>(texte[debut]))) {
    --debut;
  }
  std::size_t fin = debut;
  const char32_t c = lireCaractere(texte, fin);
  if (fin != position) {
    --position;
    return remplacement;
  }
  position = debut;
  return c;
}

// Whether the first character met from `position` in one direction, skipping the case-ignorable ones
// (apostrophes, combining marks), is a cased letter. A character both cased and case-ignorable is
// skipped, as the JavaScript engine does.
bool casseAvant(std::string_view texte, std::size_t position) {
  while (position > 0) {
    const std::uint8_t categorie = categorieSigma(lireCaractereAvant(texte, position));
    if (categorie != categorieIgnorable) {
      return categorie == categorieCasse;
    }
  }
  return false;
}

bool casseApres(std::string_view texte, std::size_t position) {
  while (position < texte.size()) {
    const std::uint8_t categorie = categorieSigma(lireCaractere(texte, position));
    if (categorie != categorieIgnorable) {
      return categorie == categorieCasse;
    }
  }
  return false;
}

// A capital sigma ends a word, and becomes ς, when a cased letter comes before it and none after it.
bool estSigmaFinal(std::string_view texte, std::size_t debut, std::size_t fin) {
  return casseAvant(texte, debut) && !casseApres(texte, fin);
}

char asciiMinuscule(char octet) {
  return octet >= 'A' && octet <= 'Z' ? static_cast<char>(octet + ('a' - 'A')) : octet;
}

char asciiMajuscule(char octet) {
  return octet >= 'a' && octet <= 'z' ? static_cast<char>(octet - ('a' - 'A')) : octet;
}

std::string convertir(std::string_view texte, const TableCasse& table, bool versMinuscules) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    // ASCII, most of any French text, never needs the tables.
    if (static_cast<unsigned char>(texte[i]) < 0x80) {
      sortie += versMinuscules ? asciiMinuscule(texte[i]) : asciiMajuscule(texte[i]);
      ++i;
      continue;
    }
    const std::size_t debut = i;
    const char32_t c = lireCaractere(texte, i);
    if (c == remplacement && i - debut != 3) {
      // A byte of ill-formed UTF-8 has no case: it goes through untouched.
      sortie += texte[debut];
    } else if (versMinuscules && c == sigmaMajuscule) {
      ajouterCaractere(sortie, estSigmaFinal(texte, debut, i) ? sigmaFinal : sigmaMinuscule);
    } else {
      ajouterConverti(sortie, table, c);
    }
  }
  return sortie;
}

}  // namespace

std::string minuscules(std::string_view texte) {
  return convertir(texte, tableMinuscules, true);
}

std::string majuscules(std::string_view texte) {
  return convertir(texte, tableMajuscules, false);
}

bool egauxSansCasse(std::string_view a, std::string_view b) {
  // An ASCII byte lowers to one ASCII byte: while both sides are ASCII their lowered forms stay aligned.
  std::size_t i = 0;
  for (; i < a.size() && i < b.size(); ++i) {
    const auto octetA = static_cast<unsigned char>(a[i]);
    const auto octetB = static_cast<unsigned char>(b[i]);
    if (octetA >= 0x80 || octetB >= 0x80) return minuscules(a) == minuscules(b);
    if (asciiMinuscule(a[i]) != asciiMinuscule(b[i])) return false;
  }
  // No character lowers to nothing, so a longer rest cannot match an empty one.
  return a.size() == b.size();
}

}  // namespace grivon::utf8
