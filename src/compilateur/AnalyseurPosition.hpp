#pragma once

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"
#include "modele/ElementGenerique.hpp"

namespace grivon {

// Sentences that place an element: "La chambre est un lieu à l’ouest du hall.", "Il y a 3 pommes dans
// le panier.", and "Il est dans la cuisine." for the element declared last.
class AnalyseurPosition {
 public:
  AnalyseurPosition() = delete;

  // The element declared or completed by the sentence, or null when the sentence places nothing.
  static ElementGenerique* testerElementAvecPosition(const Phrase& phrase, ContexteAnalyse& ctx);

  // Places the element declared last; `aucun` before any element.
  static ResultatAnalysePhrase testerPronomPersonnelPosition(const Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
