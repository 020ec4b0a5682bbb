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

// The registry of the states of one game. It holds the states in registration order; the built-in
// states and the operations that add, remove and test states are added with the states registry.
struct ListeEtats {
  std::vector<Etat> etats;
};

}  // namespace grivon
