/*
 * Pulls the conditions out of the bracket tags of a quoted text and parses them into a table
 * shared through the context. The finder only collects condition texts with their lines; the
 * analysis step then parses them and reports those that fail. Both work on lower-case text, since
 * the tag's inside is lowered before its opening word is tested.
 */
#include "compilateur/ConditionsBalises.hpp"

#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurCondition.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

namespace {

// The condition of a tag's inside, or the empty text when the tag opens no condition.
std::string conditionDeBalise(std::string_view interieur) {
  const std::string t = utf8::minuscules(interieur);
  if (t.starts_with("si ")) return t;
  // "sinonsi x" and "sinon si x" both become "si x".
  if (t.starts_with("sinonsi ") || t.starts_with("sinon si "))
    return utf8::rogner(std::string_view(t).substr(5));
  return "";
}

}  // namespace

std::vector<ConditionsBalises::ConditionBalise> ConditionsBalises::trouver(std::string_view texteCite,
                                                                           int ligne) {
  std::vector<ConditionBalise> conditions;
  if (texteCite.find('[') == std::string_view::npos) return conditions;
  // Cut as the text production cuts: at every bracket, the pieces at odd positions being the tags.
  const std::string_view retour = ExprReg::caractereRetourLigne;
  std::string morceau;
  int ligneMorceau = ligne;
  bool balise = false;
  // Any bracket, opening or closing, flips between text and tag, so a stray one shifts the roles
  // of all later pieces.
  const auto finirMorceau = [&] {
    if (balise) {
      texte::remplacerTout(morceau, retour, "\n");
      texte::remplacerTout(morceau, ExprReg::caractereVirgule, ",");
      texte::remplacerTout(morceau, ExprReg::caracterePointVirgule, ";");
      if (std::string condition = conditionDeBalise(morceau); !condition.empty()) {
        conditions.push_back(ConditionBalise{ligneMorceau, std::move(condition)});
      }
    }
    morceau.clear();
    ligneMorceau = ligne;
    balise = !balise;
  };
  for (std::size_t i = 0; i < texteCite.size(); ++i) {
    if (texteCite[i] == '[' || texteCite[i] == ']') {
      finirMorceau();
      continue;
    }
    if (texteCite.substr(i).starts_with(retour)) ++ligne;
    morceau += texteCite[i];
  }
  // The last piece has no bracket after it; a tag left open is still examined here.
  finirMorceau();
  return conditions;
}

bool ConditionsBalises::retenir(std::string_view condition, ConditionsDesTextes& conditions) {
  const std::string cle = ConditionsDesTextes::cle(condition);
  auto [place, nouvelle] = conditions.parCle.try_emplace(cle);
  // A failed parse leaves its entry empty, so a repeated condition is not parsed again, yet each
  // tag that holds it is still reported.
  if (nouvelle) {
    std::optional<ConditionMulti> analysee = AnalyseurCondition::getConditionMulti(cle);
    if (analysee && analysee->nbErreurs == 0) place->second = std::move(analysee);
  }
  return place->second.has_value();
}

void ConditionsBalises::analyser(const std::vector<ConditionBalise>& conditions, ContexteAnalyse& ctx) {
  for (const ConditionBalise& balise : conditions) {
    if (!retenir(balise.condition, ctx.conditionsDesTextes)) {
      AnalyseurUtils::signaler(ctx, balise.ligne, CodeMessage::conditionDeTexteIncomprise,
                               {balise.condition});
    }
  }
}

}  // namespace grivon
