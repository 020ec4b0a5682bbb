#pragma once

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

// The headings that cut a scenario into parts, chapters and scenes: PARTIE "Informations sur le jeu".
// Only the editor uses them; the compiler accepts them and records nothing.
class AnalyseurSection {
 public:
  AnalyseurSection() = delete;

  // `section` for a heading (its title, if any, is the quoted text that follows), otherwise `aucun`.
  static ResultatAnalysePhrase testerSection(const Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
