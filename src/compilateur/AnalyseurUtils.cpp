#include "compilateur/AnalyseurUtils.hpp"

#include "commun/Console.hpp"
#include "commun/Texte.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

void AnalyseurUtils::signaler(ContexteAnalyse& ctx, int ligne, CodeMessage code,
                              std::initializer_list<std::string_view> valeurs) {
  MessageCompilation message = creerMessage(code, ligne < 0 ? 0 : ligne, valeurs);
  const bool avertissement = message.gravite == Gravite::avertissement;
  if (avertissement && ctx.analyseBibliotheque) return;
  console::trace(texteAvecLigne(message));
  (avertissement ? ctx.avertissements : ctx.erreurs).push_back(std::move(message));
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
