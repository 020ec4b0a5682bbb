#include "compilateur/BalisesConnues.hpp"

#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"

namespace grivon {

namespace {

// The arguments a tag may speak of.
constexpr std::string_view cibles = R"((?:ceci\??|cela\??|ici|quantitéceci|quantitécela|inventaire))";

struct MotifsBalises {
  // [1ère fois], [au hasard], [si …], [fin choix]…: the choice and condition blocks.
  ExpressionReguliere bloc{
      R"(^(?:[1-9][0-9]?(?:e|eme|ème|ere|ère|re) fois|au hasard|en boucle|initialement|si .+|sinonsi .+|sinon si .+|ou|puis|sinon|fin ?choix|fin ?si)$)",
      "i"};
  // [intitulé ceci], [Pronom cela], [es ceci]…
  ExpressionReguliere element{
      std::string(
          R"(^(?:quantité|quantite|intitulé|intitule|singulier|pluriel|accord|es|s|e|pronom|il|l’|l'|le|lui|préposition|preposition) )") +
          std::string(cibles) + "$",
      "i"};
  // [v être ipr pas ceci]
  ExpressionReguliere verbe{
      std::string(
          R"(^v (?:se |s’|s')?\S+(?:ir|er|re) (?:ipr|ipac|iimp|ipqp|ipas|ipaa|ifus|ifua|cpr|cpa|spr|spa|simp|spqp) (?:(?:pas|plus|que|ni) )?)") +
          std::string(cibles) + "$",
      "i"};
  // [p prix ceci], [c bourse], [aperçu ceci], [décrire objets sur ceci], [sorties ici]…
  ExpressionReguliere monde{
      R"(^(?:p \S+ (?:ici|ceci|cela)|c \S+|(?:aperçu|apercu|statut|aide|obstacle vers) (?:ceci|cela)|(?:décrire|lister) objets (?:(?:sur|sous|dans) )?(?:ici|ceci|cela|inventaire)(?: sauf cachés)?|sorties ici|titre ici|infinitif action)$)",
      "i"};
  // [la couleur du ballon], [le nombre de pommes], [prix ceci]: a value of the game named in French.
  ExpressionReguliere proprieteLongue{
      R"(^(?:le |la |les |l'|l’)?\S+ (?:des |du |de la |de l(?:’|')|de |d'|d’)\S)", "i"};
  ExpressionReguliere proprieteCourte{
      R"(^(?!(?:v|p|le|la|les|l'|l’|si|sinon|ou|au|en|fin|puis|initialement|[1-9][0-9]?(?:e|eme|ème|ere|ère|re))\b)\S+ \S)",
      "i"};
  ExpressionReguliere balise{R"(\[([^\[\]]*)\])", "g"};

  static const MotifsBalises& instance() {
    static const MotifsBalises motifs;
    return motifs;
  }
};

}  // namespace

bool BalisesConnues::estConnue(std::string_view interieur) {
  const MotifsBalises& m = MotifsBalises::instance();
  const std::string texte = utf8::rogner(interieur);
  for (const ExpressionReguliere* motif :
       {&m.bloc, &m.element, &m.verbe, &m.monde, &m.proprieteLongue, &m.proprieteCourte}) {
    if (motif->teste(texte)) return true;
  }
  return false;
}

std::vector<std::string> BalisesConnues::inconnues(std::string_view texte) {
  std::vector<std::string> trouvees;
  for (const ResultatRegex& balise : MotifsBalises::instance().balise.toutes(texte)) {
    if (!estConnue(balise.texte(1))) trouvees.push_back(balise.texte(0));
  }
  return trouvees;
}

}  // namespace grivon
