/*
 * Works out by recursion, without matching anything, whether a pattern tree can consume text and
 * which groups it sets. The writer uses the answers to choose between a plain and a checked
 * repeat, and to refuse repeats whose groups could keep a stale value. Where the tree alone cannot
 * decide, the emptiness tests give the answer that keeps the check or the alternative in place.
 */
#include "commun/TraductionEcmaArbre.hpp"

#include <algorithm>

namespace grivon::ecma {

bool peutEtreVide(const Noeud& n) {
  switch (n.sorte) {
    case SorteNoeud::ensemble:
      return false;
    case SorteNoeud::groupe:
      return peutEtreVide(n.enfants[0]);
    case SorteNoeud::suite:
      // One term that must consume a unit is enough to rule out the empty text; a sequence without
      // terms counts as empty.
      return std::all_of(n.enfants.begin(), n.enfants.end(), peutEtreVide);
    case SorteNoeud::alternative:
      return std::any_of(n.enfants.begin(), n.enfants.end(), peutEtreVide);
    case SorteNoeud::repetition:
      return n.min == 0 || peutEtreVide(n.enfants[0]);
    // Assertions, the empty node, and a reference (its group may be empty or unset).
    case SorteNoeud::vide:
    case SorteNoeud::debut:
    case SorteNoeud::fin:
    case SorteNoeud::limiteMot:
    case SorteNoeud::anticipation:
    case SorteNoeud::regardArriere:
    case SorteNoeud::reference:
      break;
  }
  return true;
}

bool toujoursVide(const Noeud& n) {
  switch (n.sorte) {
    case SorteNoeud::ensemble:
    // What a reference matches depends on the captures, so it is not surely empty here, yet
    // possibly empty in `peutEtreVide`.
    case SorteNoeud::reference:
      return false;
    case SorteNoeud::groupe:
      return toujoursVide(n.enfants[0]);
    case SorteNoeud::suite:
    case SorteNoeud::alternative:
      return std::all_of(n.enfants.begin(), n.enfants.end(), toujoursVide);
    case SorteNoeud::repetition:
      return n.max == 0 || toujoursVide(n.enfants[0]);
    case SorteNoeud::vide:
    case SorteNoeud::debut:
    case SorteNoeud::fin:
    case SorteNoeud::limiteMot:
    case SorteNoeud::anticipation:
    case SorteNoeud::regardArriere:
      break;
  }
  return true;
}

std::set<std::uint32_t> groupesObligatoires(const Noeud& n) {
  std::set<std::uint32_t> resultat;
  switch (n.sorte) {
    case SorteNoeud::groupe:
      resultat = groupesObligatoires(n.enfants[0]);
      if (n.numero > 0) {
        resultat.insert(n.numero);
      }
      break;
    case SorteNoeud::anticipation:
    case SorteNoeud::regardArriere:
      // A negative look-around succeeds only when its body fails, so its success sets no group.
      if (!n.nie) {
        resultat = groupesObligatoires(n.enfants[0]);
      }
      break;
    case SorteNoeud::suite:
      for (const Noeud& e : n.enfants) {
        const auto g = groupesObligatoires(e);
        resultat.insert(g.begin(), g.end());
      }
      break;
    case SorteNoeud::alternative:
      // Only groups common to all branches are certain: for (a)|(b), {1} and {2} have nothing in
      // common and the result is empty.
      resultat = groupesObligatoires(n.enfants[0]);
      for (std::size_t i = 1; i < n.enfants.size(); ++i) {
        const auto g = groupesObligatoires(n.enfants[i]);
        std::erase_if(resultat, [&](std::uint32_t k) { return !g.contains(k); });
      }
      break;
    case SorteNoeud::repetition:
      // With a minimum of 0 the body may be skipped, so none of its groups is certain.
      if (n.min > 0) {
        resultat = groupesObligatoires(n.enfants[0]);
      }
      break;
    case SorteNoeud::vide:
    case SorteNoeud::ensemble:
    case SorteNoeud::debut:
    case SorteNoeud::fin:
    case SorteNoeud::limiteMot:
    case SorteNoeud::reference:
      break;
  }
  return resultat;
}

// Adds to `groupes` without clearing it. For the body (?:(a)|b) this gives {1} while
// `groupesObligatoires` gives nothing; that difference makes the writer refuse to repeat it.
void groupesContenus(const Noeud& n, std::set<std::uint32_t>& groupes) {
  if ((n.sorte == SorteNoeud::anticipation || n.sorte == SorteNoeud::regardArriere) && n.nie) {
    return;
  }
  if (n.sorte == SorteNoeud::groupe && n.numero > 0) {
    groupes.insert(n.numero);
  }
  for (const Noeud& e : n.enfants) {
    groupesContenus(e, groupes);
  }
}

}  // namespace grivon::ecma
