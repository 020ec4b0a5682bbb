#pragma once

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

// "interpréter croquer comme manger." gives an action other verbs; "Interpréter la revue, l'hebdomadaire
// et le livre comme le magazine." gives an element other names.
class AnalyseurSynonyme {
 public:
  AnalyseurSynonyme() = delete;

  // `synonyme` when at least one synonym was recorded; otherwise `aucun`, after the errors found.
  static ResultatAnalysePhrase testerSynonyme(const Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
