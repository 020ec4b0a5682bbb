// ECMAScript's empty check: an iteration of a quantified group that matches nothing fails, so the
// other alternatives are tried and a skipped group stays absent. The dialogue patterns rely on it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ExpressionReguliereTest.hpp"

namespace grivon {
namespace {

const char* const demanderSujet =
    R"(^(montrer|demander|donner|parler) (les |(?:d(?:’|'))?(?:un |une |1 )|du |des |(?:de )?(?:|0 |[1-9]\d* |la |le |l’|l')?)?((?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?)|\S+?|)(?:(?: )(?!à |au |aux )(\S+))? (au(?:x)? |à (la |l’|l')?)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?$)";

struct Cas {
  const char* motif;
  const char* drapeaux;
  const char* texte;
  const char* attendu;
};

TEST(ExpressionReguliereVide, DialoguePatternsSplitAsEcmaScriptDoes) {
  const Cas cas[] = {
      {demanderSujet, "i", "montrer la clé au garde",
       R"(["montrer la clé au garde", "montrer", "la ", "clé", absent, "au ", absent, "garde", absent])"},
      {demanderSujet, "i", "donner l’épée au forgeron",
       R"(["donner l’épée au forgeron", "donner", "l’", "épée", absent, "au ", absent, "forgeron", absent])"},
      {demanderSujet, "i", "demander 2 pommes au marchand",
       R"(["demander 2 pommes au marchand", "demander", "2 ", "pommes", absent, "au ", absent, "marchand", absent])"},
      // No article: group 2 did not take part, which is not the same as an empty article.
      {demanderSujet, "i", "montrer clé au garde",
       R"(["montrer clé au garde", "montrer", absent, "clé", absent, "au ", absent, "garde", absent])"},
      {demanderSujet, "i", "DONNER DE LA SOUPE À L’OGRE",
       R"(["DONNER DE LA SOUPE À L’OGRE", "DONNER", "DE LA ", "SOUPE", absent, "À L’", "L’", "OGRE", absent])"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(test::decrire(test::groupes(c.motif, c.drapeaux, c.texte)), c.attendu);
  }
}

TEST(ExpressionReguliereVide, AbsentAndEmptyGroupsStayApart) {
  const Cas cas[] = {
      // An alternative that matches the empty text gives an empty group, not an absent one.
      {R"(^(?:(?:(?:il|elle) permet)|(?:(?:ils|elles) permettent)) (?:de |d(?:’|'))(se \S+|\S+)( .+|))", "i",
       "Il permet de sortir.", R"(["Il permet de sortir.", "sortir.", ""])"},
      {"^(a)?(b?)$", "", "", R"(["", absent, ""])"},
      {"^(?:(a)|b)c$", "", "bc", R"(["bc", absent])"},
      {"^(?:x(a))?y$", "", "y", R"(["y", absent])"},
      {"(?=(a))*a", "", "a", R"(["a", absent])"},
      {"^(?:|0 |la )?(x)$", "i", "LA x", R"(["LA x", "x"])"},
      {"^()*$", "", "", R"(["", absent])"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("/") + c.motif + "/ sur « " + c.texte + " »");
    EXPECT_EQ(test::decrire(test::groupes(c.motif, c.drapeaux, c.texte)), c.attendu);
  }
}

TEST(ExpressionReguliereVide, IterationsThatMatchNothingDoNotCount) {
  const Cas cas[] = {
      {"^(a*)+$", "", "aaa", R"(["aaa", "aaa"])"},  // not the empty last iteration
      {"^(a*)+$", "", "", R"(["", ""])"},           // the first iteration is not checked
      {"(a|)*b", "", "aab", R"(["aab", "a"])"},
      {"(|a)*b", "", "aab", R"(["aab", "a"])"},
      {"(a*?){2,3}b", "", "aab", R"(["aab", "aa"])"},
      {"(a*?){2,3}b", "", "b", R"(["b", ""])"},
      {"^(?:a|){3}$", "", "a", R"(["a"])"},  // a fixed count is never checked
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("/") + c.motif + "/ sur « " + c.texte + " »");
    EXPECT_EQ(test::decrire(test::groupes(c.motif, c.drapeaux, c.texte)), c.attendu);
  }
}

TEST(ExpressionReguliereVide, AGroupClearedAtEachIterationIsRefused) {
  // ECMAScript clears group 1 when the second iteration takes "b"; PCRE2 would keep "a".
  EXPECT_THROW(ExpressionReguliere("^(?:(a)|b)*$"), std::invalid_argument);
  EXPECT_FALSE(ExpressionReguliere::creer("(?:x(a)?)+").has_value());
  // Every iteration sets the group: nothing to clear, so it is accepted.
  EXPECT_TRUE(ExpressionReguliere::creer("(?:x(a))+").has_value());
  EXPECT_TRUE(ExpressionReguliere::creer("(?:|(a))*").has_value());
}

}  // namespace
}  // namespace grivon
