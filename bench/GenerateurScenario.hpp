#pragma once

#include <string>

namespace grivon::mesures {

// What a generated scenario contains, counted while it is written.
struct ScenarioGenere {
  std::string texte;
  int lignes = 0;
  int lieux = 0;
  int objets = 0;  // objects, containers, supports and people declared by the scenario
  int actions = 0;
  int regles = 0;
};

// Writes a valid scenario of varied sentences: a chain of places linked by exits, in each of them a
// container, a support, objects placed in them or on the floor, a person with reactions, properties,
// descriptions with markup and choice blocks, actions with refusal checks, bodies and closing blocks,
// "avant"/"après" rules on the place's objects. The text stops at the end of the first place that
// reaches `lignesVisees` lines or `objetsVises` objects (0: no limit of that kind). The same numbers
// always give the same text.
ScenarioGenere genererScenario(int lignesVisees, int objetsVises = 0);

// The action verb whose rules the place `i` (from 1) carries: "sentir", "lécher"…
std::string verbeDuLieu(int i);
// The command that leads from place i - 1 to place i: "aller au nord"…
std::string commandeVersLieu(int i);

}  // namespace grivon::mesures
