#pragma once

#include <string_view>
#include <vector>

#include "modele/BalisesDesTextes.hpp"

namespace grivon {

// The bracket tags of the quoted texts, read while the scenario is compiled with the patterns text
// production used to run on every display.
namespace LectureBalises {

// What the tag means for each pass that reads it; nothing when it fits none.
std::vector<SensBalise> lire(std::string_view interieur);

// Every tag of a quoted text as the compiler holds it (commas, semicolons and line breaks as
// placeholders), read and kept in `balises` unless it already is there: the tags the passes find
// (a '[' and the next ']') and the pieces the blocks cut at every bracket.
void retenir(std::string_view texteCite, BalisesDesTextes& balises);

// The tags the engine writes in its own texts, kept with the scenario's.
void retenirBalisesDuMoteur(BalisesDesTextes& balises);

}  // namespace LectureBalises

}  // namespace grivon
