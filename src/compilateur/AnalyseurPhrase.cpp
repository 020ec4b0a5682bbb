#include "compilateur/AnalyseurPhrase.hpp"

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurAction.hpp"
#include "compilateur/AnalyseurAide.hpp"
#include "compilateur/AnalyseurAttributs.hpp"
#include "compilateur/AnalyseurCapacite.hpp"
#include "compilateur/AnalyseurElementSimple.hpp"
#include "compilateur/AnalyseurParametre.hpp"
#include "compilateur/AnalyseurPosition.hpp"
#include "compilateur/AnalyseurPropriete.hpp"
#include "compilateur/AnalyseurRegle.hpp"
#include "compilateur/AnalyseurSection.hpp"
#include "compilateur/AnalyseurSynonyme.hpp"
#include "compilateur/AnalyseurType.hpp"
#include "compilateur/AnalyseurUtils.hpp"

namespace grivon {

namespace {

// A comment that follows a period on the same line reaches the dispatcher as a sentence of its own.
bool estCommentaire(const Phrase& phrase) {
  return utf8::rogner(phrase.phrase.front()).starts_with("--");
}

// An element just declared is what the next pronoun sentences speak of, a place what "ici" means, and
// the sentence's quoted text its description.
void suivreElementDeclare(ElementGenerique& element, const Phrase& phrase, ContexteAnalyse& ctx) {
  ctx.dernierElementGenerique = &element;
  if (element.classeIntitule == "lieu") ctx.dernierLieu = &element;
  AnalyseurUtils::ajouterDescriptionDernierElement(phrase, ctx);
}

ResultatAnalysePhrase regle(const Phrase& phrase, ContexteAnalyse& ctx) {
  return AnalyseurRegle::testerPourRegle(phrase, ctx) ? ResultatAnalysePhrase::regle
                                                      : ResultatAnalysePhrase::aucun;
}

ResultatAnalysePhrase action(const Phrase& phrase, ContexteAnalyse& ctx) {
  return AnalyseurAction::testerAction(phrase, ctx) ? ResultatAnalysePhrase::action
                                                    : ResultatAnalysePhrase::aucun;
}

ResultatAnalysePhrase elementAvecPosition(const Phrase& phrase, ContexteAnalyse& ctx) {
  ElementGenerique* element = AnalyseurPosition::testerElementAvecPosition(phrase, ctx);
  if (!element) return ResultatAnalysePhrase::aucun;
  suivreElementDeclare(*element, phrase, ctx);
  return ResultatAnalysePhrase::elementAvecPosition;
}

ResultatAnalysePhrase elementSansPosition(const Phrase& phrase, ContexteAnalyse& ctx) {
  ElementGenerique* element = AnalyseurElementSimple::testerElementSansPosition(phrase, ctx);
  if (!element) return ResultatAnalysePhrase::aucun;
  suivreElementDeclare(*element, phrase, ctx);
  return ResultatAnalysePhrase::elementSansPosition;
}

// "C'est un lieu." may turn the last element into the place that "ici" means.
ResultatAnalysePhrase pronomDemonstratif(const Phrase& phrase, ContexteAnalyse& ctx) {
  const auto resultat = AnalyseurAttributs::testerPronomDemonstratifTypeAttributs(phrase, ctx);
  if (resultat == ResultatAnalysePhrase::aucun) return resultat;
  AnalyseurUtils::ajouterDescriptionDernierElement(phrase, ctx);
  if (ctx.dernierElementGenerique->classeIntitule == "lieu") ctx.dernierLieu = ctx.dernierElementGenerique;
  return resultat;
}

ResultatAnalysePhrase pronomPersonnelPosition(const Phrase& phrase, ContexteAnalyse& ctx) {
  const auto resultat = AnalyseurPosition::testerPronomPersonnelPosition(phrase, ctx);
  if (resultat != ResultatAnalysePhrase::aucun) AnalyseurUtils::ajouterDescriptionDernierElement(phrase, ctx);
  return resultat;
}

ResultatAnalysePhrase pronomPersonnelAttributs(const Phrase& phrase, ContexteAnalyse& ctx) {
  const auto resultat = AnalyseurAttributs::testerPronomPersonnelAttributs(phrase, ctx);
  if (resultat != ResultatAnalysePhrase::aucun) AnalyseurUtils::ajouterDescriptionDernierElement(phrase, ctx);
  return resultat;
}

// The testers, in the order in which they are tried. The order is part of the language, because
// several patterns overlap: "regarder est une action." would also be an element of class action, so
// actions come before elements; "Une pomme est dans le panier." gives the type pomme a state before it
// could be an apple in the basket; a place ("… est une marchandise portable sur la table.") is looked for
// before a list of attributes; "Il est dans la cuisine." is a place before it is an attribute; a help
// text ("L'aide pour l'action acheter est …") would otherwise be read as a property.
// The first tester that recognises its form wins; each tester returns `aucun` when it does not apply.
using Testeur = ResultatAnalysePhrase (*)(const Phrase&, ContexteAnalyse&);
const Testeur testeurs[] = {
    AnalyseurSection::testerSection,
    AnalyseurAide::testerAide,
    regle,
    AnalyseurSynonyme::testerSynonyme,
    action,
    AnalyseurType::testerNouveauType,
    AnalyseurType::testerPrecisionType,
    AnalyseurParametre::testerActiverDesactiverParametre,
    elementAvecPosition,
    elementSansPosition,
    pronomDemonstratif,
    pronomPersonnelPosition,
    pronomPersonnelAttributs,
    AnalyseurPropriete::testerPourProprieteReaction,
    AnalyseurCapacite::testerPourCapacite,
};

}  // namespace

void AnalyseurPhrase::analyserPhrases(std::vector<Phrase>& phrases, ContexteAnalyse& ctx) {
  for (Phrase& phrase : phrases) {
    analyserPhrase(phrase, ctx);
  }
}

ResultatAnalysePhrase AnalyseurPhrase::analyserPhrase(Phrase& phrase, ContexteAnalyse& ctx) {
  if (ctx.verbeux) console::trace("analyserPhrase >>> " + phrase.phrase.front());
  if (estCommentaire(phrase)) {
    phrase.traitee = true;
    return ResultatAnalysePhrase::commentaire;
  }
  for (Testeur testeur : testeurs) {
    if (const auto resultat = testeur(phrase, ctx); resultat != ResultatAnalysePhrase::aucun) {
      return resultat;
    }
  }
  // No tester understood the sentence: the author reads it back with its line.
  AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::phraseIncomprise, {phrase.phrase.front()});
  AnalyseurUtils::signalerCaractereInvisible(ctx, phrase.ligne, phrase.phrase.front());
  return ResultatAnalysePhrase::aucun;
}

}  // namespace grivon
