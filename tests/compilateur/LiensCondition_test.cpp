/*
 * Checks how a condition is cut at its linking words, first on fixed examples and then against a
 * regular expression that serves as the reference. Groups of words are tried one after the other,
 * and the first that cuts the text decides the pieces, with the words left in the list between the
 * parts.
 */
#include "compilateur/LiensCondition.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/ExpressionReguliere.hpp"

namespace grivon {
namespace {

using Morceaux = std::vector<std::string>;

TEST(LiensCondition, LeMotLePlusLacheCoupeEtResteEntreLesParties) {
  EXPECT_EQ(LiensCondition::decouper("la porte est ouverte et le joueur porte la clé"),
            (Morceaux{"la porte est ouverte", "et", "le joueur porte la clé"}));
  // "ou si" is tried before "et", so "b et c" stays whole, and the linking word comes back with
  // the capitals it was typed with.
  EXPECT_EQ(LiensCondition::decouper("a est vrai Ou Si b et c"), (Morceaux{"a est vrai", "Ou Si", "b et c"}));
  EXPECT_EQ(LiensCondition::decouper("ni a ni b"), (Morceaux{"", "ni", "a", "ni", "b"}));
  // "bijou" ends in "ou", but no word starts there, so nothing is cut and the text comes back as
  // one piece.
  EXPECT_EQ(LiensCondition::decouper("bijou si caillou"), (Morceaux{"bijou si caillou"}));
}

// The language describes the cut as a split on (?: )?\b(words)\b followed by a space, without regard
// to case, one group of words after the other: the hand-written cut must give the same pieces.
TEST(LiensCondition, CoupeCommeLeMotifDesMotsDeLiaison) {
  const std::vector<std::string> groupes = {
      "ou si", "et si", "ainsi que|mais pas|mais plus|mais bien|mais ni|mais soit", "soit", "ni", "ou", "et"};
  const auto parMotif = [&](const std::string& texte) {
    for (const std::string& groupe : groupes) {
      const ExpressionReguliere separateur("(?: )?\\b(" + groupe + ")\\b ", "i");
      Morceaux morceaux = separateur.decouper(texte);
      // More than one piece means this group did cut, so the tighter groups after it are not
      // tried: "a et si b ou c et d" gives "a", "et si" and "b ou c et d".
      if (morceaux.size() > 1) return morceaux;
    }
    return Morceaux{texte};
  };
  const std::vector<std::string> textes = {
      "",
      "et",
      "et b",
      "a et",
      "a et ",
      " et b",
      "a  et  b",
      "a et\tb",
      "a ET SI b ou si c",
      "a eT b Et c",
      "a et si b ou c et d",
      "a mais pas b mais plus c mais bien d",
      "a ainsi que b mais ni c mais soit d",
      "soit a soit b",
      "le joueur porte soit la veste soit le manteau",
      "a ou ou b",
      "a etsi b",
      "x_et y",
      "x1et y",
      "étéou b",
      "a\u00A0et b",
      "ſoit a soit b",
      "la clé (et le trésor) et la porte",
      "@sc0@ ou @sc1@",
      "la porte est ouverte et le joueur porte la clé",
  };
  for (const std::string& texte : textes) {
    EXPECT_EQ(LiensCondition::decouper(texte), parMotif(texte)) << "« " << texte << " »";
  }
}

}  // namespace
}  // namespace grivon
