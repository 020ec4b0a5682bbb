#pragma once

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

// What the last element declared allows: "Il permet d’ouvrir la porte.", "Elles permettent de sortir."
class AnalyseurCapacite {
 public:
  AnalyseurCapacite() = delete;

  // `capacite` when the sentence gives the last element a capacity; `aucun` when it is no capacity or
  // when no element has been declared yet.
  static ResultatAnalysePhrase testerPourCapacite(const Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
