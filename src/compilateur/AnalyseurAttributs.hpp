#pragma once

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

// Sentences that give a class or attributes to the element declared last: "C'est un objet.",
// "Elle est fermée, verrouillée et invisible." Both return `aucun` before any element is declared.
class AnalyseurAttributs {
 public:
  AnalyseurAttributs() = delete;

  static ResultatAnalysePhrase testerPronomDemonstratifTypeAttributs(const Phrase& phrase,
                                                                     ContexteAnalyse& ctx);
  static ResultatAnalysePhrase testerPronomPersonnelAttributs(const Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
