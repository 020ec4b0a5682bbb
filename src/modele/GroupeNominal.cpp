/*
 * Joins determinant and noun directly, because the determinant brings its own separator.
 */
#include "modele/GroupeNominal.hpp"

namespace grivon {

std::string GroupeNominal::enTexte() const {
  std::string resultat = determinant.value_or("") + nom;
  if (epithete) {
    resultat += ' ';
    resultat += *epithete;
  }
  return resultat;
}

}  // namespace grivon
