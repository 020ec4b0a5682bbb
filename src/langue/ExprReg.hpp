#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "commun/ExpressionReguliere.hpp"

namespace grivon {

// One row of the catalogue: a pattern's name, its ECMAScript source and its flags ("i", "g").
struct LigneExprReg {
  std::string_view nom;
  std::string_view source;
  std::string_view drapeaux;
};

// A row of the catalogue with its compiled expression.
struct MotifExprReg {
  std::string_view nom;
  std::string_view source;
  std::string_view drapeaux;
  ExpressionReguliere expression;
};

// The grammar of the scenario language: the regular expressions that sentences, instructions,
// conditions and commands are matched against, and the placeholder characters that stand for quotes,
// line breaks, commas and semicolons inside quoted texts while a scenario is compiled.
//
// There is one catalogue, built on first use and shared by every compilation and every game; each
// pattern is compiled once, in the order of the table in ExprReg.cpp, and reached by its name:
// `ExprReg::catalogue().xGroupeNominal.executer(texte)`.
class ExprReg {
  // Declared first: the named members below refer to its elements, which never move.
  std::vector<MotifExprReg> motifs_;

 public:
  // Placeholders, letters that never occur in French text.
  static constexpr std::string_view caractereDebutTexte = "\u01B5";    // Ƶ, the opening quote
  static constexpr std::string_view caractereFinTexte = "\u01B6";      // ƶ, the closing quote
  static constexpr std::string_view caractereRetourLigne = "\u01B7";   // Ʒ, a line break
  static constexpr std::string_view caractereVirgule = "\u0294";       // ʔ, a comma in a quoted text
  static constexpr std::string_view caracterePointVirgule = "\u0296";  // ʖ, a semicolon in a quoted text

  static const ExprReg& catalogue();

  // The table itself, uncompiled, in catalogue order.
  static std::span<const LigneExprReg> lignes();

  // Every row with its compiled expression, in the order of lignes().
  const std::vector<MotifExprReg>& motifs() const { return motifs_; }
  // The row called `nom`, or null.
  const MotifExprReg* trouver(std::string_view nom) const;

  ExprReg(const ExprReg&) = delete;
  ExprReg& operator=(const ExprReg&) = delete;

  // Placeholder characters (global patterns)
  const ExpressionReguliere& xCaractereDebutCommentaire = motif("xCaractereDebutCommentaire");
  const ExpressionReguliere& xCaractereFinCommentaire = motif("xCaractereFinCommentaire");
  const ExpressionReguliere& xCaractereRetourLigne = motif("xCaractereRetourLigne");
  const ExpressionReguliere& xCaractereVirgule = motif("xCaractereVirgule");
  const ExpressionReguliere& xCaracterePointVirgule = motif("xCaracterePointVirgule");

  // Numbers
  const ExpressionReguliere& xNombreEntier = motif("xNombreEntier");
  const ExpressionReguliere& xNombreDecimal = motif("xNombreDecimal");

  // Nouns and verbs
  const ExpressionReguliere& xVerbeInfinitif = motif("xVerbeInfinitif");
  const ExpressionReguliere& xGroupeNominal = motif("xGroupeNominal");

  // Shared patterns of noun groups
  const ExpressionReguliere& xDeterminantsArticles = motif("xDeterminantsArticles");
  const ExpressionReguliere& xDeterminantsAdjectifsPossessifs = motif("xDeterminantsAdjectifsPossessifs");
  const ExpressionReguliere& xPronomsPersonnels = motif("xPronomsPersonnels");
  const ExpressionReguliere& xPronomsDemonstratif = motif("xPronomsDemonstratif");
  const ExpressionReguliere& xDeterminantsEtPronoms = motif("xDeterminantsEtPronoms");
  const ExpressionReguliere& xPrepositionDeterminantArticleNomEpithete =
      motif("xPrepositionDeterminantArticleNomEpithete");

  // Declarations of elements
  const ExpressionReguliere& xPositionElementGeneriqueDefini = motif("xPositionElementGeneriqueDefini");
  const ExpressionReguliere& xPositionElementGeneriqueIndefini = motif("xPositionElementGeneriqueIndefini");
  const ExpressionReguliere& xDefinitionElementAvecType = motif("xDefinitionElementAvecType");
  const ExpressionReguliere& xElementSimpleAttribut = motif("xElementSimpleAttribut");
  const ExpressionReguliere& xPronomPersonnelPosition = motif("xPronomPersonnelPosition");
  const ExpressionReguliere& xPronomDemonstratifTypeAttributs = motif("xPronomDemonstratifTypeAttributs");
  const ExpressionReguliere& xPronomPersonnelAttribut = motif("xPronomPersonnelAttribut");
  const ExpressionReguliere& xProprieteReaction = motif("xProprieteReaction");
  const ExpressionReguliere& xCapacite = motif("xCapacite");
  const ExpressionReguliere& xSynonymes = motif("xSynonymes");

  // Types
  const ExpressionReguliere& xNouveauType = motif("xNouveauType");
  const ExpressionReguliere& xPrecisionType = motif("xPrecisionType");
  const ExpressionReguliere& xInitialiseA = motif("xInitialiseA");

  // Actions
  const ExpressionReguliere& xAction = motif("xAction");
  const ExpressionReguliere& xDescriptionAction = motif("xDescriptionAction");
  const ExpressionReguliere& xActionSimplifiee = motif("xActionSimplifiee");
  const ExpressionReguliere& xActionExecuterAction = motif("xActionExecuterAction");
  const ExpressionReguliere& xActionExecuterCommande = motif("xActionExecuterCommande");
  const ExpressionReguliere& rRefuser = motif("rRefuser");

  // Rules and their events
  const ExpressionReguliere& rAvantApresRemplacer = motif("rAvantApresRemplacer");
  const ExpressionReguliere& rActionImpliquant = motif("rActionImpliquant");
  const ExpressionReguliere& rDeplacementVers = motif("rDeplacementVers");
  const ExpressionReguliere& rActionQuelconque = motif("rActionQuelconque");

  // Help, sections, parameters
  const ExpressionReguliere& xAide = motif("xAide");
  const ExpressionReguliere& xSection = motif("xSection");
  const ExpressionReguliere& xActiverDesactiver = motif("xActiverDesactiver");

  // Commands
  const ExpressionReguliere& xCommandeSpeciale = motif("xCommandeSpeciale");
  const ExpressionReguliere& xCommandeParlerSujetAvecInterlocuteur =
      motif("xCommandeParlerSujetAvecInterlocuteur");
  const ExpressionReguliere& xCommandeParlerAvecInterlocuteurConcernantSujet =
      motif("xCommandeParlerAvecInterlocuteurConcernantSujet");
  const ExpressionReguliere& xCommandeQuestionnerInterlocuteurConcernantSujet =
      motif("xCommandeQuestionnerInterlocuteurConcernantSujet");
  const ExpressionReguliere& xCommandeDemanderSujetAInterlocuteur =
      motif("xCommandeDemanderSujetAInterlocuteur");
  const ExpressionReguliere& xCommandeDemanderAVerbeAInterlocuteur =
      motif("xCommandeDemanderAVerbeAInterlocuteur");
  const ExpressionReguliere& xCommandeParlerAvecInterlocuteurDeSujet =
      motif("xCommandeParlerAvecInterlocuteurDeSujet");
  const ExpressionReguliere& xCommandeDemanderAInterlocuteurSujet =
      motif("xCommandeDemanderAInterlocuteurSujet");
  const ExpressionReguliere& xCommandeInfinitif = motif("xCommandeInfinitif");

  // Instructions
  const ExpressionReguliere& xInstruction = motif("xInstruction");
  const ExpressionReguliere& xChangerPropriete = motif("xChangerPropriete");
  const ExpressionReguliere& xSuiteInstructionPhraseAvecVerbeConjugue =
      motif("xSuiteInstructionPhraseAvecVerbeConjugue");
  const ExpressionReguliere& xComplementInstruction1ou2elements = motif("xComplementInstruction1ou2elements");
  const ExpressionReguliere& xNombreDeProprieteElement = motif("xNombreDeProprieteElement");
  const ExpressionReguliere& xProprieteElement = motif("xProprieteElement");
  const ExpressionReguliere& xNombreDeClasseEtatPosition = motif("xNombreDeClasseEtatPosition");
  const ExpressionReguliere& xSeparerSiConditionConsequences = motif("xSeparerSiConditionConsequences");
  const ExpressionReguliere& xSeparerSinonConsequences = motif("xSeparerSinonConsequences");

  // Conditions
  const ExpressionReguliere& xDebutConditionNiSoit = motif("xDebutConditionNiSoit");
  const ExpressionReguliere& xConditionLaSortieVers = motif("xConditionLaSortieVers");
  const ExpressionReguliere& xConditionExistePourVers = motif("xConditionExistePourVers");
  const ExpressionReguliere& xCondition = motif("xCondition");

 private:
  ExprReg();
  // The compiled expression of the row called `nom`; a name missing from the table is a programming
  // fault (std::logic_error).
  const ExpressionReguliere& motif(std::string_view nom) const;
};

}  // namespace grivon
