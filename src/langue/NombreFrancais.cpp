#include "langue/NombreFrancais.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "commun/ExpressionReguliere.hpp"

namespace grivon {

namespace {

bool estChiffre(char c) {
  return c >= '0' && c <= '9';
}

// The length of the thousands separator at `i` (a space, U+00A0 or U+202F), or 0.
std::size_t separateurMilliers(std::string_view texte, std::size_t i) {
  if (texte.substr(i).starts_with(" ")) return 1;
  if (texte.substr(i).starts_with("\u00A0")) return 2;
  if (texte.substr(i).starts_with("\u202F")) return 3;
  return 0;
}

}  // namespace

std::optional<double> lireNombreFrancais(std::string_view texte) {
  std::string chiffres;  // the number as strtod reads it in the "C" locale
  std::size_t i = 0;
  if (texte.starts_with("-")) {
    i = 1;
  } else if (texte.starts_with("\u2212")) {
    i = 3;
  }
  if (i > 0) chiffres += '-';
  const std::size_t debutEntier = i;
  while (i < texte.size() && estChiffre(texte[i])) chiffres += texte[i++];
  std::size_t groupe = i - debutEntier;
  // "03" is no number as French writes it, "0" and "0,5" are.
  if (groupe == 0 || (groupe > 1 && texte[debutEntier] == '0')) return std::nullopt;
  // Groups of three after a first group of one to three digits.
  for (std::size_t sep = separateurMilliers(texte, i); sep > 0; sep = separateurMilliers(texte, i)) {
    if (groupe > 3 && i - debutEntier == groupe) return std::nullopt;
    std::size_t j = i + sep;
    std::size_t n = 0;
    while (j + n < texte.size() && estChiffre(texte[j + n])) ++n;
    if (n != 3) return std::nullopt;
    chiffres.append(texte.substr(j, 3));
    i = j + 3;
    groupe = 3;
  }
  if (i < texte.size() && (texte[i] == ',' || texte[i] == '.')) {
    chiffres += '.';
    const std::size_t debutDecimales = ++i;
    while (i < texte.size() && estChiffre(texte[i])) chiffres += texte[i++];
    if (i == debutDecimales) return std::nullopt;
  }
  if (i != texte.size()) return std::nullopt;
  // The "C" locale, which no part of Grivon changes (floating-point from_chars is missing in WebAssembly).
  return std::strtod(chiffres.c_str(), nullptr);
}

std::string texteDuNombre(double nombre) {
  if (std::floor(nombre) == nombre && std::fabs(nombre) < 1e15) {
    return std::to_string(static_cast<long long>(nombre));
  }
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.15g", nombre);
  return tampon;
}

std::optional<std::string> valeurInitialisee(std::string_view attribut) {
  static const ExpressionReguliere initialise(R"((?:^| )initialisé(?:e)?(?:s)? à (.+)$)", "i");
  const auto trouve = initialise.executer(attribut);
  if (!trouve) return std::nullopt;
  return trouve->texte(1);
}

}  // namespace grivon
