/*
 * Matches the first piece of a sentence against the help pattern and, on success, appends one
 * entry to the context, with the second piece as its text.
 */
#include "compilateur/AnalyseurAide.hpp"

#include "commun/Console.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

ResultatAnalysePhrase AnalyseurAide::testerAide(const Phrase& phrase, ContexteAnalyse& ctx) {
  const auto r = ExprReg::catalogue().xAide.executer(phrase.phrase.front());
  if (!r) return ResultatAnalysePhrase::aucun;
  Aide aide;
  aide.infinitif = r->texte(1);
  if (phrase.phrase.size() > 1) aide.informations = AnalyseurUtils::restaurerTexte(phrase.phrase[1]);
  // Traced before the push, because the move leaves the strings of aide unspecified.
  if (ctx.verbeux) console::trace("testerAide >>> " + aide.infinitif);
  ctx.aides.push_back(std::move(aide));
  return ResultatAnalysePhrase::aide;
}

}  // namespace grivon
