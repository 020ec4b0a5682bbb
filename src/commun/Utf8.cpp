/*
 * Decodes, encodes, checks and trims UTF-8 without any shared state. lireCaractere is the one
 * decoder: validation, conversion to UTF-16, counting and trimming all advance through it. It
 * moves its index by at least one byte, even on bad input, so their loops end. A bad sequence
 * costs exactly one byte, which estValide relies on to tell an error from a U+FFFD really present
 * in the text.
 */
#include "commun/Utf8.hpp"

namespace grivon::utf8 {

namespace {
constexpr char32_t remplacement = 0xFFFD;

bool estSuite(unsigned char octet) {
  return (octet & 0xC0) == 0x80;
}
}  // namespace

// The index must be below the size, as the first byte is read unchecked.
char32_t lireCaractere(std::string_view texte, std::size_t& i) {
  const auto octet = static_cast<unsigned char>(texte[i]);
  if (octet < 0x80) {
    ++i;
    return octet;
  }
  std::size_t longueur = 0;
  char32_t valeur = 0;
  // Smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  char32_t minimum = 0;
  if ((octet & 0xE0) == 0xC0) {
    longueur = 2, valeur = octet & 0x1F, minimum = 0x80;
  } else if ((octet & 0xF0) == 0xE0) {
    longueur = 3, valeur = octet & 0x0F, minimum = 0x800;
  } else if ((octet & 0xF8) == 0xF0) {
    longueur = 4, valeur = octet & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return remplacement;
  }
  // Comes before the loop so that a sequence cut short by the end of the text is never read past
  // it.
  if (i + longueur > texte.size()) {
    ++i;
    return remplacement;
  }
  for (std::size_t k = 1; k < longueur; ++k) {
    const auto suite = static_cast<unsigned char>(texte[i + k]);
    if (!estSuite(suite)) {
      // Only the first byte is given up, so the next one can still start a character: C3 41 gives
      // U+FFFD, then "A".
      ++i;
      return remplacement;
    }
    // Each following byte brings six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is é.
    valeur = (valeur << 6) | (suite & 0x3F);
  }
  if (valeur < minimum || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF)) {
    ++i;
    return remplacement;
  }
  i += longueur;
  return valeur;
}

// The value is not checked here: a surrogate or a number above U+10FFFF would be written as
// ill-formed bytes, so callers pass valid code points. For example, U+20AC becomes E2 82 AC.
void ajouterCaractere(std::string& sortie, char32_t c) {
  if (c < 0x80) {
    sortie += static_cast<char>(c);
  } else if (c < 0x800) {
    sortie += static_cast<char>(0xC0 | (c >> 6));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    sortie += static_cast<char>(0xE0 | (c >> 12));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (c >> 18));
    sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool estValide(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t avant = i;
    const char32_t c = lireCaractere(texte, i);
    // A genuine U+FFFD in the text takes three bytes; a replacement for a bad byte takes one.
    if (c == remplacement && i - avant != 3) {
      return false;
    }
  }
  return true;
}

// The output is sized once and written in place: every pattern match converts its subject, so these two
// run on every sentence. A UTF-8 sequence never gives more UTF-16 units than it has bytes.
std::u16string versUtf16(std::string_view texte) {
  std::u16string sortie(texte.size(), u'\0');
  std::size_t n = 0;
  for (std::size_t i = 0; i < texte.size();) {
    const auto octet = static_cast<unsigned char>(texte[i]);
    if (octet < 0x80) {
      sortie[n++] = octet;
      ++i;
      continue;
    }
    const char32_t c = lireCaractere(texte, i);
    if (c < 0x10000) {
      sortie[n++] = static_cast<char16_t>(c);
    } else {
      // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
      const char32_t v = c - 0x10000;
      sortie[n++] = static_cast<char16_t>(0xD800 + (v >> 10));
      sortie[n++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    }
  }
  // Cuts the unused tail: é fills one unit of the two reserved for its bytes.
  sortie.resize(n);
  return sortie;
}

// A UTF-16 unit never gives more than three bytes (a surrogate pair, two units, gives four).
std::string depuisUtf16(std::u16string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size() * 3);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char16_t u = texte[i];
    if (u < 0x80) {
      sortie.push_back(static_cast<char>(u));
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < texte.size() && texte[i + 1] >= 0xDC00 &&
               texte[i + 1] <= 0xDFFF) {
      ajouterCaractere(sortie,
                       0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (texte[i + 1] - 0xDC00));
      // The low surrogate was used with the high one; without this step it would be read again as
      // a lone one and add a U+FFFD.
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      ajouterCaractere(sortie, remplacement);
    } else {
      ajouterCaractere(sortie, u);
    }
  }
  return sortie;
}

std::size_t nombreCaracteres(std::string_view texte) {
  std::size_t nombre = 0;
  for (std::size_t i = 0; i < texte.size(); ++nombre) {
    lireCaractere(texte, i);
  }
  return nombre;
}

bool estBlanc(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

std::string rognerDebut(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size()) {
    // Decoding moves a copy, so i still stands at the start of the first character that is not
    // blank.
    std::size_t suivant = i;
    if (!estBlanc(lireCaractere(texte, suivant))) {
      break;
    }
    i = suivant;
  }
  return std::string(texte.substr(i));
}

std::string rognerFin(std::string_view texte) {
  // An ASCII byte is always a character of its own: ASCII blanks at the end go without decoding the text.
  std::size_t taille = texte.size();
  while (taille > 0 && static_cast<unsigned char>(texte[taille - 1]) < 0x80) {
    if (!estBlanc(static_cast<unsigned char>(texte[taille - 1]))) return std::string(texte.substr(0, taille));
    --taille;
  }
  // What remains ends in a non-ASCII byte, perhaps part of a blank such as U+00A0, so it is
  // decoded from the start and fin keeps the end of the last character that is not blank. For C3
  // A9 C2 A0 20, the space goes first, then fin stays at 2 and é is left. A text made only of
  // blanks leaves fin at 0 and gives an empty string.
  std::size_t fin = 0;
  for (std::size_t i = 0; i < taille;) {
    if (!estBlanc(lireCaractere(texte, i))) {
      fin = i;
    }
  }
  return std::string(texte.substr(0, fin));
}

std::string rogner(std::string_view texte) {
  // The temporary string from rognerDebut lives until rognerFin has returned its own copy.
  return rognerFin(rognerDebut(texte));
}

}  // namespace grivon::utf8
