// The operations of the layer: exec from an offset, the g loop, replace, split, the UTF-16 interface,
// byte offsets in accented text and the match limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExpressionReguliereTest.hpp"
#include "commun/Console.hpp"

namespace grivon {
namespace {

TEST(ExpressionReguliereOperations, SearchesFromAByteOffsetAndAnswersInBytes) {
  const ExpressionReguliere re("é(t)?", "i");
  // The first "é" fills bytes 3 and 4, "t" byte 5, the second "é" 6 and 7, the last "é" 16 and 17.
  // Row two ends at 8 with group 1 absent because a space follows.
  const std::string texte = "Un été à l’étang";  // "é" and "à" take two bytes, "’" three
  struct Cas {
    std::size_t depuis;
    std::size_t debut;
    std::size_t fin;
    const char* groupe1;
  };
  // Byte 4 is inside the first "é": the search starts at the next character.
  const Cas cas[] = {{0, 3, 6, "t"}, {4, 6, 8, nullptr}, {9, 16, 19, "t"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.depuis);
    const auto r = re.executer(texte, c.depuis);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->debut, c.debut);
    EXPECT_EQ(r->fin, c.fin);
    EXPECT_EQ(r->present(1), c.groupe1 != nullptr);
    EXPECT_EQ(texte.substr(r->debut, r->fin - r->debut), *r->groupes[0]);
  }
  // Byte 17 is the second half of the last "é", so the search starts at 18 and finds no other. An
  // offset past the end gives no match instead of an exception.
  EXPECT_FALSE(re.executer(texte, 17).has_value());
  EXPECT_FALSE(re.executer(texte, texte.size() + 1).has_value());
  // Look-behinds still see the text before the offset, and ^ only the very start.
  EXPECT_EQ(ExpressionReguliere("(?<=é)t").executer("été", 2)->debut, 2u);
  EXPECT_FALSE(ExpressionReguliere("^t").executer("été", 2).has_value());
}

TEST(ExpressionReguliereOperations, GlobalLoopMovesOnAfterAnEmptyMatch) {
  // toutes returns all the matches even without the "g" flag. After the empty match at 0 it steps
  // one character, finds "xx" from 1 to 3, then empty matches before "b" and at the end of the
  // text.
  const auto r = ExpressionReguliere("x*").toutes("axxb");
  std::vector<std::string> vus;
  for (const ResultatRegex& m : r) {
    vus.push_back(std::to_string(m.debut) + ":" + m.texte(0));
  }
  EXPECT_EQ(vus, (std::vector<std::string>{"0:", "1:xx", "3:", "4:"}));
  const auto mots = ExpressionReguliere("(\\S+?)(?: |$)").toutes("la clé dorée");
  ASSERT_EQ(mots.size(), 3u);
  EXPECT_EQ(mots[1].texte(1), "clé");
  EXPECT_EQ(mots[2].debut, 8u);
  EXPECT_TRUE(ExpressionReguliere("a").toutes("").empty());
}

TEST(ExpressionReguliereOperations, ReplaceUnderstandsDollarForms) {
  struct Cas {
    const char* motif;
    const char* drapeaux;
    const char* texte;
    const char* remplacement;
    const char* attendu;
  };
  // A form naming no existing group is copied as written: with one group, $0 and $2 stay, $01 is
  // group 1, and $10 is group 1 followed by "0". A group that exists but took no part, as in
  // (z)?b, inserts nothing.
  const Cas cas[] = {
      {"(\\w+) (\\w+)", "g", "un deux trois quatre", "$2 $1", "deux un quatre trois"},
      {"(\\w+) (\\w+)", "", "un deux trois quatre", "$2 $1", "deux un trois quatre"},
      {"é", "gi", "Été, éte", "e", "ete, ete"},
      {"b", "", "abc", "[$`|$'|$&|$$]", "a[a|c|b|$]c"},
      {"(b)", "", "abc", "$0$01$10$2", "a$0bb0$2c"},
      {"(?<n>a)", "g", "aa", "[$<n>]", "[a][a]"},
      {"(a)", "g", "aa", "[$<n>]", "[$<n>][$<n>]"},
      {"x*", "g", "ab", "-", "-a-b-"},
      {"$", "", "abc", "!", "abc!"},
      {"(z)?b", "", "abc", "[$1]", "a[]c"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("/") + c.motif + "/" + c.drapeaux + " : " + c.remplacement);
    EXPECT_EQ(ExpressionReguliere(c.motif, c.drapeaux).remplacer(c.texte, c.remplacement), c.attendu);
  }
}

TEST(ExpressionReguliereOperations, SplitKeepsCapturesAsPieces) {
  struct Cas {
    const char* motif;
    const char* texte;
    std::vector<std::string> attendu;
  };
  // An empty match at the start of the current piece does not cut, so a*? gives three letters and
  // no empty piece. On an empty text, "x" finds nothing and the text comes back as one piece,
  // while the empty pattern matches and leaves no piece.
  const Cas cas[] = {
      {",\\s*", "a, b,c", {"a", "b", "c"}},
      {"(,)", "a,b", {"a", ",", "b"}},
      {"(x)?,", "a,b", {"a", "", "b"}},  // the absent group gives an empty piece
      {"", "été", {"é", "t", "é"}},
      {"a*?", "aaa", {"a", "a", "a"}},
      {"x", "", {""}},
      {"", "", {}},
      {" et |, ", "la pomme, la poire et l’orange", {"la pomme", "la poire", "l’orange"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("/") + c.motif + "/ sur « " + c.texte + " »");
    EXPECT_EQ(ExpressionReguliere(c.motif).decouper(c.texte), c.attendu);
  }
}

TEST(ExpressionReguliereOperations, HalfASurrogatePairIsExactInUtf16AndReplacedInUtf8) {
  const ExpressionReguliere re("^(.)");
  const std::u16string sujet = u"\U0001F600x";
  const auto r16 = re.executer16(sujet);
  ASSERT_TRUE(r16.has_value());
  EXPECT_EQ(*r16->groupes[1], std::u16string(1, char16_t{0xD83D}));
  EXPECT_EQ(r16->fin, 1u);
  const auto r8 = re.executer("\U0001F600x");
  ASSERT_TRUE(r8.has_value());
  // Half a pair has no UTF-8 form, so the group becomes U+FFFD while the positions span the four
  // bytes of the source character: here the group is not the substring from debut to fin.
  EXPECT_EQ(r8->texte(1), "\uFFFD");
  EXPECT_EQ(r8->debut, 0u);
  EXPECT_EQ(r8->fin, 4u);  // the whole character the match touches
  EXPECT_FALSE(ExpressionReguliere("^.$").teste("\U0001F600"));
  EXPECT_TRUE(ExpressionReguliere("^..$").teste("\U0001F600"));
}

// The output callback below captures nothing and reaches the list through this function. The list
// is static and outlives a test, so it must be cleared before use.
std::vector<std::string>& avertissementsRecus() {
  static std::vector<std::string> recus;
  return recus;
}

TEST(ExpressionReguliereOperations, ExponentialBacktrackingEndsAsNoMatchWithAWarning) {
  // A malformed list (trailing comma) makes this catalogue pattern backtrack exponentially.
  const ExpressionReguliere re(
      R"(^(?!un |une |ce |c’|c'|elle |il |elles |ils |sa |son |ses )(le |la |l(?:’|')|les )?(\S+|(?:\S+ (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+))?(?:(?: )(\(.+\))?)? (?:est|sont) ((?!une |un |des |au |à |dans )(?:.+[^,])(?:$| et (?:.+[^,]$)|(?:, .+[^,])+ et (?:.+[^,]$))))",
      "i");
  // The list runs from a0 to a23. Each ", .+[^,]" can swallow one or several items, so the ways to
  // cut the list grow exponentially, and with a final comma and no " et " none of them succeeds.
  std::string texte = "Le sable est a0";
  for (int k = 1; k < 24; ++k) {
    texte += ", a" + std::to_string(k);
  }
  avertissementsRecus().clear();
  console::definirSortie([](NiveauConsole niveau, std::string_view message) {
    if (niveau == NiveauConsole::avertissement) {
      avertissementsRecus().emplace_back(message);
    }
  });
  const bool trouve = re.teste(texte + ",");
  // The same object must still match after an abandoned search. The first 40 bytes stop just after
  // "a6,", and this quick match must add no second warning.
  const bool correct = re.teste(texte.substr(0, 40) + " et b");
  // Restored before the assertions, because a failing ASSERT leaves the test at once and would
  // keep the callback installed.
  console::definirSortie(nullptr);
  EXPECT_FALSE(trouve);
  EXPECT_TRUE(correct);
  ASSERT_EQ(avertissementsRecus().size(), 1u);
  EXPECT_NE(avertissementsRecus()[0].find("abandonnée"), std::string::npos);
}

TEST(ExpressionReguliereOperations, KeepsItsSourceAndFlags) {
  ExpressionReguliere re("a+", "gi");
  EXPECT_EQ(re.motif(), "a+");
  EXPECT_EQ(re.drapeaux(), "gi");
  EXPECT_TRUE(re.global());
  ExpressionReguliere deplacee = std::move(re);
  EXPECT_EQ(deplacee.remplacer("bAab", "-"), "b-b");
  EXPECT_FALSE(ExpressionReguliere("a").global());
}

}  // namespace
}  // namespace grivon
