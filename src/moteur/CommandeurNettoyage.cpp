#include "moteur/Commandeur.hpp"

#include "commun/ExpressionReguliere.hpp"
#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

std::string Commandeur::nettoyerCommande(std::string_view commande) {
  // A single blank is left where it is; "?" alone still asks for help.
  const ExpressionReguliere& blancs = ExprReg::catalogue().xBlancsRepetes;
  const ExpressionReguliere& ponctuationFinale = ExprReg::catalogue().xPonctuationFinale;
  const std::string sansEspacesFines = texte::remplacerTout(commande, "\u202F", " ");
  const std::string sansPonctuation = ponctuationFinale.remplacer(sansEspacesFines, "$1");
  return utf8::rogner(blancs.remplacer(sansPonctuation, " "));
}

}  // namespace grivon
