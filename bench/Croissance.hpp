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
  // For the memory of a compilation: its peak over the size of the scenario (0 for a time).
  double rapportMemoire = 0;
};

// How the work grows with what an author can grow: places and objects (compiling, generating and
// starting the game, then "aller"), nested containers (start and inventory), nested "si" blocks,
// runaway turns and long sessions; the base command "inventaire" over nested boxes carried by the
// player, nested choice blocks, many types; the memory a compilation holds at its peak on common shapes.
// Each case runs once: the figures are compared between sizes, not to a target. `grand` adds the
// 100,000-element scenario. `bibliotheque` is the base command library.
std::vector<MesureCroissance> mesurerCroissance(bool grand, const std::string& bibliotheque);

}  // namespace grivon::mesures
