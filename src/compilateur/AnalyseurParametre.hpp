#pragma once

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

// The display settings of a game: "désactiver l’affichage des sorties.", "activer l’affichage des
// lieux inconnus." The last sentence about a setting wins.
class AnalyseurParametre {
 public:
  AnalyseurParametre() = delete;

  // `activerParametre` for every sentence that begins with "activer" or "désactiver", an unknown
  // setting included (that is reported); otherwise `aucun`. "désactiver les commandes de base." has
  // no effect here: the compiler reads it in the raw text, before any sentence.
  static ResultatAnalysePhrase testerActiverDesactiverParametre(const Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
