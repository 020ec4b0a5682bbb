#pragma once

#include <string_view>
#include <vector>

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"
#include "modele/Regle.hpp"

namespace grivon {

// Rules that run around the player's actions:
//
//   avant prendre une marchandise: …
//   après une action quelconque: …
//   avant une action impliquant le troll ou une action impliquant le troll et cela: …
//   après un déplacement vers la forêt: …
//
// A rule is complete when its sentence is read; its body is parsed once every sentence has been read,
// so that it may name elements declared after it.
class AnalyseurRegle {
 public:
  AnalyseurRegle() = delete;

  // The rule declared by the sentence, or null when the sentence is not a rule. A rule whose type or
  // events cannot be read is reported and kept; it never fires. The pointer is valid until the next
  // rule is added to the context.
  static Regle* testerPourRegle(const Phrase& phrase, ContexteAnalyse& ctx);

  // The events of a rule, separated by ", " and " ou ". An event that cannot be read is left out (with
  // a console warning).
  static std::vector<Evenement> getEvenementsRegle(std::string_view evenements);
};

}  // namespace grivon
