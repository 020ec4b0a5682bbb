/*
 * Turns typed text and the names of the game into forms that can be compared, and picks out the
 * words that identify a name. The sans-accents form is built on top of the folded one, and the
 * word splitter also works on folded text, so its separators and linking words need only one
 * spelling. A shared template does the letter replacement, taking the table to apply as its
 * argument.
 */
#include "langue/MotsDuJoueur.hpp"

#include <algorithm>

#include "commun/Utf8.hpp"

namespace grivon {

namespace {

struct Repli {
  char32_t lettre;
  std::string_view remplacement;
};

// What the player may type in place of the letter the author wrote.
constexpr Repli REPLIS_TYPOGRAPHIQUES[] = {
    {U'’', "'"}, {U'‘', "'"}, {U'ʼ', "'"}, {U'´', "'"}, {U'′', "'"}, {U'œ', "oe"}, {U'æ', "ae"},
};

constexpr Repli REPLIS_ACCENTS[] = {
    {U'é', "e"}, {U'è', "e"}, {U'ê', "e"}, {U'ë', "e"}, {U'à', "a"}, {U'â', "a"}, {U'ä', "a"}, {U'î', "i"},
    {U'ï', "i"}, {U'ô', "o"}, {U'ö', "o"}, {U'ù', "u"}, {U'û', "u"}, {U'ü', "u"}, {U'ç', "c"}, {U'ÿ', "y"},
};

template <std::size_t N>
std::string replier(std::string_view texte, const Repli (&replis)[N]) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t debut = i;
    // The call moves i past the whole character, so debut to i spans its bytes and a letter
    // missing from the table is copied unchanged.
    const char32_t c = utf8::lireCaractere(texte, i);
    const auto repli =
        std::find_if(std::begin(replis), std::end(replis), [c](const Repli& r) { return r.lettre == c; });
    if (repli != std::end(replis)) {
      sortie += repli->remplacement;
    } else {
      sortie.append(texte.substr(debut, i - debut));
    }
  }
  return sortie;
}

constexpr std::string_view MOTS_DE_LIAISON[] = {"le", "la", "les", "l'",  "un", "une", "des", "de",
                                                "d'", "du", "au",  "aux", "à",  "a",   "en",  "et"};

}  // namespace

std::string MotsDuJoueur::plier(std::string_view texte) {
  return replier(utf8::minuscules(texte), REPLIS_TYPOGRAPHIQUES);
}

std::string MotsDuJoueur::sansAccents(std::string_view texte) {
  // The accent table lists lower-case letters only, so folding comes first: "É" becomes "é", then
  // "e".
  return replier(plier(texte), REPLIS_ACCENTS);
}

bool MotsDuJoueur::estMotDeLiaison(std::string_view mot) {
  return std::find(std::begin(MOTS_DE_LIAISON), std::end(MOTS_DE_LIAISON), mot) != std::end(MOTS_DE_LIAISON);
}

std::vector<std::string> MotsDuJoueur::motsSignificatifs(std::string_view texte) {
  const std::string plie = plier(texte);
  std::vector<std::string> mots;
  std::string mot;
  const auto finir = [&] {
    // Two separators in a row, as in "clou,  vis", leave an empty word between them, which is
    // dropped here.
    if (!mot.empty() && !estMotDeLiaison(mot)) mots.push_back(mot);
    mot.clear();
  };
  for (const char c : plie) {
    if (c == ' ' || c == '\t' || c == ',') {
      finir();
    } else {
      // The apostrophe is added before the word ends, because the list holds "l'" and "d'" with
      // theirs.
      mot += c;
      // "d'allumettes": the elided word ends at its apostrophe.
      if (c == '\'') finir();
    }
  }
  // The last word has no separator after it.
  finir();
  return mots;
}

}  // namespace grivon
