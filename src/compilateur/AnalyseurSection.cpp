/*
 * Recognises a heading from the first part of the sentence alone; beyond an optional trace, the
 * result is the only effect, and the context stays unchanged.
 */
#include "compilateur/AnalyseurSection.hpp"

#include "commun/Console.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

ResultatAnalysePhrase AnalyseurSection::testerSection(const Phrase& phrase, ContexteAnalyse& ctx) {
  if (!ExprReg::catalogue().xSection.teste(phrase.phrase.front())) return ResultatAnalysePhrase::aucun;
  if (ctx.verbeux) console::trace("testerSection >>> " + phrase.phrase.front());
  return ResultatAnalysePhrase::section;
}

}  // namespace grivon
