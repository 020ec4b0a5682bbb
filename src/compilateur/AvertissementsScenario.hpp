#pragma once

#include <string_view>

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"
#include "modele/Action.hpp"
#include "modele/ElementGenerique.hpp"
#include "modele/Monde.hpp"

namespace grivon {

// The checks behind the compiler's warnings: what compiles, but most likely not as the author meant.
struct AvertissementsScenario {
  // "Le four est un objet dans la cusine.": a position whose place or object is none of the world's
  // leaves the element nowhere. Run once every element of both texts is known.
  static void verifierPositions(ContexteAnalyse& ctx, const Monde& monde);

  // "La bourse est un compteur initialisé à dix.": a value that is not a number leaves the counter at 0.
  static void verifierValeursInitiales(ContexteAnalyse& ctx, const std::vector<ElementGenerique*>& compteurs);

  // "L’horloge est un objet.": an elided article does not tell the gender, which is then masculine.
  // `nouveau` is the element as the sentence declares it for the first time.
  static void verifierGenreElide(const ElementGenerique& nouveau, const Phrase& phrase, ContexteAnalyse& ctx);

  // An action of the scenario that the base library declares already takes the library's place: the
  // author means to change it, and two equal actions would make every command using them ambiguous.
  static void remplacerActionDeBibliotheque(const Action& nouvelle, int ligne, ContexteAnalyse& ctx);
};

}  // namespace grivon
