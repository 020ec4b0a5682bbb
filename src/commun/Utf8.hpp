#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The project's own UTF-8 helpers. Case changes, trimming and character classes never use the C
// locale, so the native and the WebAssembly builds give identical results.
namespace grivon::utf8 {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool estValide(std::string_view texte);

// UTF-8 -> UTF-16 and back. Ill-formed input and lone surrogates become U+FFFD.
std::u16string versUtf16(std::string_view texte);
std::string depuisUtf16(std::u16string_view texte);

// Decodes the code point that starts at byte `i` and moves `i` past it (U+FFFD for a bad sequence).
char32_t lireCaractere(std::string_view texte, std::size_t& i);
void ajouterCaractere(std::string& sortie, char32_t c);

// Number of code points (a bad byte counts as one).
std::size_t nombreCaracteres(std::string_view texte);

// White space as ECMAScript knows it (\s and String.prototype.trim): tab, LF, VT, FF, CR, space,
// U+00A0, U+1680, U+2000–U+200A, U+2028, U+2029, U+202F, U+205F, U+3000, U+FEFF.
bool estBlanc(char32_t c);

// String.prototype.trim, trimStart, trimEnd with that same set.
std::string rogner(std::string_view texte);
std::string rognerDebut(std::string_view texte);
std::string rognerFin(std::string_view texte);

// String.prototype.toLowerCase / toUpperCase: full Unicode case mapping, locale-independent.
std::string minuscules(std::string_view texte);
std::string majuscules(std::string_view texte);

// minuscules(a) == minuscules(b), without building either when an ASCII prefix already tells them apart.
bool egauxSansCasse(std::string_view a, std::string_view b);

}  // namespace grivon::utf8
