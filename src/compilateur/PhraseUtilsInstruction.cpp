// The reading of one instruction of a body and of the noun groups it holds; determinants and property
// references are read by LectureReference, which the engine uses too.

#include <string_view>

#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "langue/ExprReg.hpp"
#include "modele/ElementJeu.hpp"

namespace grivon {

namespace {

std::optional<std::string> texteOuRien(const Groupe& groupe) {
  if (!groupe) return std::nullopt;
  std::string texte = utf8::rogner(*groupe);
  if (texte.empty()) return std::nullopt;
  return texte;
}

std::optional<GroupeNominal> groupeNominal(const ResultatRegex& r, std::size_t determinant) {
  return GroupeNominal{r.groupes[determinant], r.texte(determinant + 1), r.groupes[determinant + 2]};
}

// "la couleur de l’épée vaut 3", "le nombre de pièces de la bourse augmente de 2": a property changed.
bool lireChangementPropriete(const std::string& complement, ElementsPhrase& elements) {
  const auto r = ExprReg::catalogue().xChangerPropriete.executer(complement);
  if (!r) return false;
  auto propriete = PhraseUtils::trouverPropriete(r->texte(1));
  if (!propriete) return false;
  const std::string verbe = r->texte(2);
  elements.proprieteSujet = std::move(propriete);
  elements.verbe = verbe.substr(0, verbe.find(' '));
  elements.complement1 = r->texte(3);
  return true;
}

// "le joueur se trouve dans le salon", "le coffre n’est plus invisible": a subject and a conjugated verb.
bool lireSujetVerbeConjugue(const std::string& complement, ElementsPhrase& elements) {
  const auto r = ExprReg::catalogue().xSuiteInstructionPhraseAvecVerbeConjugue.executer(complement);
  if (!r) return false;
  elements.sujet = groupeNominal(*r, 1);
  elements.verbe = texteOuRien(r->groupes[4]);
  elements.negation = texteOuRien(r->groupes[5]);
  elements.complement1 = texteOuRien(r->groupes[6]);
  if (elements.complement1) {
    const auto c =
        ExprReg::catalogue().xPrepositionDeterminantArticleNomEpithete.executer(*elements.complement1);
    if (c) {
      elements.sujetComplement1 = groupeNominal(*c, 2);
      elements.preposition1 = c->groupes[1];
    }
  }
  return true;
}

// "le message dans l'inventaire", "le gros rocher": one or two noun groups, without verb.
bool lireUnOuDeuxElements(const std::string& complement, ElementsPhrase& elements) {
  const auto r = ExprReg::catalogue().xComplementInstruction1ou2elements.executer(complement);
  if (!r) return false;
  elements.verbe.reset();
  elements.negation.reset();
  elements.sujet = groupeNominal(*r, 1);
  elements.preposition1 = r->groupes[4];
  if (r->present(6)) {
    elements.sujetComplement1 = groupeNominal(*r, 5);
  } else {
    elements.complement1.reset();
  }
  return true;
}

}  // namespace

std::optional<ElementsPhrase> PhraseUtils::decomposerInstruction(std::string_view instruction) {
  const auto r = ExprReg::catalogue().xInstruction.executer(instruction);
  if (!r) return std::nullopt;
  ElementsPhrase elements;
  elements.infinitif = r->texte(1);
  if (!r->present(2)) return elements;

  const std::string complement = utf8::rogner(*r->groupes[2]);
  elements.complement1 = complement;
  // A quoted text is said as it is, and "exécuter" runs a command or an action whose words are not
  // those of a change.
  if (complement.starts_with('"') || utf8::minuscules(elements.infinitif) == "exécuter") return elements;
  if (!lireChangementPropriete(complement, elements) && !lireSujetVerbeConjugue(complement, elements)) {
    lireUnOuDeuxElements(complement, elements);
  }
  return elements;
}

std::optional<GroupeNominal> PhraseUtils::getGroupeNominal(const std::optional<std::string>& texte,
                                                           bool enMinuscules) {
  if (!texte) return std::nullopt;
  const auto r = ExprReg::catalogue().xGroupeNominal.executer(*texte);
  if (!r) return std::nullopt;
  const auto forme = [enMinuscules](const Groupe& groupe) -> std::optional<std::string> {
    if (!groupe) return std::nullopt;
    return enMinuscules ? utf8::minuscules(*groupe) : *groupe;
  };
  return GroupeNominal{forme(r->groupes[1]), forme(r->groupes[2]).value_or(""), forme(r->groupes[3])};
}

}  // namespace grivon
