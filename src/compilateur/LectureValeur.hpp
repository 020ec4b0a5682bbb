#pragma once

#include <string_view>

#include "modele/Instruction.hpp"
#include "modele/ValeurLue.hpp"

namespace grivon {

// Reads the values that instructions and conditions compare or assign.
namespace LectureValeur {

// The value as written ("2", "le prix de ceci", "le score").
ValeurLue lire(std::string_view texte);

// The value that follows a verb of change: "augmenter de 2" and "vaut du prix" read "2" and "prix".
ValeurLue lireSansDe(std::string_view texte);

// A change by "vaut", "augmente" or "diminue", or of a property by "est", takes a value: the complement of
// such a "changer" instruction is read into its `valeur`, so that the turn only looks up what it names.
void lireValeurChangee(ElementsPhrase& instruction);

}  // namespace LectureValeur

}  // namespace grivon
