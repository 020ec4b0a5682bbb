#include "commun/TraductionEcmaTextesExiges.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/ExpressionReguliere.hpp"
#include "commun/TraductionEcma.hpp"
#include "commun/Utf8.hpp"

namespace grivon {
namespace {

std::vector<std::string> textesDe(const std::string& motif, const std::string& drapeaux) {
  const ecma::Traduction t = ecma::traduire(utf8::versUtf16(motif), ecma::lireDrapeaux(drapeaux));
  std::vector<std::string> textes;
  for (const std::u16string& texte : t.exiges.textes) textes.push_back(utf8::depuisUtf16(texte));
  return textes;
}

// What a match must hold, worked out from the pattern: whole words and the spaces around them, ASCII
// letters in lower case under /i; a letter with other case partners (é) cuts the text; nothing for
// what can be empty, what stands only in a look-ahead, and texts too short to be worth looking for.
TEST(TextesExiges, CeQueToutResultatContient) {
  struct Cas {
    std::string motif;
    std::string drapeaux;
    std::vector<std::string> attendus;
  };
  const std::vector<Cas> cas = {
      {"(sortie|obstacle|porte) vers", "", {"obstacle vers", "porte vers", "sortie vers"}},
      {R"(^((?:se |s’|s')?\S+(?:ir|er|re)) est une Action$)", "", {" est une Action"}},
      {R"(^(\S+) (?:est|sont) (?:un|une) (\S+)$)", "i", {" est un ", " est une ", " sont un ", " sont une "}},
      {"^(activer|désactiver) (.+)$", "i", {"activer", "sactiver"}},
      {"^(si) (.+)(?:,)(.+)", "i", {"si "}},
      {"[a-z]+", "i", {}},
      {"(?:chat)?", "", {}},
      {"ab|cd", "", {}},
      {R"((?=ceci)\w+)", "", {}},
      {"été", "i", {}},
      {"(?:x|y){3}chien", "", {"chien"}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(textesDe(c.motif, c.drapeaux), c.attendus) << "/" << c.motif << "/" << c.drapeaux;
  }
}

// Under /i only ASCII letters fold, and only onto each other: ſ (U+017F) is no s, K (U+212A) no k.
TEST(TextesExiges, LaRechercheSuitLaCasseDEcmaScript) {
  ecma::TextesExiges exiges;
  exiges.casseIgnoree = true;
  exiges.textes = {u"le joueur peut", u"ok "};
  EXPECT_TRUE(exiges.presentDans(u"Si LE JOUEUR Peut partir", 0));
  EXPECT_FALSE(exiges.presentDans(u"Si LE JOUEUR Peut partir", 4));
  EXPECT_FALSE(exiges.presentDans(u"le joueur peuſ", 0));
  EXPECT_FALSE(exiges.presentDans(u"o\u212A oui", 0));
  EXPECT_TRUE(exiges.presentDans(u"OK oui", 0));

  const ExpressionReguliere motif("^(activer|désactiver) (.+)$", "i");
  EXPECT_TRUE(motif.teste("DÉSACTIVER la lampe"));
  EXPECT_FALSE(motif.teste("ſactiver la lampe"));
}

}  // namespace
}  // namespace grivon
