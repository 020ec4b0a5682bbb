#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commun/TraductionEcmaEnsemble.hpp"

// The tree of an ECMAScript pattern (without the unicode flag), as read by lireMotifEcma and written
// out for PCRE2 by ecrirePourPcre.
namespace grivon::ecma {

enum class SorteNoeud {
  vide,           // matches the empty text
  ensemble,       // one code unit out of `ensemble` (a literal, a class, `.`, \d, \s, \w …)
  debut,          // ^
  fin,            // $
  limiteMot,      // \b, or \B when `nie`
  anticipation,   // (?= …), or (?! … ) when `nie`
  regardArriere,  // (?<= …), or (?<! … ) when `nie`
  groupe,         // ( … ) when `numero` > 0, else (?: … )
  reference,      // \1, \k<nom>
  suite,          // terms one after the other
  alternative,    // a | b
  repetition,     // the only child repeated from `min` to `max` times
};

// No upper bound on a repetition.
constexpr std::uint32_t sansLimite = UINT32_MAX;

struct Noeud {
  SorteNoeud sorte = SorteNoeud::vide;
  EnsembleUnites ensemble;   // ensemble: the units as written, before /i is applied
  bool nie = false;          // negated class, \B, negative look-around
  bool litteral = false;     // ensemble: a single unit written as itself (folded under /i)
  std::uint32_t numero = 0;  // groupe: capture number (0: non-capturing); reference: group referred to
  std::uint32_t min = 0;
  std::uint32_t max = 0;
  bool glouton = true;
  std::size_t position = 0;  // reference: where it stands, to tell references back from forward ones
  std::vector<Noeud> enfants;
};

struct ArbreEcma {
  Noeud racine;
  std::uint32_t nombreGroupes = 0;
  std::vector<std::string> noms;       // name of each group (index 0 unused; empty if unnamed)
  std::vector<std::size_t> finGroupe;  // position just after each group's closing parenthesis
  bool references = false;
};

// Can the node match the empty text? Does it always match only the empty text?
bool peutEtreVide(const Noeud& n);
bool toujoursVide(const Noeud& n);
// Capture groups set by every successful match of the node.
std::set<std::uint32_t> groupesObligatoires(const Noeud& n);
// Every capture group inside the node (outside negative look-arounds, where they are never set).
void groupesContenus(const Noeud& n, std::set<std::uint32_t>& groupes);

}  // namespace grivon::ecma
