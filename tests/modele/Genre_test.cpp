/*
 * Checks that genders and numbers turn into one-letter texts and back, and that reading an unknown
 * text yields a default instead of failing. The first test covers both directions, the second the
 * fallback.
 */
#include "langue/Genre.hpp"

#include <gtest/gtest.h>

namespace grivon {
namespace {

TEST(Genre, ValeursStockees) {
  const std::pair<Genre, std::string_view> genres[] = {{Genre::m, "m"}, {Genre::f, "f"}, {Genre::n, "n"}};
  for (const auto& [genre, texte] : genres) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(versTexte(genre), texte);
    EXPECT_EQ(genreDepuisTexte(texte), genre);
  }
  const std::pair<Nombre, std::string_view> nombres[] = {
      {Nombre::s, "s"}, {Nombre::p, "p"}, {Nombre::i, "i"}};
  for (const auto& [nombre, texte] : nombres) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(versTexte(nombre), texte);
    EXPECT_EQ(nombreDepuisTexte(texte), nombre);
  }
}

TEST(Genre, TexteInconnuDonneLeDefaut) {
  // Reading is exact: "M" fails on its case and "s", a number, is no gender. The fallback is m
  // unless the caller passes another.
  for (const std::string_view texte : {"", "M", "masculin", "x", "s"}) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(genreDepuisTexte(texte), Genre::m);
    EXPECT_EQ(genreDepuisTexte(texte, Genre::f), Genre::f);
  }
  for (const std::string_view texte : {"", "P", "pluriel", "m"}) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(nombreDepuisTexte(texte), Nombre::s);
    EXPECT_EQ(nombreDepuisTexte(texte, Nombre::i), Nombre::i);
  }
}

}  // namespace
}  // namespace grivon
