#pragma once

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

// The help of an action, shown by "afficher l’aide pour …":
//
//   L’aide pour l’action acheter est "{*Acheter*}{n}…".
//
// Every help text is kept, several for one action included.
class AnalyseurAide {
 public:
  AnalyseurAide() = delete;

  // `aide` when the sentence is a help text (one without a quoted text records an empty help),
  // otherwise `aucun`.
  static ResultatAnalysePhrase testerAide(const Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
