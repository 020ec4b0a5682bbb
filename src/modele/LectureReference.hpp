#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modele/ProprieteJeu.hpp"

namespace grivon {

// References to values of the game and the determinants of their noun groups, as the compiler reads
// them; the engine reads with them the references it meets in texts and in complements.
namespace LectureReference {

// The determinant to store for one written after a preposition: "dans la" gives "la ", "du" gives
// "le ", "d’une" gives "la "; a preposition alone gives nothing, a blank text the empty text, an
// unknown text itself trimmed, an absent text nothing.
std::optional<std::string> trouverDeterminant(const std::optional<std::string>& determinant);
// A reference to a value of the game: "le nombre de pièces de la bourse", "le prix de ceci",
// "le nombre d’objets rouges dans le coffre"; nothing when the text is none of them.
std::optional<ProprieteJeu> trouverPropriete(std::string_view texte);

}  // namespace LectureReference

}  // namespace grivon
