#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Small byte-level text operations that need no knowledge of characters: UTF-8 stays intact because
// every needle is itself whole UTF-8.
namespace grivon::texte {

// Replaces every occurrence of `cherche` (not empty) by `par`, scanning left to right.
void remplacerTout(std::string& texte, std::string_view cherche, std::string_view par);
std::string remplacerTout(std::string_view texte, std::string_view cherche, std::string_view par);

// Splits at every occurrence of `separateur`; n separators give n + 1 pieces.
std::vector<std::string_view> decouper(std::string_view texte, std::string_view separateur);

std::size_t compter(std::string_view texte, std::string_view motif);

}  // namespace grivon::texte
