#pragma once

#include <optional>
#include <string>

namespace grivon {

// A noun group: determinant (kept with its trailing separator, "le ", "l’"), noun, adjective.
struct GroupeNominal {
  std::optional<std::string> determinant;
  std::string nom;
  std::optional<std::string> epithete;

  // "le bâton rouge": determinant, noun, then a space and the adjective when there is one.
  std::string enTexte() const;

  bool operator==(const GroupeNominal&) const = default;
};

// What an action accepts as argument: a noun group plus the state preferred among several matches.
struct GroupeNominalScore : GroupeNominal {
  std::optional<std::string> priorite;
  int score = 0;
};

}  // namespace grivon
