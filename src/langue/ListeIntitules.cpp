/*
 * Cuts a written list of names into items: each public function picks its separator pattern from
 * the shared catalogue, and one helper trims, cuts and filters.
 */
#include "langue/ListeIntitules.hpp"

#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

namespace {

// Consecutive separators ("a et , b") make one cut, so that no empty item appears between them.
std::vector<std::string> separer(std::string_view liste, const ExpressionReguliere& separateurs) {
  std::vector<std::string> items;
  // Only the ends of the whole list are trimmed; the items are not trimmed again after the cut.
  const std::string texte = utf8::rogner(liste);
  if (texte.empty()) return items;
  for (std::string& item : separateurs.decouper(texte)) {
    if (!item.empty()) items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

std::vector<std::string> ListeIntitules::separerListeIntitulesEt(std::string_view liste) {
  // The reference stays valid because the catalogue is a static object, built once.
  const ExpressionReguliere& separateurs = ExprReg::catalogue().xSeparateursEt;
  return separer(liste, separateurs);
}

std::vector<std::string> ListeIntitules::separerListeIntitulesOu(std::string_view liste) {
  const ExpressionReguliere& separateurs = ExprReg::catalogue().xSeparateursOu;
  return separer(liste, separateurs);
}

// "a, b et c ou d" gives a, b, c and d here, while separerListeIntitulesEt keeps "c ou d" whole.
std::vector<std::string> ListeIntitules::separerListeIntitulesEtOu(std::string_view liste) {
  const ExpressionReguliere& separateurs = ExprReg::catalogue().xSeparateursEtOu;
  return separer(liste, separateurs);
}

}  // namespace grivon
