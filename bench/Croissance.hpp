#pragma once

#include <string>
#include <vector>

namespace grivon::mesures {

// One figure of the growth measurements: what was done, how big, how long (one run). The processor time
// beside the elapsed time: on a shared machine only the former tells the growth from the load.
struct MesureCroissance {
  std::string libelle;
  double millisecondes = 0;
  double millisecondesProcesseur = 0;
};

// How the work grows with what an author can grow: places and objects (compiling, generating and
// starting the game, then "aller"), nested containers (start and inventory), nested "si" blocks,
// runaway turns and long sessions. Each case runs once: the figures are compared between sizes, not
// to a target. `grand` adds the 100,000-element scenario.
std::vector<MesureCroissance> mesurerCroissance(bool grand);

}  // namespace grivon::mesures
