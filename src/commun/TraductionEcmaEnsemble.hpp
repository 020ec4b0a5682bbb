#pragma once

#include <string>
#include <vector>

#include "commun/TableCasseEcma.hpp"

// Sets of UTF-16 code units, the alphabet of ECMAScript patterns without the unicode flag: a
// character class, `.`, `\s` or a literal under /i all become one such set before being written out
// for PCRE2 as an explicit class, so matching never depends on PCRE2's own tables.
namespace grivon::ecma {

class EnsembleUnites {
 public:
  EnsembleUnites() = default;
  static EnsembleUnites unite(char16_t u);
  static EnsembleUnites intervalle(char16_t debut, char16_t fin);
  static EnsembleUnites tout();
  static EnsembleUnites blancs();       // \s
  static EnsembleUnites chiffres();     // \d
  static EnsembleUnites mots();         // \w
  static EnsembleUnites finsDeLigne();  // LF, CR, U+2028, U+2029

  void ajouter(char16_t debut, char16_t fin);
  void ajouter(const EnsembleUnites& autre);
  EnsembleUnites complement() const;
  // The set closed under ECMAScript's ignore-case equality (every unit equal to a member).
  EnsembleUnites fermetureCasse() const;

  bool contient(char16_t u) const;
  bool vide() const { return intervalles_.empty(); }
  bool singleton() const;
  const std::vector<IntervalleUnites>& intervalles() const { return intervalles_; }

  // The set written for PCRE2 in pure ASCII: a literal, a class, or (?!) when it is empty.
  std::string pourPcre() const;

 private:
  std::vector<IntervalleUnites> intervalles_;  // sorted, disjoint, not adjacent
};

// ECMAScript's Canonicalize without the unicode flag.
char16_t canoniser(char16_t u);

// One unit written for PCRE2 in pure ASCII, outside or inside a class.
std::string uniteEchappee(char16_t u);

}  // namespace grivon::ecma
