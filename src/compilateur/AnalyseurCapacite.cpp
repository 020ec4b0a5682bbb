/*
 * Attaches a capacity to the element declared last, so the sentence declaring that element must be
 * analysed first.
 */
#include "compilateur/AnalyseurCapacite.hpp"

#include <optional>
#include <string>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

ResultatAnalysePhrase AnalyseurCapacite::testerPourCapacite(const Phrase& phrase, ContexteAnalyse& ctx) {
  if (!ctx.dernierElementGenerique) return ResultatAnalysePhrase::aucun;
  const auto r = ExprReg::catalogue().xCapacite.executer(phrase.phrase.front());
  if (!r) return ResultatAnalysePhrase::aucun;
  // Trimmed before the test below, so a second group that is missing or only spaces is stored as
  // nullopt, not as an empty string.
  const std::string complement = utf8::rogner(r->texte(2));
  ctx.dernierElementGenerique->capacites.push_back(
      Capacite{r->texte(1), complement.empty() ? std::nullopt : std::optional<std::string>(complement)});
  if (ctx.verbeux) console::trace("testerPourCapacite >>> " + r->texte(1) + " " + complement);
  return ResultatAnalysePhrase::capacite;
}

}  // namespace grivon
