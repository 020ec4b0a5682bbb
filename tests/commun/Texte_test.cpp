#include "commun/Texte.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grivon {
namespace {

TEST(Texte, RemplacerToutDeGaucheADroite) {
  struct Cas {
    std::string texte, cherche, par, attendu;
  };
  const std::vector<Cas> cas = {
      {"a{N}b{N}", "{N}", "\n", "a\nb\n"},
      {"    ", "  ", " ", "  "},     // what a replacement makes is not searched again
      {"   ", "  ", " ", "  "},      //
      {"aaa", "a", "aa", "aaaaaa"},  // a replacement containing what is searched
      {"xyz", "q", "r", "xyz"},      //
      {"", "a", "b", ""},            //
      {"abc", "", "-", "abc"},       // nothing to search: unchanged
      {"\u202Fa\u202F", "\u202F", " ", " a "},
  };
  for (const auto& [texte, cherche, par, attendu] : cas) {
    SCOPED_TRACE(texte + " / " + cherche);
    std::string modifie = texte;
    texte::remplacerTout(modifie, cherche, par);
    EXPECT_EQ(modifie, attendu);
    EXPECT_EQ(texte::remplacerTout(std::string_view(texte), cherche, par), attendu);
  }
}

TEST(Texte, RemplacerToutSurUnLongTexte) {
  // A long listing with a line break tag at every line: each occurrence is replaced once, in one pass.
  std::string texte;
  for (int k = 0; k < 200000; ++k) texte += "ligne{n}";
  texte::remplacerTout(texte, "{n}", "<br>");
  EXPECT_EQ(texte.size(), 200000u * std::string("ligne<br>").size());
  EXPECT_EQ(texte.find("{n}"), std::string::npos);
  EXPECT_EQ(texte.substr(0, 18), "ligne<br>ligne<br>");
}

}  // namespace
}  // namespace grivon
