#pragma once

#include <optional>
#include <string>
#include <vector>

namespace grivon {

// One state of a game's registry.
struct Etat {
  int id = -1;             // -1 until registered
  bool calcule = false;    // computed: an instruction cannot set it
  std::string nomTronque;  // the stem that recognises inflected forms
  std::string nom;         // the name as created
  std::optional<std::string> nomMS, nomMP, nomFS, nomFP;
  std::optional<int> groupe;   // states of one group exclude each other
  std::optional<int> bascule;  // the opposite state of a toggle pair
  std::optional<std::vector<int>> contradictions;
};

}  // namespace grivon
