#pragma once

#include <cstddef>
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

// The names of the catalogue's patterns, in the order of its table (ExprRegMotifs.inc).
enum class NomMotif : std::size_t {
#define MOTIF_EXPR_REG(nom, source, drapeaux) nom,
#include "langue/ExprRegMotifs.inc"
#undef MOTIF_EXPR_REG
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
// pattern is compiled once, in the order of the list in ExprRegMotifs.inc, and reached by its name:
// `ExprReg::catalogue().xGroupeNominal.executer(texte)`, or `motif(NomMotif::xGroupeNominal)`.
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

  // The compiled pattern called `nom`.
  const ExpressionReguliere& motif(NomMotif nom) const {
    return motifs_[static_cast<std::size_t>(nom)].expression;
  }

  // One member a pattern, named as its row: ExprReg::catalogue().xGroupeNominal.
#define MOTIF_EXPR_REG(nom, source, drapeaux) const ExpressionReguliere& nom = motif(NomMotif::nom);
#include "langue/ExprRegMotifs.inc"
#undef MOTIF_EXPR_REG

 private:
  ExprReg();
};

}  // namespace grivon
