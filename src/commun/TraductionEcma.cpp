/*
 * Turns a flag string into switches, and a pattern into its PCRE2 form in three steps: read it
 * into a tree, write that tree out, then gather from the same tree the texts of which a match must
 * hold one.
 */
#include "commun/TraductionEcma.hpp"

#include <stdexcept>

#include "commun/TraductionEcmaEcriture.hpp"
#include "commun/TraductionEcmaLecture.hpp"

namespace grivon::ecma {

DrapeauxEcma lireDrapeaux(std::string_view drapeaux) {
  DrapeauxEcma d;
  std::string vus;
  for (char c : drapeaux) {
    // Tested before the flag is interpreted, so "dd" is refused although a single "d" changes
    // nothing.
    if (vus.find(c) != std::string::npos) {
      throw std::invalid_argument(std::string("drapeau répété : ") + c);
    }
    vus += c;
    switch (c) {
      case 'g':
        d.global = true;
        break;
      case 'i':
        d.casseIgnoree = true;
        break;
      case 'm':
        d.multiligne = true;
        break;
      case 's':
        d.pointToutCompris = true;
        break;
      case 'y':
        d.collant = true;
        break;
      case 'd':
        break;  // only asks for the indices of the groups, which are always given
      case 'u':
      case 'v':
        throw std::invalid_argument(std::string("drapeau non pris en charge : ") + c);
      default:
        throw std::invalid_argument(std::string("drapeau inconnu : ") + c);
    }
  }
  return d;
}

Traduction traduire(std::u16string_view motif, const DrapeauxEcma& drapeaux) {
  // The `s` flag is needed already here: the tree has no node for the dot, only the set of units
  // it accepts.
  const ArbreEcma arbre = lireMotifEcma(motif, drapeaux.pointToutCompris);
  Traduction traduction = ecrirePourPcre(arbre, drapeaux, motif);
  traduction.exiges = textesExiges(arbre.racine, drapeaux.casseIgnoree);
  return traduction;
}

}  // namespace grivon::ecma
