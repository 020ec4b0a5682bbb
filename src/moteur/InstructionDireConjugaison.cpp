// The [v …] tags: the person comes from the target, the form from Conjugaison, and the reflexive
// pronoun and the negation are placed around it here.
#include "commun/Console.hpp"
#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/Conjugaison.hpp"
#include "moteur/InstructionDire.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

// "n’a pas" but "ne sont pas".
bool eliderNegation(std::string_view forme) {
  return ExprReg::catalogue().xDebutVoyelle.teste(forme);
}

// "s’ouvre" but "se ferme"; a single vowel keeps the full pronoun.
bool eliderPronom(std::string_view forme) {
  return ExprReg::catalogue().xDebutVoyelleSuivie.teste(forme);
}

}  // namespace

std::string InstructionDire::traiterVerbes(std::string texte, const ContexteTour& contexte) {
  return traiterBalises<BaliseVerbe>(
      texte, [&](const BaliseVerbe& balise) { return calculerConjugaison(balise, contexte); });
}

std::string InstructionDire::calculerConjugaison(const BaliseVerbe& balise, const ContexteTour& contexte) {
  const std::string_view motCible = balise.cible;
  const bool pronominal = balise.pronominal;
  const std::optional<std::string_view> negation =
      balise.negation ? std::optional<std::string_view>(*balise.negation) : std::nullopt;
  const Cible cible = InstructionsUtils::trouverCibleSpeciale(motCible, contexte, eju_, jeu_);
  const auto* element = dynamic_cast<const ElementJeu*>(cible.intitule);
  if (element == nullptr || !ClasseUtils::heriteDe(element->classe, "element")) {
    console::erreur("calculerConjugaison > «" + std::string(motCible) + "» n’est pas un élément du jeu");
    element = nullptr;
  }
  // Without an element to agree with, the verb stays in the masculine singular.
  const std::string personne = element != nullptr && element->nombre == Nombre::p ? "3pp" : "3ps";
  const bool feminin = element != nullptr && element->genre == Genre::f;
  const std::string forme = Conjugaison::conjuguer(balise.verbe, balise.temps, personne, pronominal, feminin);

  // A compound tense has two words, auxiliary and participle: the negation goes between them.
  const std::size_t blanc = forme.find(' ');
  const bool unSeulMot = blanc == std::string::npos;
  const std::string mot1 = forme.substr(0, blanc);
  const std::string mot2 = unSeulMot ? "" : forme.substr(blanc + 1, forme.find(' ', blanc + 1) - blanc - 1);
  // "ne … que" restricts what follows the verb, so "que" comes after the participle: "n’a eu que".
  const bool apresLeVerbe = unSeulMot || (negation && utf8::minuscules(*negation) == "que");
  if (pronominal) {
    const std::string pronom = eliderPronom(forme) ? "s’" : "se ";
    if (!negation) return pronom + forme;
    if (apresLeVerbe) return "ne " + pronom + forme + " " + std::string(*negation);
    return "ne " + pronom + mot1 + " " + std::string(*negation) + " " + mot2;
  }
  if (!negation) return forme;
  const std::string particule = eliderNegation(forme) ? "n’" : "ne ";
  if (apresLeVerbe) return particule + forme + " " + std::string(*negation);
  return particule + mot1 + " " + std::string(*negation) + " " + mot2;
}

}  // namespace grivon
