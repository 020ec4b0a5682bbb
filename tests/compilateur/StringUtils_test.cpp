#include "langue/StringUtils.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grivon {
namespace {

TEST(StringUtils, NormaliserMot) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"", ""},
      {"château", "château"},
      // Lower case, spelled-out ligatures, folded accents.
      {"Œuf", "oeuf"},
      {"Æther", "aether"},
      {"ÉÈÊËÏÀÄÇ", "eeeeiaac"},
      {"éèêëïàäç", "eeeeiaac"},
      {"désert", "desert"},
      {"âîôûùÂÎÔÛÙ", "âîôûùâîôûù"},  // other accents stay
      // One leading article goes, whatever its case.
      {"L’Échoppe", "echoppe"},
      {"L'ÉCHOPPE", "echoppe"},
      {"Les Pierres", "pierres"},
      {"Une Épée", "epee"},
      {"un chat", "chat"},
      {"des pommes", "pommes"},
      {"le chat", "chat"},
      {"la porte", "porte"},
      {"l'oeil", "oeil"},
      {"les clés", "cles"},
      {"la la", "la"},
      {"le  chat", " chat"},
      {"l’ l’a", " l’a"},
      // Not an article: no separator after it, or not at the very start.
      {"leçon", "lecon"},
      {"lapin", "lapin"},
      {"unique", "unique"},
      {"des", "des"},
      {"les", "les"},
      {" le chat", " le chat"},
      {"du pain", "du pain"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(StringUtils::normaliserMot(texte), attendu);
  }
}

TEST(StringUtils, NameToSafeFileName) {
  struct Cas {
    std::string nom;
    std::string extension;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"Ex. Objets 01", ".gvn", "ExObjets01.gvn"},
      {"mon-jeu_2", ".gvn", "mon-jeu_2.gvn"},
      {"Château", ".gvn", "Chteau.gvn"},  // accented letters are removed, not folded
      {"Tutoriel (1)", ".gvn", "Tutoriel1.gvn"},
      {"a/b\\c:d", ".txt", "abcd.txt"},
      {"x", "", "x"},
      // Nothing left: nothing at all, not even the extension.
      {"éàç", ".gvn", ""},
      {"é è ô", ".gvn", ""},
      {"   ", ".gvn", ""},
      {"", ".gvn", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(StringUtils::nameToSafeFileName(c.nom, c.extension), c.attendu);
  }
}

}  // namespace
}  // namespace grivon
