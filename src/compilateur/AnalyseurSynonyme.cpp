/*
 * Stores extra names on an action or element that the context already holds. testerSynonyme splits
 * the sentence into a list and a target, and the form of the target picks the helper: an
 * infinitive leads to the actions, a noun group to one element. Both helpers settle the target
 * before they look at the list, so it must have been declared by an earlier sentence. The count
 * they return decides the result for the whole sentence.
 */
#include "compilateur/AnalyseurSynonyme.hpp"

#include <string>
#include <vector>

#include "commun/Console.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

namespace {

// The synonyms of a verb go to every action of that infinitive (an action may be declared in several
// forms). Returns how many synonyms were recorded.
int ajouterSynonymesAction(const std::vector<std::string>& synonymes, const std::string& verbe,
                           const Phrase& phrase, ContexteAnalyse& ctx) {
  // These pointers into ctx.actions hold because no action is added or removed before the function
  // returns.
  std::vector<Action*> actions;
  for (Action& action : ctx.actions) {
    if (action.infinitif == verbe) actions.push_back(&action);
  }
  if (actions.empty()) {
    AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::synonymeActionIntrouvable, {verbe});
    return 0;
  }
  int ajoutes = 0;
  for (const std::string& synonyme : synonymes) {
    const auto r = ExprReg::catalogue().xVerbeInfinitif.executer(synonyme);
    if (!r) {
      AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::synonymeNonVerbe, {synonyme});
      // A bad item does not stop the others: with one valid synonym out of two, the error is
      // recorded and the function still returns 1.
      continue;
    }
    for (Action* action : actions) action->synonymes.push_back(r->texte(1));
    // Counts synonyms, not insertions: two synonyms for a verb with three actions add six entries
    // and count 2.
    ++ajoutes;
  }
  return ajoutes;
}

// The synonyms of a noun group go to the one element of that name. Returns how many were recorded.
int ajouterSynonymesElement(const std::vector<std::string>& synonymes, const std::string& cible,
                            const ResultatRegex& groupeCible, const Phrase& phrase, ContexteAnalyse& ctx) {
  const auto elements = ElementGeneriqueUtils::trouverElements(
      ctx, groupeCible.texte(2), ElementGeneriqueUtils::texteOuRien(groupeCible.groupes[3]));
  if (elements.empty()) {
    AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::synonymeElementIntrouvable, {cible});
    return 0;
  }
  // A name shared by several elements records nothing, rather than picking one of them.
  if (elements.size() > 1) {
    AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::synonymeElementsMultiples, {cible});
    return 0;
  }
  int ajoutes = 0;
  for (const std::string& synonyme : synonymes) {
    const auto r = ExprReg::catalogue().xGroupeNominal.executer(synonyme);
    if (!r) {
      AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::synonymeNonNominal, {synonyme});
      continue;
    }
    elements.front()->synonymes.push_back(
        GroupeNominal{r->groupes[1], r->texte(2), ElementGeneriqueUtils::texteOuRien(r->groupes[3])});
    ++ajoutes;
  }
  return ajoutes;
}

}  // namespace

ResultatAnalysePhrase AnalyseurSynonyme::testerSynonyme(const Phrase& phrase, ContexteAnalyse& ctx) {
  const ExprReg& motifs = ExprReg::catalogue();
  const auto r = motifs.xSynonymes.executer(phrase.phrase.front());
  if (!r) return ResultatAnalysePhrase::aucun;
  const auto synonymes = PhraseUtils::separerListeIntitulesEtOu(r->texte(1));
  const std::string cible = r->texte(2);

  int ajoutes = 0;
  // The infinitive is tested first, with no second try: a target that reads as a verb is not
  // looked up as an element, even when no action bears it. A target of neither form leaves the
  // count at 0 without a message.
  if (const auto verbe = motifs.xVerbeInfinitif.executer(cible)) {
    ajoutes = ajouterSynonymesAction(synonymes, verbe->texte(1), phrase, ctx);
  } else if (const auto groupe = motifs.xGroupeNominal.executer(cible)) {
    ajoutes = ajouterSynonymesElement(synonymes, cible, *groupe, phrase, ctx);
  }
  if (ctx.verbeux) console::trace("testerSynonyme >>> " + cible + " : " + std::to_string(ajoutes));
  return ajoutes > 0 ? ResultatAnalysePhrase::synonyme : ResultatAnalysePhrase::aucun;
}

}  // namespace grivon
