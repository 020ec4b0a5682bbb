#include "langue/StringUtils.hpp"

#include "commun/Utf8.hpp"

namespace grivon {

namespace {

// The letters folded for comparisons, with what they become. Accents that French spelling does not
// vary on (â, î, ô, û, ù) are kept: "château" and "chateau" remain different words.
struct Repli {
  char32_t lettre;
  std::string_view remplacement;
};

constexpr Repli replis[] = {
    {U'œ', "oe"}, {U'æ', "ae"}, {U'é', "e"}, {U'è', "e"}, {U'ê', "e"},
    {U'ë', "e"},  {U'ï', "i"},  {U'à', "a"}, {U'ä', "a"}, {U'ç', "c"},
};

// Only one of these is removed, and only at the very start.
constexpr std::string_view articles[] = {"un ", "une ", "des ", "le ", "la ", "l'", "l’", "les "};

std::string replier(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t debut = i;
    const char32_t c = utf8::lireCaractere(texte, i);
    const Repli* repli = nullptr;
    for (const Repli& r : replis) {
      if (r.lettre == c) {
        repli = &r;
        break;
      }
    }
    if (repli) {
      sortie += repli->remplacement;
    } else {
      sortie += texte.substr(debut, i - debut);
    }
  }
  return sortie;
}

std::string sansArticle(std::string texte) {
  for (const std::string_view article : articles) {
    if (texte.starts_with(article)) {
      return texte.substr(article.size());
    }
  }
  return texte;
}

bool estCaractereDeFichier(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::string StringUtils::normaliserMot(std::string_view texte) {
  return sansArticle(replier(utf8::minuscules(texte)));
}

std::string StringUtils::nameToSafeFileName(std::string_view nom, std::string_view extension) {
  // Every byte of a multi-byte character is at least 0x80, so filtering bytes drops whole characters.
  std::string sortie;
  for (const char c : nom) {
    if (estCaractereDeFichier(c)) {
      sortie += c;
    }
  }
  if (sortie.empty()) {
    return sortie;
  }
  sortie += extension;
  return sortie;
}

}  // namespace grivon
