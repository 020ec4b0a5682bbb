#include "compilateur/AnalyseurAction.hpp"

#include <optional>
#include <string>

#include "commun/Console.hpp"
#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurCondition.hpp"
#include "compilateur/AnalyseurConsequences.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/AvertissementsScenario.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

namespace {

// A body begins after the colon in part 0 and goes on with the quoted texts and the fragments that
// follow them; the parts are joined as they stand, their placeholders kept for separerConsequences.
std::string corpsPhrase(const Groupe& debut, const Phrase& phrase) {
  std::string corps = debut.value_or("");
  for (std::size_t i = 1; i < phrase.phrase.size(); ++i) corps += phrase.phrase[i];
  return corps;
}

// What an argument of the action must be: "un objet visible prioritairement disponible" gives the
// determinant "un ", the class "objet", the state "visible" and the preferred state "disponible".
GroupeNominalScore cible(const ResultatRegex& r, std::size_t determinant, std::size_t nom, std::size_t etat,
                         std::optional<std::size_t> priorite) {
  GroupeNominalScore cible;
  cible.determinant = r.groupes[determinant];
  cible.nom = r.texte(nom);
  cible.epithete = r.groupes[etat];
  if (priorite) cible.priorite = r.groupes[*priorite];
  return cible;
}

// "prendre ceci est une action qui concerne un objet visible."
Action* declarerAction(const ResultatRegex& r, int ligne, ContexteAnalyse& ctx) {
  Action action;
  action.ligne = ctx.analyseBibliotheque ? 0 : ligne;  // the library's lines are no lines of the scenario
  action.infinitif = utf8::minuscules(r.texte(1));
  action.prepositionCeci = r.groupes[2];
  action.ceci = r.texte(3) == "ceci";
  action.prepositionCela = r.groupes[4];
  action.cela = r.texte(5) == "cela";
  if (action.ceci) {
    action.cibleCeci = cible(r, 6, 7, 8, 9);
    if (action.cela) {
      // "deux objets visibles" describes both arguments at once.
      const std::string nombre = utf8::minuscules(r.texte(6));
      action.cibleCela = (nombre == "deux " || nombre == "2 ") ? *action.cibleCeci : cible(r, 10, 11, 12, 13);
    }
  }
  AvertissementsScenario::remplacerActionDeBibliotheque(action, ligne, ctx);
  ctx.actions.push_back(std::move(action));
  return &ctx.actions.back();
}

// The action a body belongs to: same infinitive and same arguments; prepositions do not count, so
// "terminer afficher ceci cela:" completes "afficher ceci pour cela est une action …". Actions of the
// short form are complete as written and never meant.
Action* actionDecrite(const std::string& infinitif, bool ceci, bool cela, ContexteAnalyse& ctx) {
  for (Action& action : ctx.actions) {
    if (!action.simplifiee && action.infinitif == infinitif && action.ceci == ceci && action.cela == cela) {
      return &action;
    }
  }
  return nullptr;
}

// "refuser …:", "exécuter …:", "terminer …:" give or replace one body of a declared action.
Action* decrireAction(const ResultatRegex& r, const Phrase& phrase, ContexteAnalyse& ctx) {
  const std::string motCle = utf8::minuscules(r.texte(1));
  const std::string infinitif = utf8::minuscules(r.texte(2));
  Action* action = actionDecrite(infinitif, r.texte(3) == "ceci", r.texte(4) == "cela", ctx);
  if (!action) {
    std::string parties;
    for (std::size_t i = 0; i < phrase.phrase.size(); ++i) parties += (i ? "," : "") + phrase.phrase[i];
    AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::actionIntrouvable, {parties});
    return nullptr;
  }
  std::string corps = utf8::rogner(corpsPhrase(r.groupes[5], phrase));
  if (motCle == "refuser") {
    action->verifications = AnalyseurAction::testerRefuser(corps, phrase, ctx);
    action->verificationsBrutes = std::move(corps);
  } else if (motCle == "exécuter") {
    action->instructions = AnalyseurConsequences::separerConsequences(corps, ctx, phrase.ligne);
    action->instructionsBrutes = std::move(corps);
  } else {
    action->instructionsFinales = AnalyseurConsequences::separerConsequences(corps, ctx, phrase.ligne);
    action->instructionsFinalesBrutes = std::move(corps);
  }
  return action;
}

// "Le joueur peut soulever le fauteuil: dire …" declares an action on that one element with its body.
Action* declarerActionSimplifiee(const ResultatRegex& r, const Phrase& phrase, ContexteAnalyse& ctx) {
  Action action;
  action.ligne = ctx.analyseBibliotheque ? 0 : phrase.ligne;
  action.infinitif = utf8::minuscules(r.texte(1));
  action.prepositionCeci = r.groupes[2];
  action.ceci = r.present(4);
  if (action.ceci) action.cibleCeci = cible(r, 3, 4, 5, std::nullopt);
  action.instructions =
      AnalyseurConsequences::separerConsequences(corpsPhrase(r.groupes[6], phrase), ctx, phrase.ligne);
  action.simplifiee = true;
  ctx.actions.push_back(std::move(action));
  return &ctx.actions.back();
}

}  // namespace

Action* AnalyseurAction::testerAction(const Phrase& phrase, ContexteAnalyse& ctx) {
  const ExprReg& motifs = ExprReg::catalogue();
  const std::string& partie0 = phrase.phrase.front();
  Action* action = nullptr;
  if (const auto r = motifs.xAction.executer(partie0)) {
    action = declarerAction(*r, phrase.ligne, ctx);
  } else if (const auto description = motifs.xDescriptionAction.executer(partie0)) {
    action = decrireAction(*description, phrase, ctx);
  } else if (const auto simplifiee = motifs.xActionSimplifiee.executer(partie0)) {
    action = declarerActionSimplifiee(*simplifiee, phrase, ctx);
  }
  if (action && ctx.verbeux) console::trace("testerAction >>> " + action->infinitif);
  return action;
}

std::vector<Verification> AnalyseurAction::testerRefuser(std::string_view refuser, const Phrase& phrase,
                                                         ContexteAnalyse& ctx) {
  std::vector<Verification> verifications;
  // The semicolons of quoted texts are placeholders by now: only the author's own separate checks.
  for (const std::string_view morceau : texte::decouper(refuser, ";")) {
    const auto r = ExprReg::catalogue().rRefuser.executer(utf8::rogner(morceau));
    if (!r) {
      AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::refusIncompris, {morceau});
      continue;
    }
    const std::string texteCondition = r->texte(2);
    std::optional<ConditionMulti> condition = AnalyseurCondition::getConditionMulti(texteCondition);
    if (!condition || condition->nbErreurs > 0) {
      AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::conditionIncomprise, {texteCondition});
    }
    Verification verification;
    // An unreadable condition leaves an empty entry, which the engine never finds true.
    verification.conditions.push_back(condition ? std::move(*condition) : ConditionMulti{});
    verification.resultats = AnalyseurConsequences::separerConsequences(r->texte(3), ctx, phrase.ligne);
    verifications.push_back(std::move(verification));
  }
  return verifications;
}

}  // namespace grivon
