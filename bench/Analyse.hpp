#pragma once

#include <string>
#include <vector>

namespace grivon::mesures {

// One figure of the command analysis: the commands timed, their median time over every run, and the
// target it must stay under.
struct MesureAnalyse {
  std::string libelle;
  double mediane = 0;
  double minimum = 0;
  double maximum = 0;
  double cible = 0;
};

// How long the engine takes to understand what the player typed, with the base library: a thing named
// by one of its words ("examiner coffret1234") in a world of 10,000 elements, an imperative, a
// refusal for an unknown word; and "prendre tout" among 1,000 visible objects, the whole turn.
std::vector<MesureAnalyse> mesurerAnalyse(const std::string& bibliotheque, int repetitions);

}  // namespace grivon::mesures
