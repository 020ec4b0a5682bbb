/*
 * Builds the table of the author's types in the context, keyed by the normalised name, while the
 * title keeps the spelling of the sentence that created the entry. One method reads a parent with
 * optional states, the other reads states alone. Either may come first: each looks the key up,
 * completes the entry it finds and creates it otherwise, so the sentences about one type add up
 * whatever their order.
 */
#include "compilateur/AnalyseurType.hpp"

#include "commun/Console.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "langue/ExprReg.hpp"
#include "langue/StringUtils.hpp"

namespace grivon {

namespace {

// States are appended in reading order with no check for repeats, so a state given twice is held
// twice.
void ajouterEtats(TypeUtilisateur& type, const std::vector<std::string>& etats) {
  type.etats.insert(type.etats.end(), etats.begin(), etats.end());
}

// A type met for the first time: singular, and of class objet unless a parent is given.
void creerType(ContexteAnalyse& ctx, std::string cle, std::string intitule, std::string parent,
               std::vector<std::string> etats, int ligne) {
  ctx.ajouterTypeUtilisateur(std::move(cle), TypeUtilisateur{std::move(intitule), std::move(parent),
                                                             Nombre::s, std::move(etats), ligne});
}

}  // namespace

ResultatAnalysePhrase AnalyseurType::testerNouveauType(const Phrase& phrase, ContexteAnalyse& ctx) {
  const auto r = ExprReg::catalogue().xNouveauType.executer(phrase.phrase.front());
  if (!r) return ResultatAnalysePhrase::aucun;
  const std::string intitule = r->texte(2);
  const std::string cle = StringUtils::normaliserMot(intitule);
  const std::string parent = StringUtils::normaliserMot(r->texte(3));
  auto etats = PhraseUtils::separerListeIntitulesEt(r->texte(4));

  if (TypeUtilisateur* connu = ctx.typeUtilisateur(cle)) {
    // The most recent parent wins; saying again that a type is an objet is no conflict.
    connu->typeParent = parent;
    // The line follows the parent, so it is that of the latest declaration; a sentence that only
    // adds states to a known type leaves it alone.
    connu->ligne = phrase.ligne;
    if (parent != "objet") {
      AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::typeParentRedefini, {connu->intitule, parent});
    }
    ajouterEtats(*connu, etats);
  } else {
    creerType(ctx, cle, intitule, parent, std::move(etats), phrase.ligne);
  }
  if (ctx.verbeux) console::trace("testerNouveauType >>> " + cle + " : " + parent);
  return ResultatAnalysePhrase::type;
}

ResultatAnalysePhrase AnalyseurType::testerPrecisionType(const Phrase& phrase, ContexteAnalyse& ctx) {
  const auto r = ExprReg::catalogue().xPrecisionType.executer(phrase.phrase.front());
  if (!r) return ResultatAnalysePhrase::aucun;
  const std::string cle = StringUtils::normaliserMot(r->texte(2));
  auto etats = PhraseUtils::separerListeIntitulesEt(r->texte(3));
  if (TypeUtilisateur* connu = ctx.typeUtilisateur(cle)) {
    // Parent and line stay untouched here, so adding states cannot undo an earlier declaration.
    ajouterEtats(*connu, etats);
  } else {
    // "objet" is provisional: after "Une marchandise est portable.", a later sentence giving
    // marchandise a parent finds this entry, replaces the parent and keeps "portable".
    creerType(ctx, cle, r->texte(2), "objet", std::move(etats), phrase.ligne);
  }
  if (ctx.verbeux) console::trace("testerPrecisionType >>> " + cle);
  return ResultatAnalysePhrase::precisionType;
}

}  // namespace grivon
