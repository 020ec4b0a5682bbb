/*
 * Gives an element a property or a reaction. The tester matches the sentence, settles which
 * element it speaks of, then hands over to one of two builders according to the name before the
 * verb. Each builder appends to the element and leaves the same value in the context as the last
 * property or last reaction. Without an element nothing is changed and the result is `aucun`,
 * which sends the dispatcher on to its next tester.
 */
#include "compilateur/AnalyseurPropriete.hpp"

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "langue/ExprReg.hpp"
#include "langue/NombreFrancais.hpp"

namespace grivon {

namespace {

using Utils = ElementGeneriqueUtils;

// The element named by "… du bouclier", "… de l'armurier": it must be the only one of that name.
ElementGenerique* elementNomme(const std::string& intitule, const Phrase& phrase, ContexteAnalyse& ctx) {
  const auto r = ExprReg::catalogue().xGroupeNominal.executer(intitule);
  if (!r) {
    AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::elementConcerneNonNominal, {intitule});
    return nullptr;
  }
  const auto elements = Utils::trouverElements(ctx, r->texte(2), Utils::texteOuRien(r->groupes[3]));
  // No match and several matches are treated alike: guessing among namesakes could change the
  // wrong element. The null returned becomes `aucun` in the caller.
  if (elements.size() != 1) {
    console::avertissement("testerPourProprieteReaction >>> " + std::to_string(elements.size()) +
                           " élément(s) trouvé(s) pour : " + intitule);
    return nullptr;
  }
  return elements.front();
}

ResultatAnalysePhrase ajouterReaction(ElementGenerique& element, const ResultatRegex& r,
                                      const std::string& valeur, const Phrase& phrase, ContexteAnalyse& ctx) {
  Reaction reaction;
  reaction.sujets = AnalyseurPropriete::retrouverSujets(r.texte(5), ctx, phrase);
  // A reaction without subject answers whatever the player speaks about.
  if (reaction.sujets.empty()) reaction.sujets.push_back(GroupeNominal{std::nullopt, "aucun", "sujet"});
  reaction.instructionsBrutes = AnalyseurPropriete::retrouverInstructionsBrutes(valeur, phrase);
  // The element must receive its reaction before the next line moves the local one away; in the
  // reverse order it would store an emptied reaction.
  element.reactions.push_back(reaction);
  ctx.derniereReaction = std::move(reaction);
  return ResultatAnalysePhrase::reaction;
}

ResultatAnalysePhrase ajouterPropriete(ElementGenerique& element, const std::string& nom,
                                       const ResultatRegex& r, const std::string& valeur,
                                       const Phrase& phrase, ContexteAnalyse& ctx) {
  // The verb alone decides the type: "vaut" in any case announces a number, any other verb words.
  const TypeValeur type = utf8::minuscules(r.texte(6)) == "vaut" ? TypeValeur::nombre : TypeValeur::mots;
  // A quoted value is the next part of the sentence.
  std::string valeurFinale =
      phrase.phrase.size() > 1 ? AnalyseurUtils::restaurerTexte(phrase.phrase[1]) : valeur;
  // A number is stored as the engine reads it back ("1 000" and "0,5" as 1000 and 0.5).
  if (type == TypeValeur::nombre && phrase.phrase.size() == 1) {
    if (const std::optional<double> nombre = lireNombreFrancais(utf8::rogner(valeurFinale))) {
      valeurFinale = texteDuNombre(*nombre);
    } else {
      // The error does not stop the declaration: the property is still added below, with its text
      // as written.
      AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::nombreIncompris,
                               {"la propriété « " + nom + " »", utf8::rogner(valeurFinale)});
    }
  }
  element.proprietes.push_back(ProprieteElement{nom, type, std::move(valeurFinale), 0});
  ctx.dernierePropriete = element.proprietes.back();
  return ResultatAnalysePhrase::propriete;
}

}  // namespace

ResultatAnalysePhrase AnalyseurPropriete::testerPourProprieteReaction(const Phrase& phrase,
                                                                      ContexteAnalyse& ctx) {
  const auto r = ExprReg::catalogue().xProprieteReaction.executer(phrase.phrase.front());
  if (!r) return ResultatAnalysePhrase::aucun;

  // "Son prix" speaks of the element declared last, "Le prix de l'épée" of the element it names.
  const bool possessif = r->present(1);
  // A possessive before any declared element gives null here, and so `aucun`.
  ElementGenerique* element =
      possessif ? ctx.dernierElementGenerique : elementNomme(r->texte(3), phrase, ctx);
  if (!element) return ResultatAnalysePhrase::aucun;
  // The named element becomes the last one, so after "Le prix de l'épée vaut 5." a sentence with
  // "Son" speaks of the sword.
  ctx.dernierElementGenerique = element;

  const std::string nom = possessif ? r->texte(1) : r->texte(2);
  const std::string valeur = r->texte(7);
  if (ctx.verbeux) console::trace("testerPourProprieteReaction >>> " + element->nom + " : " + nom);
  if (nom == "réaction") return ajouterReaction(*element, *r, valeur, phrase, ctx);
  return ajouterPropriete(*element, nom, *r, valeur, phrase, ctx);
}

std::vector<GroupeNominal> AnalyseurPropriete::retrouverSujets(std::string_view liste, ContexteAnalyse& ctx,
                                                               const Phrase& phrase) {
  std::vector<GroupeNominal> sujets;
  // An item that is no noun group is reported and skipped while the others are kept. The list can
  // therefore come back empty, which ajouterReaction turns into its "aucun sujet" entry.
  for (const std::string& item : PhraseUtils::separerListeIntitulesEtOu(liste)) {
    const auto r = ExprReg::catalogue().xGroupeNominal.executer(item);
    if (!r) {
      AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::sujetsReactionNonNominaux, {item});
      continue;
    }
    std::optional<std::string> epithete = Utils::texteOuRien(r->groupes[3]);
    if (epithete) epithete = utf8::minuscules(*epithete);
    sujets.push_back(GroupeNominal{std::nullopt, utf8::minuscules(r->texte(2)), std::move(epithete)});
  }
  return sujets;
}

std::string AnalyseurPropriete::retrouverInstructionsBrutes(std::string_view texte, const Phrase& phrase) {
  std::string brutes(texte);
  // Part 0 is the one matched by the pattern, and `texte` already holds its useful end, so joining
  // starts at 1. Quoted parts are added as they are, without the restaurerTexte applied to
  // property values.
  for (std::size_t i = 1; i < phrase.phrase.size(); ++i) brutes += phrase.phrase[i];
  return utf8::rogner(brutes);
}

}  // namespace grivon
