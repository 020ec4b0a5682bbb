#pragma once

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

// Sentences that declare the author's types: "Un vêtement est un objet portable." and the states of a
// type, "Une marchandise est portable." Types become classes after the last sentence, so a type may be
// used before it is declared.
class AnalyseurType {
 public:
  AnalyseurType() = delete;

  static ResultatAnalysePhrase testerNouveauType(const Phrase& phrase, ContexteAnalyse& ctx);
  static ResultatAnalysePhrase testerPrecisionType(const Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
