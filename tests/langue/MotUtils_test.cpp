/*
 * Checks the French word helpers against tables of inputs and expected results: singular, plural
 * and feminine forms, elision, and the gender, number and quantity read from a determiner. The
 * three form tables share one runner, which receives the function under test as a pointer; the
 * other tests loop over a local table. The tests keep no state between rows, so a row can be added
 * or moved on its own. The loops name the current row in a trace and use EXPECT checks, so a
 * failing row is identified and the rows after it still run.
 */
#include "langue/MotUtils.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace grivon {
namespace {

// The runner unpacks a row by position. Both fields are strings, so swapping them would still
// compile and would feed the expected forms in as input.
struct CasForme {
  std::string mot;
  std::string attendu;
};

// Takes a plain function pointer, so a function passed here must accept a view and return its own
// string. The view refers to the row's text, which outlives the call.
void verifierForme(const std::vector<CasForme>& cas, std::string (*forme)(std::string_view)) {
  for (const auto& [mot, attendu] : cas) {
    SCOPED_TRACE(mot);
    EXPECT_EQ(forme(mot), attendu);
  }
}

// Endings overlap and the longer one must win: "chapeaux" ends in both "eaux" and "aux", and has
// to give "chapeau", while "chevaux" turns "aux" into "al". Irregular words such as "travaux" and
// "yeux" need their own answer before any general ending applies. A lone "s" loses its only letter
// and becomes empty.
TEST(MotUtils, GetSingulier) {
  verifierForme(
      {
          {"chapeaux", "chapeau"},
          {"bateaux", "bateau"},
          {"jeux", "jeu"},
          {"yeux", "œil"},
          {"cieux", "ciel"},
          {"chevaux", "cheval"},
          {"journaux", "journal"},
          {"travaux", "travail"},
          {"bijoux", "bijou"},
          {"cailloux", "caillou"},
          {"hiboux", "hibou"},
          {"pommes", "pomme"},
          // Words that end in s, x or z in the singular keep their ending.
          {"bus", "bus"},
          {"souris", "souris"},
          {"bras", "bras"},
          {"noix", "noix"},
          {"riz", "riz"},
          // A name of several words: only the noun before its complement, or every word.
          {"clous de girofle", "clou de girofle"},
          {"boîtes à musique", "boîte à musique"},
          {"bouteilles d’eau", "bouteille d’eau"},
          {"petites clés", "petite clé"},
          {"épées", "épée"},
          {"œufs", "œuf"},
          {"prix", "prix"},
          {"nez", "nez"},
          {"chou", "chou"},
          // Case counts only for the suffix: no lower-case ending, no change.
          {"Pommes", "Pomme"},
          {"POMMES", "POMMES"},
          {"CHAPEAUX", "CHAPEAUX"},
          {"JeuX", "JeuX"},
          // Words that are nothing but the suffix.
          {"eaux", "eau"},
          {"aux", "al"},
          {"s", ""},
          {"", ""},
      },
      &MotUtils::getSingulier);
}

// The general endings have exceptions on both sides: "cheval" gives "chevaux" but "bal" gives
// "bals", "jeu" gives "jeux" but "pneu" gives "pneus". An upper-case ending is not recognised, so
// "PRIX" takes a plain "s" where "prix" stays as it is. Empty input stays empty and does not
// become "s".
TEST(MotUtils, GetPluriel) {
  verifierForme(
      {
          {"cheval", "chevaux"},
          {"bal", "bals"},
          {"bail", "baux"},
          {"travail", "travaux"},
          {"œil", "yeux"},
          {"chapeau", "chapeaux"},
          {"jeu", "jeux"},
          {"pneu", "pneus"},
          {"nez", "nez"},
          {"prix", "prix"},
          {"souris", "souris"},
          {"pomme", "pommes"},
          {"épée", "épées"},
          {"bijou", "bijoux"},
          {"clou", "clous"},
          {"clou de girofle", "clous de girofle"},
          {"boîte à musique", "boîtes à musique"},
          {"petite clé", "petites clés"},
          {"clé", "clés"},
          {"CHEVAL", "CHEVALs"},
          {"CHAPEAU", "CHAPEAUs"},
          {"PRIX", "PRIXs"},
          {"al", "aux"},
          {"", ""},
      },
      &MotUtils::getPluriel);
}

// The first letter is not enough for words in "h": "homme" and "hôtel" elide, "héros" and "hache"
// do not, and the refusal also holds for plurals such as "hiboux". Accented vowels and the
// ligature "œ" count as vowels in either case tested, as "île" and "Île" show. The single letter
// "a" is refused although it is a vowel.
TEST(MotUtils, EstElidable) {
  struct Cas {
    std::string mot;
    bool elidable;
  };
  const std::vector<Cas> cas = {
      {"or", true},      {"écorce", true},    {"île", true},           {"âtre", true},   {"œuvre", true},
      {"ôter", true},    {"Île", true},       {"effacer", true},       {"homme", true},  {"horloge", true},
      {"hôtel", true},   {"Hortense", true},  {"héros", false},        {"hache", false}, {"hibou", false},
      {"hiboux", false}, {"haricots", false}, {"haut-parleur", false}, {"pain", false},  {"farine", false},
      {"a", false},      {"", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.mot);
    EXPECT_EQ(MotUtils::estElidable(c.mot), c.elidable);
  }
}

// A determiner arrives with its trailing space, and elision drops that space because the
// apostrophe takes its place: "la " before "horloge" becomes "l’". "du " changes more, to "de l’",
// and a capital is kept. Plurals, "une " and a determiner already elided come back unchanged.
TEST(MotUtils, EliderDeterminant) {
  struct Cas {
    std::string determinant;
    std::string nom;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"la ", "horloge", "l’"}, {"le ", "homme", "l’"},   {"La ", "île", "L’"},       {"le ", "âtre", "l’"},
      {"le ", "héros", "le "},  {"la ", "hache", "la "},  {"de la ", "eau", "de l’"}, {"du ", "or", "de l’"},
      {"du ", "pain", "du "},   {"les ", "îles", "les "}, {"une ", "île", "une "},    {"l’", "île", "l’"},
  };
  for (const Cas& c : cas) {
    // The determiner already ends with its separator, so the two strings join into a readable
    // label without adding a space.
    SCOPED_TRACE(c.determinant + c.nom);
    EXPECT_EQ(MotUtils::eliderDeterminant(c.determinant, c.nom), c.attendu);
  }
}

// The ending picks the rule: "muet" doubles its consonant and gives "muette", while "ouvert" only
// gains an "e". A word that already ends in "e" is unchanged. In "ACTIF" the capital ending
// matches no rule, so the default "e" is added, and the bare endings "eau" and "x" are replaced
// whole, giving "elle" and "se".
TEST(MotUtils, GetFeminin) {
  verifierForme(
      {
          {"actif", "active"},
          {"loup", "louve"},
          {"heureux", "heureuse"},
          {"cruel", "cruelle"},
          {"bel", "belle"},
          {"muet", "muette"},
          {"nouveau", "nouvelle"},
          {"beau", "belle"},
          {"rose", "rose"},
          {"éteinte", "éteinte"},
          {"fermé", "fermée"},
          {"ouvert", "ouverte"},
          {"clair", "claire"},
          {"verrouillé", "verrouillée"},
          {"ACTIF", "ACTIFe"},
          {"eau", "elle"},
          {"x", "se"},
          {"", ""},
      },
      &MotUtils::getFeminin);
}

// An elided or plural determiner fits both genders, which is why the mark is a second argument.
// The rows that pair "le", "il" or "un" with a true mark show that a contradictory mark is
// overruled. "Celle-ci" is compared as a whole word, so it does not count as feminine by itself.
TEST(MotUtils, GetGenre) {
  struct Cas {
    std::string determinant;
    bool feminin;
    Genre attendu;
  };
  const std::vector<Cas> cas = {
      // The word decides, whatever the mark.
      {"le", false, Genre::m},
      {"le", true, Genre::m},
      {"il", true, Genre::m},
      {"ils", false, Genre::m},
      {"un", true, Genre::m},
      {"mon", false, Genre::m},
      {"son", false, Genre::m},
      {"la", false, Genre::f},
      {"elle", false, Genre::f},
      {"elles", false, Genre::f},
      {"une", false, Genre::f},
      {"ma", false, Genre::f},
      {"sa", false, Genre::f},
      // Trimmed and lower-cased first; a stored determinant keeps its trailing space.
      {" La ", false, Genre::f},
      {"UNE", false, Genre::f},
      {"Le ", true, Genre::m},
      // Any other word, or none: the mark decides.
      {"l’", true, Genre::f},
      {"l’", false, Genre::m},
      {"l'", true, Genre::f},
      {"les", false, Genre::m},
      {"les", true, Genre::f},
      {"des", true, Genre::f},
      {"Celle-ci", false, Genre::m},
      {"", false, Genre::m},
      {"", true, Genre::f},
      {"   ", true, Genre::f},
  };
  for (const auto& c : cas) {
    // Some determiners appear twice with opposite marks, so the label includes the mark to tell
    // those rows apart.
    SCOPED_TRACE(c.determinant + (c.feminin ? " (féminin)" : ""));
    EXPECT_EQ(MotUtils::getGenre(c.determinant, c.feminin), c.attendu);
  }
}

// A single digit counts only when it is the whole text and at least 2: "3" passes, "x9" and "07"
// do not. Longer numbers are looked for at the end of the text, starting from a nonzero digit with
// more digits after it, so "0070" passes through its "70" while "007" fails. Digits of other
// scripts do not count.
TEST(MotUtils, EstNombrePluriel) {
  const std::vector<std::pair<std::string, bool>> cas = {
      {"2", true},    {"3", true},     {"9", true},     {"10", true},  {"12", true},  {"100", true},
      {"0070", true}, {"abc12", true}, {"10 12", true}, {"-12", true}, {"1", false},  {"0", false},
      {"07", false},  {"007", false},  {"abc", false},  {"", false},   {"3 ", false}, {"3\n", false},
      {"1 2", false}, {"x9", false},   {"99x", false},  {"-1", false}, {"٣٤", false}, {"1٢", false},
  };
  for (const auto& [texte, attendu] : cas) {
    // PrintToString quotes the text and escapes control characters, so "3 " and "3\n" stay
    // distinguishable in a failure message.
    SCOPED_TRACE(testing::PrintToString(texte));
    EXPECT_EQ(MotUtils::estNombrePluriel(texte), attendu);
  }
}

// The answer comes from the spelling alone, so "bus" and "nez" give true even though they can be
// singular; a caller cannot take true as proof of a plural. After a hyphen, one character means
// one UTF-16 unit: the zero-width space passes, while the emoji, which takes two units, fails like
// "ab".
TEST(MotUtils, EstFormePlurielle) {
  const std::vector<std::pair<std::string, bool>> cas = {
      {"pommes", true},
      {"prix", true},
      {"nez", true},
      {"œufs", true},
      {"Pommes", true},
      {"POMMES", true},
      {"PRIX", true},
      {"NEZ", true},
      {"bus", true},
      {"as", true},
      {"-s", true},
      {"😀s", true},
      // Hyphenated: the whole ends in s, x or z, or a single character follows "s-", "x-" or "z-".
      {"choux-fleurs", true},
      {"sous-bois", true},
      {"choux-a", true},
      {"bras-à", true},
      {"xs-a", true},
      {"bras--", true},
      {"tas-\u200b", true},
      {"choux-fleur", false},
      {"tas-ab", false},
      {"s-a", false},
      {"arc-en-ciel", false},
      {"tas-😀", false},
      // One character is not enough, and only the three ASCII letters count.
      {"s", false},
      {"x", false},
      {"", false},
      {"pommeſ", false},
      {"pomme", false},
      {"chou", false},
      // Any white space, ECMAScript's set included, rules the text out.
      {"les pommes", false},
      {"pommes ", false},
      {" pommes", false},
      {"pommes\t", false},
      {"pommes\u00a0", false},
      {"pommes\u202f", false},
      {"pommes\ufeff", false},
      {"bras-\u3000", false},
  };
  for (const auto& [mot, attendu] : cas) {
    SCOPED_TRACE(mot);
    EXPECT_EQ(MotUtils::estFormePlurielle(mot), attendu);
  }
}

// After trimming, the determiner is compared as written: "de la" gives Nombre::i, but with two
// inner spaces it is an unknown word and falls back to Nombre::s. "abc12" gives Nombre::p because
// the number test looks at the end of the text.
TEST(MotUtils, GetNombre) {
  const std::vector<std::pair<std::string, Nombre>> cas = {
      {"le", Nombre::s},
      {"la", Nombre::s},
      {"l'", Nombre::s},
      {"l’", Nombre::s},
      {"1", Nombre::s},
      {"un", Nombre::s},
      {"une", Nombre::s},
      {"les", Nombre::p},
      {"des", Nombre::p},
      {"deux", Nombre::p},
      {"trois", Nombre::p},
      {"du", Nombre::i},
      {"de la", Nombre::i},
      {"de l'", Nombre::i},
      {"de l’", Nombre::i},
      // Trimmed and lower-cased; stored determinants end with their separator.
      {"Trois", Nombre::p},
      {"De L’", Nombre::i},
      {"DES ", Nombre::p},
      {" 1 ", Nombre::s},
      // Numbers go by the number pattern.
      {"3", Nombre::p},
      {"10", Nombre::p},
      {"12", Nombre::p},
      {"abc12", Nombre::p},
      {"0", Nombre::s},
      {"07", Nombre::s},
      // None, or an unknown word: singular.
      {"", Nombre::s},
      {"  ", Nombre::s},
      {"quelques", Nombre::s},
      {"de  la", Nombre::s},
  };
  for (const auto& [determinant, attendu] : cas) {
    SCOPED_TRACE(determinant);
    EXPECT_EQ(MotUtils::getNombre(determinant), attendu);
  }
}

// In the word rows the default is 5, a value none of them expects, so a word that wrongly fell
// back to the default would fail. A number must first pass the plural-number test, hence 0 and not
// 7 for "07". "abc12" passes that test but does not begin with a number, so it also gives 0. A
// value too large for an int stops at INT_MAX.
TEST(MotUtils, GetQuantite) {
  struct Cas {
    std::string determinant;
    // Returned for an empty or blank determiner, a no-break space included. An unknown word gives
    // 0 instead, whatever this value is.
    int defaut;
    int attendu;
  };
  const std::vector<Cas> cas = {
      {"le", 5, 1},
      {"la", 5, 1},
      {"l'", 5, 1},
      {"l’", 5, 1},
      {"1", 5, 1},
      {"un", 5, 1},
      {"une", 5, 1},
      {"deux", 5, 2},
      {"trois", 5, 3},
      {"Deux ", 5, 2},
      {"les", 5, -1},
      {"des", 5, -1},
      {"du", 5, -1},
      {"de la", 5, -1},
      {"de l'", 5, -1},
      {"de l’", 5, -1},
      {"-1", 5, -1},
      {"DES", 5, -1},
      // Numbers.
      {"3 ", 1, 3},
      {"2", 1, 2},
      {"12", 1, 12},
      {"99", 1, 99},
      {"-12", 1, -12},
      {"99999999999", 1, INT_MAX},
      // Not a plural number, or a word that says nothing: 0.
      {"0", 1, 0},
      {"07", 1, 0},
      {"quelques", 1, 0},
      {"abc12", 1, 0},
      // None, empty or blank: the default.
      {"", 1, 1},
      {"", -1, -1},
      {"   ", 7, 7},
      {"\u00a0", 4, 4},
  };
  for (const auto& c : cas) {
    // The quotes make an empty or blank determiner visible in the label, and the default separates
    // the two empty rows.
    SCOPED_TRACE("« " + c.determinant + " », défaut " + std::to_string(c.defaut));
    EXPECT_EQ(MotUtils::getQuantite(c.determinant, c.defaut), c.attendu);
  }
}

}  // namespace
}  // namespace grivon
