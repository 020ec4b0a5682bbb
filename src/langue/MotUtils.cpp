#include "langue/MotUtils.hpp"

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "langue/MotsParticuliers.hpp"

namespace grivon {

namespace {

// A form rule: a word ending with `fin` loses its last `retires` bytes and gains `ajout`. Rules are
// tried in order and the first that applies wins. Every suffix is ASCII, so bytes are letters here.
struct RegleForme {
  std::string_view fin;
  std::size_t retires;
  std::string_view ajout;
};

// A word that fixes a grammatical value, compared with the determinant trimmed and in lower case.
template <typename Valeur>
struct MotValeur {
  std::string_view mot;
  Valeur valeur;
};

constexpr RegleForme reglesSingulier[] = {
    {"eaux", 1, ""},  // chapeaux -> chapeau
    {"eux", 1, ""},   // jeux -> jeu
    {"aux", 2, "l"},  // chevaux -> cheval
    {"s", 1, ""},     // pommes -> pomme
};

constexpr RegleForme reglesPluriel[] = {
    {"al", 1, "ux"},                                            // cheval -> chevaux
    {"au", 0, "x"},                                             // chapeau -> chapeaux
    {"eu", 0, "x"},                                             // jeu -> jeux
    {"s", 0, ""},    {"x", 0, ""}, {"z", 0, ""}, {"", 0, "s"},  // pomme -> pommes
};

constexpr RegleForme reglesFeminin[] = {
    {"p", 1, "ve"},     // loup -> louve
    {"f", 1, "ve"},     // actif -> active
    {"x", 1, "se"},     // heureux -> heureuse
    {"el", 0, "le"},    // cruel -> cruelle
    {"et", 0, "te"},    // muet -> muette
    {"eau", 2, "lle"},  // nouveau -> nouvelle
    {"e", 0, ""},       // rose -> rose
    {"", 0, "e"},       // fermé -> fermée
};

constexpr MotValeur<Genre> genres[] = {
    {"le", Genre::m},  {"il", Genre::m}, {"ils", Genre::m},  {"un", Genre::m},    {"mon", Genre::m},
    {"son", Genre::m}, {"la", Genre::f}, {"elle", Genre::f}, {"elles", Genre::f}, {"une", Genre::f},
    {"ma", Genre::f},  {"sa", Genre::f}, {"du", Genre::m},   {"de la", Genre::f},
};

constexpr MotValeur<Nombre> nombres[] = {
    {"le", Nombre::s},    {"la", Nombre::s},    {"l'", Nombre::s},    {"l’", Nombre::s},
    {"1", Nombre::s},     {"un", Nombre::s},    {"une", Nombre::s},   {"les", Nombre::p},
    {"des", Nombre::p},   {"deux", Nombre::p},  {"trois", Nombre::p}, {"du", Nombre::i},
    {"de la", Nombre::i}, {"de l'", Nombre::i}, {"de l’", Nombre::i},
};

constexpr MotValeur<int> quantites[] = {
    {"le", 1},     {"la", 1},     {"l'", 1},     {"l’", 1},   {"1", 1},    {"un", 1},
    {"une", 1},    {"deux", 2},   {"trois", 3},  {"les", -1}, {"des", -1}, {"du", -1},
    {"de la", -1}, {"de l'", -1}, {"de l’", -1}, {"-1", -1},
};

std::string appliquerRegles(std::string_view mot, std::span<const RegleForme> regles) {
  if (mot.empty()) {
    return std::string();
  }
  for (const RegleForme& regle : regles) {
    if (mot.ends_with(regle.fin)) {
      std::string forme(mot.substr(0, mot.size() - regle.retires));
      forme += regle.ajout;
      return forme;
    }
  }
  return std::string(mot);
}

std::string determinantNormalise(std::string_view determinant) {
  return utf8::minuscules(utf8::rogner(determinant));
}

template <typename Valeur, std::size_t N>
const Valeur* chercher(const MotValeur<Valeur> (&table)[N], std::string_view mot) {
  for (const auto& entree : table) {
    if (entree.mot == mot) {
      return &entree.valeur;
    }
  }
  return nullptr;
}

bool estChiffre(char c) {
  return c >= '0' && c <= '9';
}

// The integer written by a text that is only an optional sign and decimal digits; 0 for anything else
// (the number pattern also accepts texts such as "abc12", which have no numeric value). Too large a
// number is held at the largest integer.
int valeurNumerique(std::string_view texte) {
  const bool negatif = texte.starts_with('-');
  if (negatif || texte.starts_with('+')) {
    texte.remove_prefix(1);
  }
  if (texte.empty()) {
    return 0;
  }
  long long valeur = 0;
  for (const char c : texte) {
    if (!estChiffre(c)) {
      return 0;
    }
    valeur = std::min<long long>(valeur * 10 + (c - '0'), INT_MAX);
  }
  return static_cast<int>(negatif ? -valeur : valeur);
}

bool estDans(std::span<const std::string_view> liste, std::string_view mot) {
  return std::find(liste.begin(), liste.end(), mot) != liste.end();
}

// The form of one word: a word of the lists first, then the rules on its ending.
std::string formeMot(std::string_view mot, std::span<const RegleForme> regles, bool versPluriel) {
  if (estDans(mots_particuliers::invariables(), mot)) return std::string(mot);
  for (const auto& formes : mots_particuliers::formesIrregulieres()) {
    if (mot == (versPluriel ? formes.singulier : formes.pluriel))
      return std::string(versPluriel ? formes.pluriel : formes.singulier);
  }
  return appliquerRegles(mot, regles);
}

bool estLiaison(std::string_view mot) {
  return estDans(mots_particuliers::liaisonsNomComplement(), mot) || mot.starts_with("d’") ||
         mot.starts_with("d'");
}

// A name of several words changes only its noun when a small word joins it to its complement ("clous
// de girofle", "boîtes à musique"), and every word otherwise ("petites clés").
std::string formeNom(std::string_view nom, std::span<const RegleForme> regles, bool versPluriel) {
  if (nom.find(' ') == std::string_view::npos) return formeMot(nom, regles, versPluriel);
  const std::vector<std::string_view> mots = texte::decouper(nom, " ");
  const bool seulLePremier = mots.size() > 1 && estLiaison(mots[1]);
  std::string forme;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    if (i > 0) forme += ' ';
    forme += (i == 0 || !seulLePremier) ? formeMot(mots[i], regles, versPluriel) : std::string(mots[i]);
  }
  return forme;
}

bool estVoyelle(char32_t c) {
  static constexpr std::u32string_view voyelles = U"aàâäeéèêëiîïoôöuùûüyÿœæ";
  return voyelles.find(c) != std::u32string_view::npos;
}

// The first word, in lower case and without a plural ending, to look it up in the aspirated-h list.
bool commenceParHAspire(std::string_view mot) {
  std::string premier = utf8::minuscules(mot.substr(0, mot.find_first_of(" -")));
  if (estDans(mots_particuliers::hAspires(), premier)) return true;
  if (premier.ends_with('s') || premier.ends_with('x')) premier.pop_back();
  return estDans(mots_particuliers::hAspires(), premier);
}

bool estSxz(char32_t c) {
  return c == 's' || c == 'x' || c == 'z' || c == 'S' || c == 'X' || c == 'Z';
}

}  // namespace

bool MotUtils::estNombrePluriel(std::string_view texte) {
  // First alternative: the whole text is one digit from 2 to 9.
  if (texte.size() == 1 && texte[0] >= '2' && texte[0] <= '9') {
    return true;
  }
  // Second one, tried at every position: a digit from 1 to 9 followed by digits up to the end.
  std::size_t debutChiffres = texte.size();
  while (debutChiffres > 0 && estChiffre(texte[debutChiffres - 1])) {
    --debutChiffres;
  }
  for (std::size_t p = debutChiffres; p + 1 < texte.size(); ++p) {
    if (texte[p] != '0') {
      return true;
    }
  }
  return false;
}

std::string MotUtils::getSingulier(std::string_view mot) {
  return formeNom(mot, reglesSingulier, false);
}

std::string MotUtils::getPluriel(std::string_view mot) {
  return formeNom(mot, reglesPluriel, true);
}

bool MotUtils::estElidable(std::string_view mot) {
  std::size_t i = 0;
  if (mot.empty()) return false;
  const std::string minuscule = utf8::minuscules(mot);
  const char32_t c = utf8::lireCaractere(minuscule, i);
  // A single letter is named, not elided ("le a").
  if (i >= minuscule.size()) return false;
  if (estVoyelle(c)) return true;
  return c == U'h' && !commenceParHAspire(minuscule);
}

std::string MotUtils::eliderDeterminant(std::string_view determinant, std::string_view nom) {
  if (!estElidable(nom)) return std::string(determinant);
  const std::string minuscule = utf8::minuscules(determinant);
  const bool majuscule = !determinant.empty() && determinant[0] != minuscule[0];
  if (minuscule == "le " || minuscule == "la ") return majuscule ? "L’" : "l’";
  if (minuscule == "de la " || minuscule == "du ") return majuscule ? "De l’" : "de l’";
  return std::string(determinant);
}

std::string MotUtils::getFeminin(std::string_view mot) {
  return appliquerRegles(mot, reglesFeminin);
}

Genre MotUtils::getGenre(std::string_view determinant, bool feminin) {
  if (const Genre* genre = chercher(genres, determinantNormalise(determinant))) {
    return *genre;
  }
  return feminin ? Genre::f : Genre::m;
}

bool MotUtils::estFormePlurielle(std::string_view mot) {
  std::vector<char32_t> caracteres;
  for (std::size_t i = 0; i < mot.size();) {
    const char32_t c = utf8::lireCaractere(mot, i);
    if (utf8::estBlanc(c)) {
      return false;
    }
    caracteres.push_back(c);
  }
  const std::size_t n = caracteres.size();
  // /^\S+(s|x|z)$/i: at least one character, then s, x or z at the end. It also covers every word
  // that /^\S+?(s|x|z)\-\S+(s|x|z)$/i accepts, since that one ends in s, x or z too.
  if (n >= 2 && estSxz(caracteres[n - 1])) {
    return true;
  }
  // /^\S+?(s|x|z)\-\S$/i: a hyphen between s, x or z and one last character. \S takes one UTF-16
  // unit, so that character cannot lie beyond the BMP.
  return n >= 4 && estSxz(caracteres[n - 3]) && caracteres[n - 2] == '-' && caracteres[n - 1] < 0x10000;
}

Nombre MotUtils::getNombre(std::string_view determinant) {
  const std::string mot = determinantNormalise(determinant);
  if (const Nombre* nombre = chercher(nombres, mot)) {
    return *nombre;
  }
  return estNombrePluriel(mot) ? Nombre::p : Nombre::s;
}

int MotUtils::getQuantite(std::string_view determinant, int defaut) {
  const std::string mot = determinantNormalise(determinant);
  if (mot.empty()) {
    return defaut;
  }
  if (const int* quantite = chercher(quantites, mot)) {
    return *quantite;
  }
  return estNombrePluriel(mot) ? valeurNumerique(mot) : 0;
}

}  // namespace grivon
