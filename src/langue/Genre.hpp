#pragma once

#include <string_view>

namespace grivon {

// Grammatical gender of a noun. The neutral `n` exists in stored data but the morphology never
// infers it: an unknown determinant falls back to masculine or feminine.
enum class Genre { m, f, n };

// Grammatical number: singular, plural, or uncountable (partitive "du", "de la", "de l’").
enum class Nombre { s, p, i };

// The stored values are the member names themselves ("m", "f", "n" and "s", "p", "i").
constexpr std::string_view versTexte(Genre genre) {
  switch (genre) {
    case Genre::m:
      return "m";
    case Genre::f:
      return "f";
    case Genre::n:
      return "n";
  }
  return "m";
}

constexpr std::string_view versTexte(Nombre nombre) {
  switch (nombre) {
    case Nombre::s:
      return "s";
    case Nombre::p:
      return "p";
    case Nombre::i:
      return "i";
  }
  return "s";
}

// The member whose stored value is `texte`, or `defaut` for any other text.
constexpr Genre genreDepuisTexte(std::string_view texte, Genre defaut = Genre::m) {
  if (texte == "m") return Genre::m;
  if (texte == "f") return Genre::f;
  if (texte == "n") return Genre::n;
  return defaut;
}

constexpr Nombre nombreDepuisTexte(std::string_view texte, Nombre defaut = Nombre::s) {
  if (texte == "s") return Nombre::s;
  if (texte == "p") return Nombre::p;
  if (texte == "i") return Nombre::i;
  return defaut;
}

}  // namespace grivon
