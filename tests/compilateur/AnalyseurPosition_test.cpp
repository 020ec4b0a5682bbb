/*
 * Checks how sentences place an element: by a written position ("sur la table"), by a keyword
 * relative to what came before ("ici", "dessus") or through a pronoun. Expected results are
 * one-line descriptions in which the place reads title/position/complement. In an element sentence
 * "ici" depends on the last place and the other keywords on the last element, so the sentences of
 * a scenario cannot be reordered freely. Placing an element can also declare it or complete a
 * known one, and a pronoun can change its gender.
 */
#include "compilateur/AnalyseurPosition.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"

namespace grivon {
namespace {

using essai::compiler;
using essai::decrire;
using essai::verifierElements;

const std::string erreurLieu = "Il/Elle est ici : un « lieu » doit avoir été défini précédemment.";
const std::string erreurElement = "Il/Elle est ici : un « élément » doit avoir été défini précédemment.";
const std::string erreurMotCle = "Il/Elle est iciDedansDessusDessous : mot clé non pris en charge : ";

TEST(AnalyseurPosition, ElementDefiniPlace) {
  // A row holds the lines, the noun and adjective to look up in lower case, and the expected
  // description. The brackets after a noun may give the gender, a plural or both: "(f)" leaves the
  // plural at "~", "(f, échoppes)" fills it, and "(chevaux)" leaves the gender to the article. The
  // plural article "les" gives quantity -1, and the class is reduced to a singular without accent,
  // "des décors" becoming "decor". The adjective of "Le Vase Bleu" names the element and is not an
  // attribute.
  verifierElements({
      {{"Le hall est un lieu.", "Le séjour est un lieu au nord du hall."},
       "séjour",
       "",
       "le |séjour|~|lieu|m s 1|séjour/~|séjour/au nord du /hall|"},
      {{"Les pierres en croix (f) sont des décors sur la plage."},
       "pierres en croix",
       "",
       "les |pierres en croix|~|decor|f p -1|~/pierres en croix|pierres en croix/sur la /plage|"},
      {{"L’épée (f) est une marchandise portable sur la table."},
       "épée",
       "",
       "l’|épée|~|marchandise|f s 1|épée/~|épée/sur la /table|portable"},
      {{"Le bout de papier est un objet caché sur le fauteuil."},
       "bout de papier",
       "",
       "le |bout de papier|~|objet|m s 1|bout de papier/~|bout de papier/sur le /fauteuil|caché"},
      // Without a class the element is an objet; the place is kept in lower case, its words as written.
      {{"Le Vase Bleu est Sur La Table Basse."},
       "vase",
       "bleu",
       "le |Vase|Bleu|objet|m s 1|Vase/~|vase bleu/Sur La /table basse|"},
      {{"L’échoppe (f, échoppes) est un lieu à l’est du marché."},
       "échoppe",
       "",
       "l’|échoppe|~|lieu|f s 1|échoppe/échoppes|échoppe/à l’est du /marché|"},
      // "homme" and "femme" tell the gender whatever the article says.
      {{"La cuisine est un lieu.", "La sentinelle est un homme ici."},
       "sentinelle",
       "",
       "la |sentinelle|~|personne|m s 1|sentinelle/~|sentinelle/dans/cuisine|"},
      {{"La cuisine est un lieu.", "Julie est une femme ici."},
       "julie",
       "",
       "~|Julie|~|personne|f s 1|Julie/~|julie/dans/cuisine|"},
      {{"La cuisine est un lieu.", "Le cheval (chevaux) est un animal ici."},
       "cheval",
       "",
       "le |cheval|~|animal|m s 1|cheval/chevaux|cheval/dans/cuisine|"},
  });
}

TEST(AnalyseurPosition, ElementIndefiniPlace) {
  // The noun supplies the class here, in the singular and without accents or ligatures: "12 œufs"
  // gives the class "oeuf" and quantity 12. "des" and "de la" give -1, and "de la" also gives the
  // number "i" with neither singular nor plural form. A numeral says nothing about gender, so "3
  // pommes" is masculine, while "une" makes "clé" feminine.
  verifierElements({
      {{"Il y a 3 pommes dans le panier."},
       "pommes",
       "",
       "3 |pommes|~|pomme|m p 3|~/pommes|pommes/dans le /panier|"},
      {{"Il y a 12 œufs dans le panier."}, "œufs", "", "12 |œufs|~|oeuf|m p 12|~/œufs|œufs/dans le /panier|"},
      // The adjective is also the element's only attribute.
      {{"Une clé rouillée est sous le paillasson."},
       "clé",
       "rouillée",
       "une |clé|rouillée|cle|f s 1|clé/~|clé rouillée/sous le /paillasson|rouillée"},
      {{"Il y a de la farine (f) dans le sac."},
       "farine",
       "",
       "de la |farine|~|farine|f i -1|~/~|farine/dans le /sac|"},
      {{"Des pommes rouges sont dans le panier."},
       "pommes",
       "rouges",
       "des |pommes|rouges|pomme|m p -1|~/pommes|pommes rouges/dans le /panier|rouges"},
      {{"Il y a un chat noir au-dessus de l’armoire."},
       "chat",
       "noir",
       "un |chat|noir|chat|m s 1|chat/~|chat noir/au-dessus de l’/armoire|noir"},
      // The noun is also the class word: women are feminine whatever their number says.
      {{"Il y a 2 femmes dans la cuisine."},
       "femmes",
       "",
       "2 |femmes|~|personne|f p 2|~/femmes|femmes/dans la /cuisine|"},
      // The pattern reads a bare "l" as an elided article; the letter goes back to the complement.
      {{"Il y a des pommes dans les paniers."},
       "pommes",
       "",
       "des |pommes|~|pomme|m p -1|~/pommes|pommes/dans les /paniers|"},
      {{"Il y a une pile dans lampe."}, "pile", "", "une |pile|~|pile|f s 1|pile/~|pile/dans /lampe|"},
      {{"Il y a une pile dans l’horloge."},
       "pile",
       "",
       "une |pile|~|pile|f s 1|pile/~|pile/dans l’/horloge|"},
  });
}

TEST(AnalyseurPosition, IciDessusDedansDessous) {
  // "ici" takes the last place, while the other keywords take the element of the previous sentence
  // and become "sur", "dans" or "sous". So the flower goes into the vase of sentence 4, not into
  // the table, and the cat goes under the carpet. Inserting an element between two sentences would
  // change what the next keyword refers to.
  const auto scenario = compiler({
      "La cuisine est un lieu.",             // 2
      "La table basse est un support ici.",  // 3
      "Le vase est dessus.",                 // 4
      "La fleur est dedans.",                // 5
      "Le tapis est un objet.",              // 6
      "Le chat est dessous.",                // 7
      "Le vase bleu est un objet.",          // 8
      "Le vase rouge est dedans.",           // 9: another element, though of the same noun
      "Le ruban est un objet sur dessus.",   // 10: "sur" is the attribute, "dessus" the keyword
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  const std::pair<std::string, std::string> cas[] = {
      {"table basse", "table basse/dans/cuisine"},
      {"vase", "vase/sur/table basse"},
      {"fleur", "fleur/dans/vase"},
      {"chat", "chat/sous/tapis"},
      {"vase rouge", "vase rouge/dans/vase bleu"},
      {"ruban", "ruban/sur/vase rouge"},
  };
  for (const auto& [intitule, position] : cas) {
    SCOPED_TRACE(intitule);
    // The title is cut at its first space: "vase rouge" is looked up as noun "vase" and adjective
    // "rouge", whereas "vase" alone must find the one without adjective.
    const auto espace = intitule.find(' ');
    const ElementGenerique& element =
        espace == std::string::npos
            ? scenario.element(intitule)
            : scenario.element(intitule.substr(0, espace), intitule.substr(espace + 1));
    ASSERT_TRUE(element.positionString);
    EXPECT_EQ(ElementGeneriqueUtils::intituleMinuscule(element) + "/" + element.positionString->position +
                  "/" + element.positionString->complement,
              position);
  }
  EXPECT_EQ(scenario.element("ruban").attributs, std::vector<std::string>{"sur"});
}

TEST(AnalyseurPosition, IciSansLieuOuSansElement) {
  struct Cas {
    std::vector<std::string> lignes;
    std::string nom;
    std::vector<std::string> erreurs;
  };
  // Line numbers start at 2, so a lone sentence is reported as 00002. An element cannot be placed
  // relative to itself: in the fourth row the vase is both the last element and the subject. A
  // capitalised keyword still matches the sentence form, which is why the message is about the
  // keyword and not about the whole sentence.
  const Cas cas[] = {
      {{"Le joueur est ici."}, "joueur", {"00002 : " + erreurLieu}},
      // The last place is the element itself.
      {{"La cuisine est un lieu.", "La cuisine est un lieu ici."}, "cuisine", {"00003 : " + erreurLieu}},
      {{"Le vase est dessus."}, "vase", {"00002 : " + erreurElement}},
      {{"Le vase est un objet.", "Le vase est dedans."}, "vase", {"00003 : " + erreurElement}},
      // The keywords are understood in lower case only.
      {{"La cuisine est un lieu.", "Le joueur est Ici."}, "joueur", {"00003 : " + erreurMotCle + "Ici"}},
      {{"La table est un support.", "Le vase est DESSUS."}, "vase", {"00003 : " + erreurMotCle + "DESSUS"}},
  };
  for (const auto& [lignes, nom, erreurs] : cas) {
    SCOPED_TRACE(lignes.back());
    const auto scenario = compiler(lignes);
    EXPECT_EQ(scenario.erreurs(), erreurs);
    // The element is declared all the same, without a place.
    const ElementGenerique& element = scenario.element(nom);
    EXPECT_FALSE(element.positionString);
  }
}

TEST(AnalyseurPosition, DeclarationDUnElementConnu) {
  {
    SCOPED_TRACE("placé deux fois : deux éléments");
    const auto scenario = compiler({"La pomme est dans la cuisine.", "La pomme est sur la table."});
    // An element that already has a place is not moved by a second element sentence: another one
    // with the same noun is added. A pronoun sentence, by contrast, replaces the place.
    const auto pommes = scenario.elements("pomme");
    ASSERT_EQ(pommes.size(), 2u);
    EXPECT_EQ(decrire(*pommes[0]), "la |pomme|~|objet|f s 1|pomme/~|pomme/dans la /cuisine|");
    EXPECT_EQ(decrire(*pommes[1]), "la |pomme|~|objet|f s 1|pomme/~|pomme/sur la /table|");
  }
  {
    SCOPED_TRACE("classe déjà donnée : elle reste, la place et l’attribut s’ajoutent");
    // "objet" is the general class and does not overwrite "fruit". The element had no place yet,
    // so it is completed by the second sentence, and "rouge" becomes an attribute, not its
    // adjective.
    const auto scenario =
        compiler({"La pomme est un fruit.", "La pomme est un objet rouge dans la cuisine."});
    EXPECT_EQ(decrire(scenario.element("pomme")),
              "la |pomme|~|fruit|f s 1|pomme/~|pomme/dans la /cuisine|rouge");
  }
  {
    SCOPED_TRACE("une classe autre qu’objet remplace la précédente");
    const auto scenario = compiler({"La pomme est un objet.", "La pomme est un fruit dans la cuisine."});
    EXPECT_EQ(scenario.element("pomme").classeIntitule, "fruit");
  }
  {
    SCOPED_TRACE("article, genre, nombre et noms restent ceux de la première déclaration");
    const auto scenario =
        compiler({"Le Panier est un contenant.", "La panier (paniers) est dans la cuisine."});
    // The second sentence matches "Panier" despite the case; its "La" and "(paniers)" are ignored,
    // so the gender stays "m" and the plural stays "~". The new place is taken all the same.
    EXPECT_EQ(decrire(scenario.element("panier")),
              "le |Panier|~|contenant|m s 1|Panier/~|panier/dans la /cuisine|");
  }
  {
    SCOPED_TRACE("le joueur existe déjà");
    const auto scenario = compiler({"Le joueur se trouve dans la chambre."});
    EXPECT_EQ(decrire(scenario.element("joueur")),
              "le |joueur|~|joueur|m s 1|joueur/~|joueur/dans la /chambre|");
  }
}

TEST(AnalyseurPosition, PronomPersonnelPosition) {
  // Here the article is dropped from the position: "au nord du salon" gives "au nord/salon", and
  // "du salon" leaves an empty position, hence "coffre//salon". In the last row "dessus" gives
  // "dans/cuisine" and not "sur/table": the last element is the vase itself, and the keyword
  // stands for the last place.
  verifierElements({
      {{"La lampe est un objet.", "Elle est dans la cuisine."},
       "lampe",
       "",
       "la |lampe|~|objet|f s 1|lampe/~|lampe/dans/cuisine|"},
      // The position words are kept without their article.
      {{"Le coffre est un contenant.", "Il est au nord du salon."},
       "coffre",
       "",
       "le |coffre|~|contenant|m s 1|coffre/~|coffre/au nord/salon|"},
      {{"Le coffre est un contenant.", "Il est à l’intérieur de la maison."},
       "coffre",
       "",
       "le |coffre|~|contenant|m s 1|coffre/~|coffre/à l’intérieur/maison|"},
      {{"Le coffre est un contenant.", "Il est du salon."},
       "coffre",
       "",
       "le |coffre|~|contenant|m s 1|coffre/~|coffre//salon|"},
      {{"Les bottes sont des objets.", "Elles sont sous le lit."},
       "bottes",
       "",
       "les |bottes|~|objet|f p -1|~/bottes|bottes/sous/lit|"},
      // An earlier position is replaced.
      {{"La lampe est dans la cuisine.", "Elle est sur la table."},
       "lampe",
       "",
       "la |lampe|~|objet|f s 1|lampe/~|lampe/sur/table|"},
      // "ici", "dessus", "dedans" and "dessous" all mean the last place.
      {{"La cuisine est un lieu.", "La lampe est un objet.", "Elle est ici."},
       "lampe",
       "",
       "la |lampe|~|objet|f s 1|lampe/~|lampe/dans/cuisine|"},
      {{"La cuisine est un lieu.", "La table est un support.", "Le vase est un objet.", "Il est dessus."},
       "vase",
       "",
       "le |vase|~|objet|m s 1|vase/~|vase/dans/cuisine|"},
  });
}

TEST(AnalyseurPosition, PronomPersonnelGenre) {
  struct Cas {
    std::string declaration;
    std::string nom;
    std::string pronom;
    Genre attendu;
  };
  // The pronoun overrides the gender taken from the article or from "(f)": "La tasse" starts
  // feminine and "Il" makes it masculine.
  const Cas cas[] = {
      {"La tasse est un objet.", "tasse", "Il est dans la cuisine.", Genre::m},
      {"Le bol est un objet.", "bol", "Elle est dans la cuisine.", Genre::f},
      // The demonstrative pronouns speak of the last element too (the element patterns would take them
      // for the name of a new one), and are feminine when they say so.
      {"La tasse est un objet.", "tasse", "Celui-ci est dans la cuisine.", Genre::m},
      {"Le bol est un objet.", "bol", "Celle-ci est dans la cuisine.", Genre::f},
      {"Les bols sont des objets.", "bols", "Celles-ci sont dans la cuisine.", Genre::f},
      {"Les tasses (f) sont des objets.", "tasses", "Ceux-ci sont dans la cuisine.", Genre::m},
  };
  for (const auto& [declaration, nom, pronom, attendu] : cas) {
    SCOPED_TRACE(pronom);
    const auto scenario = compiler({declaration, pronom});
    EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
    const ElementGenerique& element = scenario.element(nom);
    EXPECT_EQ(element.genre, attendu);
    ASSERT_TRUE(element.positionString);
    EXPECT_EQ(element.positionString->complement, "cuisine");
    // The last element of the world is still the declared one, which shows that "Celui-ci" was
    // read as a pronoun and added no element after it.
    EXPECT_EQ(scenario.resultat.monde.elements.back()->nom, nom);
  }
}

TEST(AnalyseurPosition, PronomPersonnelPositionSansLieuNiElement) {
  {
    SCOPED_TRACE("le dernier lieu est l’élément lui-même : erreur, mais la phrase est comprise");
    const auto scenario = compiler({"La cuisine est un lieu.", "Elle est ici."});
    EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{"00003 : " + erreurLieu});
    EXPECT_FALSE(scenario.element("cuisine").positionString);
  }
  {
    SCOPED_TRACE("aucun élément encore : la phrase n’est pas comprise");
    const auto scenario = compiler({"Il est dans la cuisine."});
    // The player that exists from the start does not count as a last element, so the pronoun has
    // nothing to refer to and the whole sentence is reported, without its period. In the block
    // above, the sentence was understood and just the placing failed.
    EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{"00002 : Il est dans la cuisine"});
  }
}

}  // namespace
}  // namespace grivon
