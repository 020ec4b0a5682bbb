#include "compilateur/AnalyseurUtils.hpp"

#include "commun/Console.hpp"
#include "commun/Texte.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

std::string AnalyseurUtils::prefixeLigne(int ligne) {
  std::string chiffres = std::to_string(ligne);
  if (chiffres.size() < 5) {
    chiffres.insert(0, 5 - chiffres.size(), '0');
  } else {
    chiffres = chiffres.substr(chiffres.size() - 5);
  }
  return chiffres + " : ";
}

void AnalyseurUtils::ajouterErreur(ContexteAnalyse& ctx, int ligne, std::string_view message) {
  std::string erreur = ligne > 0 ? prefixeLigne(ligne) + std::string(message) : std::string(message);
  console::trace(erreur);
  ctx.erreurs.push_back(std::move(erreur));
}

void AnalyseurUtils::ajouterAvertissement(ContexteAnalyse& ctx, int ligne, std::string_view message) {
  if (ctx.analyseBibliotheque) return;
  std::string avertissement =
      (ligne > 0 ? prefixeLigne(ligne) : std::string()) + "attention : " + std::string(message);
  console::trace(avertissement);
  ctx.avertissements.push_back(std::move(avertissement));
}

void AnalyseurUtils::ajouterDescriptionDernierElement(const Phrase& phrase, ContexteAnalyse& ctx) {
  if (phrase.phrase.size() > 1 && ctx.dernierElementGenerique) {
    ctx.dernierElementGenerique->description = restaurerTexte(phrase.phrase[1]);
  }
}

std::string AnalyseurUtils::restaurerTexte(std::string_view brut) {
  std::string resultat(brut);
  texte::remplacerTout(resultat, ExprReg::caractereDebutTexte, "");
  texte::remplacerTout(resultat, ExprReg::caractereFinTexte, "");
  texte::remplacerTout(resultat, ExprReg::caractereRetourLigne, "\n");
  texte::remplacerTout(resultat, ExprReg::caracterePointVirgule, ";");
  texte::remplacerTout(resultat, ExprReg::caractereVirgule, ",");
  return resultat;
}

}  // namespace grivon
