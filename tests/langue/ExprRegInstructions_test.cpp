/*
 * Checks the patterns that take rule bodies and conditions apart, from a whole instruction down to
 * the property, count or complement named inside it. The pieces fit together: the rest captured by
 * xInstruction has the shape of the texts given to the patterns after it, and the condition cut
 * out by xSeparerSiConditionConsequences, such as "la bourse vaut 0", is of the kind xCondition
 * reads, with or without a leading "si". verifierCas tries only the pattern a row names, so where
 * two patterns accept the same text, these tables do not show which one a parser would pick.
 */
#include <gtest/gtest.h>

#include "ExprRegCas.hpp"

// Patterns of instructions (one piece of a body, quotes restored) and of conditions.
namespace grivon {
namespace {

using namespace cas_exprreg;

// Small differences in the texts carry the rules. "terminer " matches with an unset rest but
// "terminer" does not, since the space after the infinitive is required. The same holds before
// "nombre": " nombre de pages du livre" passes without its article only thanks to the leading
// space. xProprieteElement refuses "le nombre de pages du livre", which keeps counts apart from
// plain properties. Negation is reduced to its second word, so "n’est plus" gives "est" and
// "plus". The earliest separator wins: in "si le salon est sombre, alors dire x" the comma is
// group 2 and "alors" stays at the head of the consequences.
TEST(ExprReg, Instructions) {
  // clang-format off
  verifierCas({
      // 1 infinitive, 2 the rest.
      {"xInstruction", "changer le joueur possède ceci", {{"changer", "le joueur possède ceci"}}},
      {"xInstruction", "dire \"Miam ! C’était bien bon !\"", {{"dire", "\"Miam ! C’était bien bon !\""}}},
      {"xInstruction", "terminer ", {{"terminer", ABSENT}}},
      {"xInstruction", "terminer", REFUS},
      {"xInstruction", "pomme rouge", REFUS},

      // 1 what changes, 2 verb ("est"/"sont" only before a quote), 3 value or amount.
      {"xChangerPropriete", "la bourse augmente de 50", {{"la bourse", "augmente de", "50"}}},
      {"xChangerPropriete", "la bourse diminue du prix de ceci", {{"la bourse", "diminue du", "prix de ceci"}}},
      {"xChangerPropriete", "sa description est \"Une belle pomme.\"", {{"sa description", "est", "\"Une belle pomme.\""}}},
      {"xChangerPropriete", "le compteur vaut 3", {{"le compteur", "vaut", "3"}}},
      {"xChangerPropriete", "les jetons diminuent de la mise", {{"les jetons", "diminuent de la", "mise"}}},
      {"xChangerPropriete", "la porte est ouverte", REFUS},
      {"xChangerPropriete", "le compteur vaut plus 3", REFUS},
      {"xChangerPropriete", "la bourse augmente 50", REFUS},

      // 1 determinant, 2 noun, 3 epithet, 4 conjugated verb, 5 "pas"/"plus", 6 the rest.
      {"xSuiteInstructionPhraseAvecVerbeConjugue", "le joueur se trouve dans le salon",
       {{"le ", "joueur", ABSENT, "se trouve", ABSENT, "dans le salon"}}},
      {"xSuiteInstructionPhraseAvecVerbeConjugue", "le coffre n’est plus invisible",
       {{"le ", "coffre", ABSENT, "est", "plus", "invisible"}}},
      {"xSuiteInstructionPhraseAvecVerbeConjugue", "la porte rouge est ouverte",
       {{"la ", "porte", "rouge", "est", ABSENT, "ouverte"}}},
      {"xSuiteInstructionPhraseAvecVerbeConjugue", "les pommes contiennent",
       {{"les ", "pommes", ABSENT, "contiennent", ABSENT, ABSENT}}},
      {"xSuiteInstructionPhraseAvecVerbeConjugue", "ceci ne porte pas le chapeau",
       {{ABSENT, "ceci", ABSENT, "porte", "pas", "le chapeau"}}},
      {"xSuiteInstructionPhraseAvecVerbeConjugue", "le joueur va vers le nord", REFUS},
      {"xSuiteInstructionPhraseAvecVerbeConjugue", "le joueur mange la pomme", REFUS},

      // 1 determinant, 2 noun, 3 a word; 4 preposition, 5 article, 6 noun, 7 a word.
      {"xComplementInstruction1ou2elements", "le message dans l'inventaire",
       {{"le ", "message", ABSENT, "dans", "l'", "inventaire", ABSENT}}},
      {"xComplementInstruction1ou2elements", "la clé rouillée sur la table basse",
       {{"la ", "clé", "rouillée", "sur", "la ", "table", "basse"}}},
      {"xComplementInstruction1ou2elements", "ceci", {{ABSENT, "ceci", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xComplementInstruction1ou2elements", "ceci vers cela", {{ABSENT, "ceci", ABSENT, "vers", ABSENT, "cela", ABSENT}}},
      {"xComplementInstruction1ou2elements", "la pomme et la poire et la cerise", REFUS},

      // "le nombre de X de Y": 1 property, 2 "de" form, 3 element noun, 4 epithet.
      {"xNombreDeProprieteElement", "le nombre de pages du livre", {{"pages", "du ", "livre", ABSENT}}},
      {"xNombreDeProprieteElement", "Le nombre d’habitants de la ville fortifiée",
       {{"habitants", "de la ", "ville", "fortifiée"}}},
      {"xNombreDeProprieteElement", " nombre de pages du livre", {{"pages", "du ", "livre", ABSENT}}},
      {"xNombreDeProprieteElement", "nombre de pages du livre", REFUS},

      // "la X de Y": 1 article, 2 property, 3 "de" form, 4 element noun, 5 epithet.
      {"xProprieteElement", "le prix de ceci", {{"le ", "prix", "de ", "ceci", ABSENT}}},
      {"xProprieteElement", "la couleur du bouclier rouge", {{"la ", "couleur", "du ", "bouclier", "rouge"}}},
      {"xProprieteElement", "l’âge de la capitaine", {{"l’", "âge", "de la ", "capitaine", ABSENT}}},
      {"xProprieteElement", "prix de ceci", {{ABSENT, "prix", "de ", "ceci", ABSENT}}},
      {"xProprieteElement", "le nombre de pages du livre", REFUS},
      {"xProprieteElement", "la pomme", REFUS},

      // 1 class, 2 state, 3 second state; 4 "dans"/"sur"/"sous" with article, 5 element noun, 6 epithet.
      {"xNombreDeClasseEtatPosition", "le nombre d’objets disponibles",
       {{"objets", "disponibles", ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xNombreDeClasseEtatPosition", "le nombre de pommes rouges et mûres dans le panier",
       {{"pommes", "rouges", "mûres", "dans le ", "panier", ABSENT}}},
      {"xNombreDeClasseEtatPosition", "le nombre de pommes sur la table",
       {{"pommes", ABSENT, ABSENT, "sur la ", "table", ABSENT}}},
      {"xNombreDeClasseEtatPosition", "le nombre de lieux", {{"lieux", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xNombreDeClasseEtatPosition", "nombre de lieux", REFUS},

      // 1 condition up to the first separator, 2 separator, 3 consequences.
      {"xSeparerSiConditionConsequences", "si la bourse vaut 0, dire \"Votre bourse est vide !\"",
       {{"la bourse vaut 0", ",", "dire \"Votre bourse est vide !\""}}},
      {"xSeparerSiConditionConsequences", "si ceci est ouvert alors dire", {{"ceci est ouvert", "alors", "dire"}}},
      {"xSeparerSiConditionConsequences", "si a: b", {{"a", ":", "b"}}},
      {"xSeparerSiConditionConsequences", "si le salon est sombre, alors dire x", {{"le salon est sombre", ",", "alors dire x"}}},
      {"xSeparerSiConditionConsequences", "si la porte est fermée", REFUS},
      {"xSeparerSiConditionConsequences", "sinon dire", REFUS},

      // 1 "sinonsi"/"sinon", 2 consequences.
      {"xSeparerSinonConsequences", "sinon dire", {{"sinon", "dire"}}},
      {"xSeparerSinonConsequences", "sinon, dire", {{"sinon", "dire"}}},
      {"xSeparerSinonConsequences", "Sinon : dire", {{"Sinon", "dire"}}},
      {"xSeparerSinonConsequences", "sinonsi la porte est ouverte: dire", {{"sinonsi", "la porte est ouverte: dire"}}},
      {"xSeparerSinonConsequences", "sinon", REFUS},
  });
  // clang-format on
}

// The condition parser tries these patterns in this order; a bare "ceci" is read as a noun group first.
TEST(ExprReg, Conditions) {
  // clang-format off
  verifierCas({
      // 1 subject, 2 determinant, 3 noun, 4 epithet, 5 verb, 6 "ni"/"soit", 7 the rest.
      {"xDebutConditionNiSoit", "l’infinitif de l’action n’est ni effacer ni regarder ni afficher",
       {{"l’infinitif de l’action", "l’", "infinitif de l’action", ABSENT, "est", "ni", "effacer ni regarder ni afficher"}}},
      {"xDebutConditionNiSoit", "si ceci est soit ouvert soit fermé",
       {{"ceci", ABSENT, "ceci", ABSENT, "est", "soit", "ouvert soit fermé"}}},
      {"xDebutConditionNiSoit", "le joueur ne possède ni la clé ni la carte",
       {{"le joueur", "le ", "joueur", ABSENT, "possède", "ni", "la clé ni la carte"}}},
      {"xDebutConditionNiSoit", "la porte est ouverte", REFUS},

      // 1 "la ", 2 "sortie"/"porte", 3 "vers", 4 direction, 5 direction word, 6 "est", 7 "pas"/"plus", 8 state.
      {"xConditionLaSortieVers", "la sortie vers le nord est obstruée",
       {{"la ", "sortie", "vers", "le nord", "nord", "est", ABSENT, "obstruée"}}},
      {"xConditionLaSortieVers", "si la porte vers ceci n’est pas ouverte",
       {{"la ", "porte", "vers", "ceci", ABSENT, "est", "pas", "ouverte"}}},
      {"xConditionLaSortieVers", "la sortie vers l’ouest est plus accessible",
       {{"la ", "sortie", "vers", "l’ouest", "ouest", "est", "plus", "accessible"}}},
      {"xConditionLaSortieVers", "la sortie vers le nord-est est libre", REFUS},
      {"xConditionLaSortieVers", "la fenêtre vers le nord est ouverte", REFUS},

      // 1 "un"/"aucun"…, 2 word, 3 second word, 4 "pour"/"vers", 5 subject, 6 determinant, 7 noun, 8 epithet.
      {"xConditionExistePourVers", "un prix existe pour ceci", {{"un", "prix", ABSENT, "pour", "ceci", ABSENT, "ceci", ABSENT}}},
      {"xConditionExistePourVers", "aucun prix pour ceci", {{"aucun", "prix", ABSENT, "pour", "ceci", ABSENT, "ceci", ABSENT}}},
      {"xConditionExistePourVers", "une sortie existe vers le nord",
       {{"une", "sortie", ABSENT, "vers", "le nord", "le ", "nord", ABSENT}}},
      {"xConditionExistePourVers", "aucune porte fermée n’existe vers le sud",
       {{"aucune", "porte", "fermée", "vers", "le sud", "le ", "sud", ABSENT}}},
      {"xConditionExistePourVers", "un prix existe", REFUS},

      // 1 subject, 2 determinant, 3 noun, 4 epithet, 5 verb, 6 "pas"/"plus", 7 complement.
      {"xCondition", "le joueur se trouve dans la forêt",
       {{"le joueur", "le ", "joueur", ABSENT, "se trouve", ABSENT, "dans la forêt"}}},
      {"xCondition", "la porte secrète est fermée", {{"la porte secrète", "la ", "porte", "secrète", "est", ABSENT, "fermée"}}},
      {"xCondition", "ceci n’est pas une marchandise", {{"ceci", ABSENT, "ceci", ABSENT, "est", "pas", "une marchandise"}}},
      {"xCondition", "le prix de ceci dépasse la bourse",
       {{"le prix de ceci", "le ", "prix de ceci", ABSENT, "dépasse", ABSENT, "la bourse"}}},
      {"xCondition", "si la bourse vaut 0", {{"la bourse", "la ", "bourse", ABSENT, "vaut", ABSENT, "0"}}},
      {"xCondition", "la pomme est", {{"la pomme", "la ", "pomme", ABSENT, "est", ABSENT, ABSENT}}},
      {"xCondition", "les gardes atteignent le pont", {{"les gardes", "les ", "gardes", ABSENT, "atteignent", ABSENT, "le pont"}}},
      {"xCondition", "le joueur mange", REFUS},
  });
  // clang-format on
}

}  // namespace
}  // namespace grivon
