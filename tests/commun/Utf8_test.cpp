#include "commun/Utf8.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace grivon::utf8 {
namespace {

struct CasTexte {
  std::string entree;
  std::string attendu;
};

// ---------------------------------------------------------------------------------------------
// Case mapping

TEST(Utf8Casse, MinusculesCommeJavaScript) {
  const std::vector<CasTexte> cas = {
      // ASCII and French capitals.
      {"", ""},
      {"Le Chat N'EST PAS là 42 !", "le chat n'est pas là 42 !"},
      {"ÉCOLE", "école"},
      {"À LA CAVE", "à la cave"},
      {"ÇA ÈRE ÊTRE ËTRE ÎLE ÏLE ÔTER ÙÛÜ", "ça ère être ëtre île ïle ôter ùûü"},
      {"ŒUVRE ÆTHER", "œuvre æther"},
      {"Ÿ", "ÿ"},  // U+0178 lies outside Latin-1 but maps into it.
      {"L’ÉPÉE", "l’épée"},
      // Full mappings and odd letters.
      {"İ", "i\xcc\x87"},  // dotted capital I becomes i + combining dot above, whatever the locale
      {"I", "i"},
      {"ẞ", "ß"},
      {"ß", "ß"},
      {"ǅ", "ǆ"},  // title case digraph
      {"K", "k"},  // Kelvin sign
      {"Ω", "ω"},  // ohm sign
      // Other scripts, including a code point beyond the BMP.
      {"ПРИВЕТ", "привет"},
      {"ԱԲ", "աբ"},
      {"ႠႡ", "ⴀⴁ"},
      {"𐐀𐐁", "𐐨𐐩"},
      {"日本語 ١٢٣", "日本語 ١٢٣"},
      // Final sigma: a capital sigma after a cased letter and before none becomes ς.
      {"Σ", "σ"},
      {"ΟΔΥΣΣΕΥΣ", "οδυσσευς"},
      {"ΣΑΣ", "σας"},
      {"ΑΣ.", "ας."},
      {"ΑΣ ΒΑ", "ας βα"},
      {"ΑΣΑ", "ασα"},
      {" Σ ", " σ "},
      {"1Σ", "1σ"},
      {"Α'Σ", "α'ς"},    // the apostrophe is skipped going back
      {"ΑΣ'Α", "ασ'α"},  // and going forward
      {"ΑΣ'", "ας'"},
      {"Α\xcc\x81Σ", "α\xcc\x81ς"},  // a combining accent is skipped too
      {"ʰΣ", "ʰσ"},                  // cased but case-ignorable: skipped, and nothing cased before it
      {"ΑΣʰ", "ας\xca\xb0"},         // skipped after the sigma as well
      {"ΑΣ\xff", "ας\xff"},          // a bad byte is neither cased nor ignorable
      // Ill-formed bytes go through untouched; a genuine U+FFFD stays.
      {"A\xff"
       "B\xc3",
       "a\xff"
       "b\xc3"},
      {"\xef\xbf\xbd", "\xef\xbf\xbd"},
  };
  for (const auto& [entree, attendu] : cas) {
    SCOPED_TRACE(entree);
    EXPECT_EQ(minuscules(entree), attendu);
  }
}

// Equal ignoring case exactly when the lowered forms are equal, whichever side holds the accents.
TEST(Utf8Casse, EgauxSansCasse) {
  const std::vector<std::pair<std::string, std::string>> paires = {
      {"", ""},           {"Clé", "clé"},    {"CLÉ", "clé"},     {"clé", "cle"},   {"clef", "clé"},
      {"Table", "table"}, {"table", "tabl"}, {"tabl", "table"},  {"ÉPÉE", "épée"}, {"a", "é"},
      {"ΑΣ", "ας"},       {"ΑΣ", "ασ"},      {"A\xff", "a\xff"}, {"x", ""},        {"", "x"},
  };
  for (const auto& [a, b] : paires) {
    SCOPED_TRACE(a + " / " + b);
    EXPECT_EQ(egauxSansCasse(a, b), minuscules(a) == minuscules(b));
  }
  EXPECT_TRUE(egauxSansCasse("Épée Rouillée", "épée rouillée"));
  EXPECT_FALSE(egauxSansCasse("épée", "épées"));
}

TEST(Utf8Casse, MajusculesCommeJavaScript) {
  const std::vector<CasTexte> cas = {
      {"", ""},
      {"le chat n'est pas là 42 !", "LE CHAT N'EST PAS LÀ 42 !"},
      {"école", "ÉCOLE"},
      {"ça ère être ëtre île ïle ôter ùûü", "ÇA ÈRE ÊTRE ËTRE ÎLE ÏLE ÔTER ÙÛÜ"},
      {"œuvre æther", "ŒUVRE ÆTHER"},
      {"ÿ", "Ÿ"},
      {"ß", "SS"},
      {"Straße", "STRASSE"},
      {"ﬁn", "FIN"},
      {"ŉ", "ʼN"},
      {"ΐ", "Ι\xcc\x88\xcc\x81"},
      {"ı", "I"},
      {"i", "I"},  // never İ: no Turkish rule
      {"µ", "Μ"},  // micro sign becomes Greek capital mu
      {"ǆ", "Ǆ"},
      {"ς σ", "Σ Σ"},
      {"привет", "ПРИВЕТ"},
      {"և", "ԵՒ"},
      {"𐐨", "𐐀"},
      {"日本語", "日本語"},
      {"a\xff"
       "b",
       "A\xff"
       "B"},
  };
  for (const auto& [entree, attendu] : cas) {
    SCOPED_TRACE(entree);
    EXPECT_EQ(majuscules(entree), attendu);
  }
}

// Fingerprints of the JavaScript engine's own output, one row per block of code points; the texts
// are built exactly as outils/unicode/gen-casse.mjs builds them.
struct EmpreintesBloc {
  std::uint32_t minuscules;
  std::uint32_t majuscules;
  std::uint32_t sigma;
};
#include "Utf8CasseEmpreintes.inc"

std::uint32_t empreinte(std::string_view texte) {
  std::uint32_t h = 0x811c9dc5;
  for (const char octet : texte) {
    h ^= static_cast<unsigned char>(octet);
    h *= 0x01000193;
  }
  return h;
}

bool estSubstitut(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// Only planes 0, 1 and 14 hold cased or case-ignorable characters: elsewhere the sigma text tells
// nothing, and the generator leaves its fingerprint out.
bool planAvecSigma(char32_t debut) {
  const char32_t plan = debut >> 16;
  return plan == 0 || plan == 1 || plan == 14;
}

std::string texteSimple(char32_t debut, char32_t fin) {
  std::string texte;
  for (char32_t c = debut; c < fin; ++c) {
    if (!estSubstitut(c)) {
      ajouterCaractere(texte, c);
      texte += ' ';
    }
  }
  return texte;
}

// Each code point just after a cased letter and before a capital sigma, then just after one.
std::string texteSigma(char32_t debut, char32_t fin) {
  std::string texte;
  for (char32_t c = debut; c < fin; ++c) {
    if (!estSubstitut(c)) {
      texte += 'A';
      ajouterCaractere(texte, c);
      texte += "Σ AΣ";
      ajouterCaractere(texte, c);
      texte += ' ';
    }
  }
  return texte;
}

TEST(Utf8Casse, ToutUnicodeCommeJavaScript) {
  constexpr std::size_t nombreBlocs = std::size(empreintesCasse);
  ASSERT_EQ(nombreBlocs * TAILLE_BLOC_CASSE, 0x110000u);
  for (std::size_t bloc = 0; bloc < nombreBlocs; ++bloc) {
    const char32_t debut = bloc * TAILLE_BLOC_CASSE;
    const char32_t fin = debut + TAILLE_BLOC_CASSE;
    char nom[16];
    std::snprintf(nom, sizeof nom, "bloc U+%04X", static_cast<unsigned>(debut));
    SCOPED_TRACE(nom);
    const std::string simple = texteSimple(debut, fin);
    EXPECT_EQ(empreinte(minuscules(simple)), empreintesCasse[bloc].minuscules);
    EXPECT_EQ(empreinte(majuscules(simple)), empreintesCasse[bloc].majuscules);
    if (planAvecSigma(debut)) {
      EXPECT_EQ(empreinte(minuscules(texteSigma(debut, fin))), empreintesCasse[bloc].sigma);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Validity and conversions

TEST(Utf8, EstValide) {
  const std::vector<std::pair<std::string, bool>> cas = {
      {"", true},
      {"abc", true},
      {"é€😀", true},
      {"\xef\xbf\xbd", true},      // U+FFFD written out is fine
      {"\xf4\x8f\xbf\xbf", true},  // U+10FFFF
      {"\xff", false},
      {"a\x80", false},     // stray continuation byte
      {"\xc3", false},      // truncated
      {"\xe2\x82", false},  // truncated
      {"\xc3"
       "a",
       false},                          // lead byte followed by ASCII
      {"\xc0\xaf", false},              // overlong
      {"\xe0\x80\xaf", false},          // overlong
      {"\xed\xa0\x80", false},          // surrogate
      {"\xf4\x90\x80\x80", false},      // above U+10FFFF
      {"\xf8\x88\x80\x80\x80", false},  // five-byte form
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(testing::PrintToString(texte));
    EXPECT_EQ(estValide(texte), attendu);
  }
}

TEST(Utf8, VersUtf16) {
  const std::vector<std::pair<std::string, std::u16string>> cas = {
      {"", u""},
      {"aé€", u"a\u00e9\u20ac"},
      {"𝄞x",
       u"\xd834\xdd1e"
       u"x"},
      {"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},
      {"\xc3", u"\xfffd"},
      {"\xc0\xaf", u"\xfffd\xfffd"},
      {"\xed\xa0\x80", u"\xfffd\xfffd\xfffd"},
      {"a\xff"
       "b",
       u"a\xfffd"
       u"b"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(testing::PrintToString(texte));
    EXPECT_EQ(versUtf16(texte), attendu);
  }
}

TEST(Utf8, DepuisUtf16) {
  const std::vector<std::pair<std::u16string, std::string>> cas = {
      {u"", ""},
      {u"a\u00e9\u20ac", "aé€"},
      {u"\xd834\xdd1e", "𝄞"},
      {u"\xd800", "\xef\xbf\xbd"},  // lone high surrogate
      {u"\xdc00"
       u"a",
       "\xef\xbf\xbd"
       "a"},                                          // lone low surrogate
      {u"\xdc00\xd800", "\xef\xbf\xbd\xef\xbf\xbd"},  // a pair in the wrong order
      {u"x\xd800", "x\xef\xbf\xbd"},                  // high surrogate at the very end
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(attendu);
    EXPECT_EQ(depuisUtf16(texte), attendu);
  }
}

TEST(Utf8, CaracteresAuxLimitesDesLongueurs) {
  const std::vector<std::pair<char32_t, std::size_t>> cas = {
      {0x00, 1},   {0x7F, 1},   {0x80, 2},    {0x7FF, 2},    {0x800, 3},
      {0xFFFD, 3}, {0xFFFF, 3}, {0x10000, 4}, {0x10FFFF, 4},
  };
  for (const auto& [c, longueur] : cas) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c));
    std::string texte;
    ajouterCaractere(texte, c);
    ASSERT_EQ(texte.size(), longueur);
    std::size_t i = 0;
    EXPECT_EQ(lireCaractere(texte, i), c);
    EXPECT_EQ(i, longueur);
    EXPECT_EQ(depuisUtf16(versUtf16(texte)), texte);
  }
}

TEST(Utf8, LireCaractereAvanceDUnOctetSurUneErreur) {
  const std::string texte =
      "\xe2\x82"
      "a\xe2\x82\xac";
  std::size_t i = 0;
  EXPECT_EQ(lireCaractere(texte, i), U'\uFFFD');
  EXPECT_EQ(i, 1u);
  EXPECT_EQ(lireCaractere(texte, i), U'\uFFFD');
  EXPECT_EQ(i, 2u);
  EXPECT_EQ(lireCaractere(texte, i), U'a');
  EXPECT_EQ(lireCaractere(texte, i), U'€');
  EXPECT_EQ(i, texte.size());
}

TEST(Utf8, NombreCaracteres) {
  const std::vector<std::pair<std::string, std::size_t>> cas = {
      {"", 0}, {"abc", 3}, {"été", 3}, {"😀!", 2}, {"\xff\xfe", 2}, {"é\xc3", 2}, {"e\xcc\x81", 2},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(testing::PrintToString(texte));
    EXPECT_EQ(nombreCaracteres(texte), attendu);
  }
}

// ---------------------------------------------------------------------------------------------
// White space and trimming

TEST(Utf8, EstBlancCommeECMAScript) {
  const std::vector<char32_t> blancs = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,
                                        0xA0,   0x1680, 0x2000, 0x2005, 0x200A, 0x2028,
                                        0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF};
  for (const char32_t c : blancs) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c));
    EXPECT_TRUE(estBlanc(c));
  }
  // NEL, the Mongolian vowel separator and the zero-width space are not white space in ECMAScript.
  const std::vector<char32_t> autres = {0x00,   0x08,   0x0E,   0x1F,   'a',    0x85,
                                        0x180E, 0x1FFF, 0x200B, 0x202E, 0x2030, 0xFFFD};
  for (const char32_t c : autres) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c));
    EXPECT_FALSE(estBlanc(c));
  }
}

TEST(Utf8, Rogner) {
  struct Cas {
    std::string entree;
    std::string rogne;
    std::string debut;
    std::string fin;
  };
  const std::vector<Cas> cas = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {"mot", "mot", "mot", "mot"},
      {"  le chat \t\n", "le chat", "le chat \t\n", "  le chat"},
      {"\xef\xbb\xbf"
       "texte",
       "texte", "texte",
       "\xef\xbb\xbf"
       "texte"},  // a BOM goes too
      {"\u00a0«\u202fmot\u202f»\u3000", "«\u202fmot\u202f»", "«\u202fmot\u202f»\u3000",
       "\u00a0«\u202fmot\u202f»"},
      {"\u200bx\u200b", "\u200bx\u200b", "\u200bx\u200b", "\u200bx\u200b"},  // zero-width space stays
      {" \xff ", "\xff", "\xff ", " \xff"},            // a bad byte is not blank and is kept
      {"mot\u00a0 \t", "mot", "mot\u00a0 \t", "mot"},  // blanks of both kinds at the end
      {" é ", "é", "é ", " é"},
      {"\xc3 ", "\xc3", "\xc3 ", "\xc3"},  // a sequence cut short before a blank is kept
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::PrintToString(c.entree));
    EXPECT_EQ(rogner(c.entree), c.rogne);
    EXPECT_EQ(rognerDebut(c.entree), c.debut);
    EXPECT_EQ(rognerFin(c.entree), c.fin);
  }
}

}  // namespace
}  // namespace grivon::utf8
