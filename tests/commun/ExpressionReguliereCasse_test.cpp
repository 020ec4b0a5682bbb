// Case folding under /i, white space, `.`, `$` and word boundaries: where ECMAScript and PCRE2's own
// defaults part, the layer must give ECMAScript's answer.
#include <gtest/gtest.h>

#include "ExpressionReguliereTest.hpp"

namespace grivon {
namespace {

// One search: the pattern, its flags, the text, and whether a match is expected.
struct Cas {
  const char* motif;
  const char* drapeaux;
  const char* texte;
  bool trouve;
};

// The pattern may match anywhere in the text, so the tables anchor with ^ and $ where the whole
// text counts. The trace names the failing row.
void verifier(const Cas& c) {
  SCOPED_TRACE(std::string("/") + c.motif + "/" + c.drapeaux + " sur « " + c.texte + " »");
  EXPECT_EQ(ExpressionReguliere(c.motif, c.drapeaux).teste(c.texte), c.trouve);
}

// Without the u flag, ECMAScript folds by upper-casing each unit, but keeps the unit when the
// result has several units or when a non-ASCII unit would become ASCII. So ǆ and ǅ meet at Ǆ, and
// θ and ϑ at Θ, while ß, whose upper case is "SS", stays alone, and ı does not become I.
TEST(ExpressionReguliereCasse, AccentedLettersFoldButNotTheAsciiTraps) {
  const Cas cas[] = {
      {"^scène$", "i", "SCÈNE", true},
      {"^désactiver$", "i", "Désactiver", true},
      {"^œuvre à ça$", "i", "ŒUVRE À ÇA", true},
      {"^ÿ$", "i", "Ÿ", true},  // U+0178, outside Latin-1
      {"^µ$", "i", "Μ", true},  // the micro sign is the Greek mu under /i
      {"^scène$", "", "SCÈNE", false},
      {"^s$", "i", "ſ", false},       // long s: its upper case is ASCII
      {"^k$", "i", "\u212A", false},  // Kelvin sign
      {"^[a-z]$", "i", "ſ", false},
      {"^[a-z]$", "i", "\u212A", false},
      {"^[^a-z]$", "i", "\u212A", true},
      {"^[^a-z]$", "i", "K", false},
      {"^ſ$", "i", "ſ", true},
      {"^ß$", "i", "ẞ", false},       // the capital sharp s is not its upper case
      {"^ω$", "i", "\u2126", false},  // Ohm sign
      {"^ı$", "i", "I", false},       // dotless i
      {"^i$", "i", "İ", false},
      {"^ǆ$", "i", "ǅ", true},
      {"^θ$", "i", "ϑ", true},
      {"^[à-ÿ]+$", "i", "ÀÉÎÕÜ", true},
  };
  for (const Cas& c : cas) {
    verifier(c);
  }
}

TEST(ExpressionReguliereCasse, LongSStaysANounInCataloguePatterns) {
  // The look-ahead (?!…des) must not refuse "deſ", and "ſcène" is no section title.
  const char* groupeNominal =
      R"(^(le |la |l(?:’|')|les )?(?!\d|un|une|des)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?$)";
  const char* section = R"(^(?:\s*)(partie|chapitre|scène)( ?)$)";
  // The groups are the whole match, the article, the noun and the epithet. "deſ" is all noun, so
  // the other two are absent.
  EXPECT_EQ(test::decrire(test::groupes(groupeNominal, "i", "deſ")), R"(["deſ", absent, "deſ", absent])");
  EXPECT_FALSE(ExpressionReguliere(groupeNominal, "i").teste("des"));
  EXPECT_FALSE(ExpressionReguliere(section, "i").teste("ſcène"));
  // The no-break space is consumed by \s* outside the captures, so it shows up only in the whole
  // match; the final space is the second group.
  EXPECT_EQ(test::decrire(test::groupes(section, "i", "\u00a0SCÈNE ")),
            "[\"\u00a0SCÈNE \", \"SCÈNE\", \" \"]");
}

// A back reference compares folded text under the same rule as literals: "É" repeats "é", but "ſ"
// does not repeat "s". In "abA" one unit remains where the reference needs two.
TEST(ExpressionReguliereCasse, BackReferencesCompareCanonicalUnits) {
  const Cas cas[] = {
      {"^(é)\\1$", "i", "éÉ", true},       {"^(ab)\\1$", "i", "abAB", true}, {"^(s)\\1$", "i", "sſ", false},
      {"^(k)\\1$", "i", "k\u212A", false}, {"^(é)\\1$", "", "éÉ", false},    {"^(ab)\\1$", "i", "abA", false},
  };
  for (const Cas& c : cas) {
    verifier(c);
  }
}

// U+FEFF and the Unicode space separators count as white space; U+0085, U+180E and U+200B do not.
// \S and negated classes must be the exact complement, hence the rows that test both sides.
TEST(ExpressionReguliereBlancs, WhiteSpaceIsEcmaScriptsSetAlsoInClasses) {
  const Cas cas[] = {
      {"^a\\sb$", "", "a\u202Fb", true},
      {"^a\\sb$", "", "a\u00A0b", true},
      {"^a\\sb$", "", "a\uFEFFb", true},
      {"^a\\sb$", "", "a\u3000b", true},
      {"^a\\sb$", "", "a\vb", true},
      {"^a\\sb$", "", "a\u2028b", true},
      {"^a\\sb$", "", "a\u180Eb", false},
      {"^a\\sb$", "", "a\u0085b", false},
      {"^a\\sb$", "", "a\u200Bb", false},
      {"^\\S+$", "", "a\u202Fb", false},
      {"^[\\s,]+$", "", "\u202F,\u00A0", true},
      {"^[^\\s]+$", "i", "a\u00A0", false},
      {"^\\S$", "", "\u0085", true},
  };
  for (const Cas& c : cas) {
    verifier(c);
  }
}

// The line terminators are \n, \r, U+2028 and U+2029. Without m, $ holds only at the very end, so
// "a\n" fails, whereas PCRE2 by default accepts a final line feed there. With m, "a\r\nb" matches
// before the \r.
TEST(ExpressionReguliereBlancs, DotAndDollarStopAtEveryLineTerminator) {
  const Cas cas[] = {
      {"^.$", "", "\r", false},     {"^.$", "", "\n", false},      {"^.$", "", "\u2028", false},
      {"^.$", "", "\u2029", false}, {"^.$", "", "\u0085", true},   {"^.$", "", "\v", true},
      {"^.$", "s", "\n", true},     {"^a$", "", "a\n", false},     {"^a$", "", "a", true},
      {"^b", "m", "a\rb", true},    {"^b", "m", "a\u2028b", true}, {"^b", "m", "a\u0085b", false},
      {"a$", "m", "a\r\nb", true},  {"a$", "m", "a\vb", false},    {"^b", "", "a\nb", false},
  };
  for (const Cas& c : cas) {
    verifier(c);
  }
}

// \b needs a word character on exactly one side. After "au" it holds, so the look-ahead refuses
// "au salon"; "à" and the space after it are both non-word characters, so "à l’ouest" gets
// through. For the same reason "aé" has a boundary in its middle.
TEST(ExpressionReguliereBlancs, WordCharactersAreAscii) {
  const Cas cas[] = {
      {"^(?!(?:au|à|dans|ici)\\b)", "i", "au salon", false},
      {"^(?!(?:au|à|dans|ici)\\b)", "i", "dans la cour", false},
      {"^(?!(?:au|à|dans|ici)\\b)", "i", "à l’ouest", true},
      {"^\\w$", "", "é", false},
      {"^\\w$", "", "ª", false},
      {"^\\w$", "i", "ſ", false},
      {"a\\b", "", "aé", true},
      {"^\\d$", "", "١", false},
  };
  for (const Cas& c : cas) {
    verifier(c);
  }
}

}  // namespace
}  // namespace grivon
