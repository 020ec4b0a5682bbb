#pragma once

#include <string>

#include "moteur/Resultat.hpp"

namespace grivon {

// An author marks in the text of "dire" where the player view waits for a key ("@@attendre touche@@") or
// clears the transcript ("@@effacer écran@@"). The marks leave the text and become its interruptions.
// Only the game's own texts are read so: words the player typed never reach this.
Resultat resultatAvecCoupures(std::string texte);

}  // namespace grivon
