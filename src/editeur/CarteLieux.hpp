#pragma once

#include <nlohmann/json.hpp>

#include "modele/Jeu.hpp"

namespace grivon {

// The places of a game and their links, for the map of the workspace's preview:
//   {"lieux": [{"id", "titre"}],
//    "passages": [{"de", "vers", "direction", "retour"}],   retour: the other place leads back
//    "obstacles": [{"lieu", "direction", "nom", "porte"}]}  a door or an obstacle on a place's way out
// Directions are "nord", "sud", "est", "ouest", "haut", "bas", "interieur", "exterieur", "dessus",
// "dessous". Nothing of the game changes.
nlohmann::ordered_json carteDesLieux(const Jeu& jeu);

}  // namespace grivon
