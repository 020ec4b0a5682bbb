#include "compilateur/AnalyseurPhrase.hpp"

#include <array>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurUtils.hpp"

namespace grivon {

namespace {

// A comment that follows a period on the same line reaches the dispatcher as a sentence of its own.
bool estCommentaire(const Phrase& phrase) {
  return utf8::rogner(phrase.phrase.front()).starts_with("--");
}

// The testers, in the order in which they are tried. The order is part of the language, because
// several patterns overlap:
//   section, help text, rule, synonyms, action (with its refuser/exécuter/terminer parts and the
//   "Le joueur peut" form), new type, states of a type, display parameter, element with a place,
//   element with a class or attributes, class of the last element, place of the last element,
//   attributes of the last element, property or reaction, capacity of the last element.
// The first tester that recognises its form wins; each tester returns `aucun` when it does not apply.
using Testeur = ResultatAnalysePhrase (*)(Phrase&, ContexteAnalyse&);
// The testers join this table, in the order above, as each sentence form is written.
constexpr std::array<Testeur, 0> testeurs{};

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
  AnalyseurUtils::ajouterErreur(ctx, phrase.ligne, phrase.phrase.front());
  return ResultatAnalysePhrase::aucun;
}

}  // namespace grivon
