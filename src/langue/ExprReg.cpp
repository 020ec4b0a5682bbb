#include "langue/ExprReg.hpp"

#include <iterator>
#include <string>

namespace grivon {

namespace {

// clang-format off
// The source shared by three dialogue patterns.
constexpr std::string_view PARLER_SUJET_AVEC_INTERLOCUTEUR =
    R"(^(parler|discuter) (du |de (?:la |l(?:’|'))?|des |d(?:’|')(?:un |une )?)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))? (avec) (le |la |l(?:’|')|les )?(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?$)";

// The rows of ExprRegMotifs.inc; the source shared by three dialogue patterns is declared above it.
constexpr LigneExprReg LIGNES[] = {
#define MOTIF_EXPR_REG(nom, source, drapeaux) {#nom, source, drapeaux},
#include "langue/ExprRegMotifs.inc"
#undef MOTIF_EXPR_REG
};
// clang-format on

std::vector<MotifExprReg> compilerLignes() {
  std::vector<MotifExprReg> motifs;
  motifs.reserve(std::size(LIGNES));
  for (const LigneExprReg& ligne : LIGNES)
    motifs.push_back(
        {ligne.nom, ligne.source, ligne.drapeaux, ExpressionReguliere(ligne.source, ligne.drapeaux)});
  return motifs;
}

}  // namespace

const ExprReg& ExprReg::catalogue() {
  // Built on first use, then only read.
  static const ExprReg catalogue;
  return catalogue;
}

std::span<const LigneExprReg> ExprReg::lignes() {
  return LIGNES;
}

ExprReg::ExprReg() : motifs_(compilerLignes()) {}

const MotifExprReg* ExprReg::trouver(std::string_view nom) const {
  for (const MotifExprReg& ligne : motifs_)
    if (ligne.nom == nom) return &ligne;
  return nullptr;
}

}  // namespace grivon
