#include "compilateur/AnalyseurAttributs.hpp"

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

namespace {

void ajouterAttributs(ElementGenerique& element, const std::string& liste) {
  const auto attributs = PhraseUtils::separerListeIntitulesEt(liste);
  element.attributs.insert(element.attributs.end(), attributs.begin(), attributs.end());
}

// The pattern's look-ahead stands before the space that opens the list, so it lets "Il est un
// contenant." through; a list that begins with an article names a class, not attributes.
bool commenceParArticleIndefini(const std::string& liste) {
  const std::string debut = utf8::minuscules(utf8::rogner(liste));
  return debut.starts_with("un ") || debut.starts_with("une ") || debut.starts_with("des ");
}

}  // namespace

ResultatAnalysePhrase AnalyseurAttributs::testerPronomDemonstratifTypeAttributs(const Phrase& phrase,
                                                                                ContexteAnalyse& ctx) {
  ElementGenerique* element = ctx.dernierElementGenerique;
  if (!element) return ResultatAnalysePhrase::aucun;
  const auto r = ExprReg::catalogue().xPronomDemonstratifTypeAttributs.executer(phrase.phrase.front());
  if (!r) return ResultatAnalysePhrase::aucun;
  // The class word is kept as written: the class is resolved from it after the last sentence.
  if (const std::string classe = r->texte(2); !utf8::rogner(classe).empty()) {
    element->classeIntitule = classe;
  }
  ajouterAttributs(*element, r->texte(3));
  if (ctx.verbeux) console::trace("testerPronomDemonstratifTypeAttributs >>> " + element->nom);
  return ResultatAnalysePhrase::pronomDemontratifTypeAttribut;
}

ResultatAnalysePhrase AnalyseurAttributs::testerPronomPersonnelAttributs(const Phrase& phrase,
                                                                         ContexteAnalyse& ctx) {
  ElementGenerique* element = ctx.dernierElementGenerique;
  if (!element) return ResultatAnalysePhrase::aucun;
  const auto r = ExprReg::catalogue().xPronomPersonnelAttribut.executer(phrase.phrase.front());
  if (!r || commenceParArticleIndefini(r->texte(1))) return ResultatAnalysePhrase::aucun;
  ajouterAttributs(*element, r->texte(1));
  element->genre = ElementGeneriqueUtils::genreDuPronom(phrase.phrase.front());
  if (ctx.verbeux) console::trace("testerPronomPersonnelAttributs >>> " + element->nom);
  return ResultatAnalysePhrase::pronomPersonnelAttribut;
}

}  // namespace grivon
