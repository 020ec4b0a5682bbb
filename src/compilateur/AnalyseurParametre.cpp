/*
 * Matches a sentence against one pattern, then writes the resulting boolean into the setting it
 * names in the context's parameters. Settings are overwritten in place, so sentences take effect
 * in reading order.
 */
#include "compilateur/AnalyseurParametre.hpp"

#include <string>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "langue/ExprReg.hpp"
#include "langue/StringUtils.hpp"

namespace grivon {

ResultatAnalysePhrase AnalyseurParametre::testerActiverDesactiverParametre(const Phrase& phrase,
                                                                           ContexteAnalyse& ctx) {
  const auto r = ExprReg::catalogue().xActiverDesactiver.executer(phrase.phrase.front());
  if (!r) return ResultatAnalysePhrase::aucun;
  // "activer" gives true whatever its case, any other verb false.
  const bool valeur = utf8::minuscules(utf8::rogner(r->texte(1))) == "activer";
  // Compared without case, accents that spelling varies on, nor the leading article.
  const std::string parametre = utf8::rogner(StringUtils::normaliserMot(r->texte(2)));
  Parametres& parametres = ctx.parametres;
  // The empty branch keeps this setting out of the final else, which would report it as unknown.
  if (parametre == "commandes de base") {
    // Already decided by the compiler on the raw text.
  } else if (parametre == "affichage des sorties") {
    parametres.activerAffichageSorties = valeur;
  } else if (parametre == "affichage des directions des sorties") {
    parametres.activerAffichageDirectionSorties = valeur;
  } else if (parametre == "affichage des lieux inconnus") {
    parametres.activerAffichageLieuxInconnus = valeur;
  } else {
    // The message quotes the author's own spelling, not the normalised form used for comparing.
    AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::parametreInconnu, {utf8::rogner(r->texte(2))});
  }
  if (ctx.verbeux) console::trace("testerActiverDesactiverParametre >>> " + parametre);
  // Returned even after an error, so that the dispatcher tries no further tester.
  return ResultatAnalysePhrase::activerParametre;
}

}  // namespace grivon
