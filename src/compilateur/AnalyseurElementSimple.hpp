#pragma once

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"
#include "modele/ElementGenerique.hpp"

namespace grivon {

// Sentences that declare an element with a class or attributes but no place: "La bourse est un compteur
// initialisé à 100.", "Le sable est fixé."
class AnalyseurElementSimple {
 public:
  AnalyseurElementSimple() = delete;

  // The element declared or completed by the sentence, or null when the sentence is of another form.
  static ElementGenerique* testerElementSansPosition(const Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
