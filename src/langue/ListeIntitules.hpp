#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grivon {

// The items of a list of names as a scenario writes them.
namespace ListeIntitules {

// The items of a list written "a", "a et b", "a, b et c". The text is trimmed and cut at every run
// of separators; separators are case-sensitive and need their spaces ("rouge,vert" is one item).
// A blank text gives no item, and neither does an empty piece between two separators.
std::vector<std::string> separerListeIntitulesEt(std::string_view liste);
// Same with ", " and " ou ".
std::vector<std::string> separerListeIntitulesOu(std::string_view liste);
// Same with ", ", " et " and " ou ".
std::vector<std::string> separerListeIntitulesEtOu(std::string_view liste);

}  // namespace ListeIntitules

}  // namespace grivon
