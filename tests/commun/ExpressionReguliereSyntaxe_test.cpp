// The syntax of ECMAScript patterns without the unicode flag, Annex B included, and what is refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ExpressionReguliereTest.hpp"

namespace grivon {
namespace {

TEST(ExpressionReguliereSyntaxe, AnnexBFormsMatchWhatTheyMeanInEcmaScript) {
  struct Cas {
    const char* motif;
    const char* texte;
    const char* attendu;  // group 0, or nullptr for no match
  };
  const Cas cas[] = {
      {"\\-\\:\\\"\\;\\a", "-:\";a", "-:\";a"},
      {"\\u202F", "a\u202Fb", "\u202F"},
      {"\\u20", "u20", "u20"},
      {"\\xe9", "été", "é"},
      {"\\x4", "x4", "x4"},
      {"\\v", "\n\v", "\v"},
      {"\\0", "a", nullptr},
      {"\\101\\8", "A8", "A8"},
      {"\\400", " 0", " 0"},
      {"(a)\\10", "a\b", "a\b"},
      {"\\cJ", "\n", "\n"},
      {"\\c1", "\\c1", "\\c1"},
      {"[\\c1]", "\x11", "\x11"},
      {"[\\b]", "\b", "\b"},
      {"[^]", "\n", "\n"},
      {"a[]", "a", nullptr},
      {"a{", "a{", "a{"},
      {"a{,5}", "a{,5}", "a{,5}"},
      {"]}", "]}", "]}"},
      {"^\\u{3}$", "uuu", "uuu"},
      {"[\\d-z]+", "1-z", "1-z"},
      {"\\k", "k", "k"},
      {"(?<n>x)\\k<n>", "xx", "xx"},
      {"\\1(a)", "a", "a"},
      {"(?=a)?b", "b", "b"},
      {"(?<!a)b", "ab cb", "b"},
      // Look-behinds of several lengths, read as fixed-length alternatives.
      {"(?<=x(?:a|bc))d", "xad xbcd", "d"},
      {"(?<!x(?:a|bc))d", "xad xbcd yd", "d"},
      {"(?<=[ab]{1,2}|é?)c", "éc", "c"},
      {"(?<=a+b)c", "ac aabc", "c"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("/") + c.motif + "/");
    const auto r = ExpressionReguliere(c.motif).executer(c.texte);
    if (c.attendu == nullptr) {
      EXPECT_FALSE(r.has_value());
    } else {
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(r->texte(0), c.attendu);
    }
  }
  // The explicit length keeps the NUL in the subject; the table's plain C strings would end before
  // it.
  EXPECT_EQ(ExpressionReguliere("\\0").executer(std::string_view("a\0", 2))->debut, 1u);
  // The table compares only the text "d", which all three candidates share. The position shows
  // that the "d" at 2 and at 7 were rejected.
  EXPECT_EQ(ExpressionReguliere("(?<!x(?:a|bc))d").executer("xad xbcd yd")->debut, 10u);
  EXPECT_EQ(ExpressionReguliere("(?<=a+b)c").executer("ac aabc")->debut, 6u);
}

TEST(ExpressionReguliereSyntaxe, RefusesWhatEcmaScriptRejectsOrCannotBeTranslated) {
  struct Cas {
    const char* motif;
    const char* drapeaux;
  };
  // Some rows are valid ECMAScript but still refused, such as the "u" flag, a{70000}, above
  // PCRE2's repeat limit of 65535, or a capture inside a look-behind. (?<=xa+)b has no bounded
  // length, whereas (?<=a+b)c above is accepted: its leading a+ can be read as one "a" without
  // changing the result.
  const Cas cas[] = {
      {"a**", ""},
      {"(", ""},
      {"a)", ""},
      {"[b-a]", ""},
      {"x{2,1}", ""},
      {"\\", ""},
      {"*", ""},
      {"{1}", ""},
      {"a{1}{2}", ""},
      {"^*", ""},
      {"\\b+", ""},
      {"(?<=a)*", ""},
      {"(?i:a)", ""},
      {"(?<n>a)(?<n>b)", ""},
      {"\\k<m>(?<n>a)", ""},
      {"[", ""},
      {"a", "u"},
      {"a", "gg"},
      {"a", "z"},
      {"a{70000}", ""},
      {"(?<=(a))b", ""},
      {"(?<=xa+)b", ""},
      {"(?:(a||b)+?)*", ""},
      {"(?:(a|c|)+b)+", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string("/") + c.motif + "/" + c.drapeaux);
    // Both ways of building must agree on each row: the constructor throws, creer returns an empty
    // optional.
    EXPECT_THROW(ExpressionReguliere(c.motif, c.drapeaux), std::invalid_argument);
    EXPECT_FALSE(ExpressionReguliere::creer(c.motif, c.drapeaux).has_value());
  }
}

}  // namespace
}  // namespace grivon
