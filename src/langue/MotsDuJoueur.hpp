#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grivon {

// How the player's words are compared with the names of the game: capitals never matter, every
// apostrophe is the straight one, "œ" and "æ" are spelled out; a second, looser form also drops every
// accent, for the player who types "cle" or "Zebulon".
namespace MotsDuJoueur {

// Lower case, ’ ‘ ʼ ´ as ', œ as oe, æ as ae: "L’Œuf" → "l'oeuf".
std::string plier(std::string_view texte);
// The folded text without any accent: "Échelle" → "echelle", "à" → "a".
std::string sansAccents(std::string_view texte);
// The words that tell one name from another, folded: blanks and apostrophes separate them, and the
// articles and small linking words ("le", "l'", "de", "d'", "du", "à"…) are left out.
// "La boîte d’allumettes" → {"boîte", "allumettes"}.
std::vector<std::string> motsSignificatifs(std::string_view texte);
// Whether a folded word is an article or a small linking word.
bool estMotDeLiaison(std::string_view mot);

}  // namespace MotsDuJoueur

}  // namespace grivon
