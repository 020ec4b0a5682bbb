#include "moteur/Commandeur.hpp"

#include "commun/ExpressionReguliere.hpp"
#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"

namespace grivon {

std::string Commandeur::nettoyerCommande(std::string_view commande) {
  // ECMAScript's \s: tabs and no-break spaces too. A single one of them is left where it is.
  static const ExpressionReguliere blancs(R"(\s{2,})", "g");
  // A final ".", "?" or "!" ends the player's sentence, not the command; "?" alone asks for help.
  static const ExpressionReguliere ponctuationFinale(R"((\S)[\s.?!…]*[.?!…]\s*$)");
  const std::string sansEspacesFines = texte::remplacerTout(commande, "\u202F", " ");
  const std::string sansPonctuation = ponctuationFinale.remplacer(sansEspacesFines, "$1");
  return utf8::rogner(blancs.remplacer(sansPonctuation, " "));
}

}  // namespace grivon
