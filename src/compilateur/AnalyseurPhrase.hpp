#pragma once

#include <vector>

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

// The sentence dispatcher: tries the sentence testers in the fixed order of the language.
struct AnalyseurPhrase {
  static void analyserPhrases(std::vector<Phrase>& phrases, ContexteAnalyse& ctx);
  static ResultatAnalysePhrase analyserPhrase(Phrase& phrase, ContexteAnalyse& ctx);
};

}  // namespace grivon
