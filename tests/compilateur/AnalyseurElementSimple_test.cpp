/*
 * Checks how sentences of the form "X est ..." become elements of the world, with a class,
 * attributes, or both. The first test feeds single sentences to verifierElements and compares each
 * resulting element with a one-line summary. The second compiles short scenarios where a name is
 * declared again, and checks whether the later sentence completes the existing element or adds a
 * second one. The order of the sentences matters there, since each one is judged against the
 * elements already known.
 */
#include "compilateur/AnalyseurElementSimple.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"

namespace grivon {
namespace {

using essai::compiler;
using essai::decrire;
using essai::verifierElements;

TEST(AnalyseurElementSimple, ElementAvecClasseOuAttributs) {
  // A row holds the sentences, the name and epithet to look up, then the summary: article, name,
  // epithet, class, gender with number and quantity, singular/plural, place, attributes, with "~"
  // for an absent value. Classes appear without accents ("ingredient") while attributes keep
  // theirs. The quantity is 1 for a singular, and -1 for "les" and for the uncountable "du" or "de
  // la".
  verifierElements({
      {{"La bouteille est un contenant transparent."},
       "bouteille",
       "",
       "la |bouteille|~|contenant|f s 1|bouteille/~|~|transparent"},
      {{"La bourse est un compteur initialisé à 100."},
       "bourse",
       "",
       "la |bourse|~|compteur|f s 1|bourse/~|~|initialisé à 100"},
      {{"Le gros rocher est un obstacle."}, "gros", "rocher", "le |gros|rocher|obstacle|m s 1|gros/~|~|"},
      {{"Le cheval (chevaux) est un animal."}, "cheval", "", "le |cheval|~|animal|m s 1|cheval/chevaux|~|"},
      {{"Les chevaux (cheval) sont des animaux."},
       "chevaux",
       "",
       "les |chevaux|~|animal|m p -1|cheval/chevaux|~|"},
      {{"Du pain est un aliment."}, "pain", "", "du |pain|~|aliment|m i -1|~/~|~|"},
      {{"De la farine (f) est un ingrédient."}, "farine", "", "de la |farine|~|ingredient|f i -1|~/~|~|"},
      // An uncountable element has no plural of its own: the noun of its note is its singular.
      {{"De la farine (f, farines) est un ingrédient."},
       "farine",
       "",
       "de la |farine|~|ingredient|f i -1|farines/~|~|"},
      // Only one attribute may stand between the class and a place: this is a list of attributes.
      {{"La porte est une porte fermée et verrouillée au nord du salon."},
       "porte",
       "",
       "la |porte|~|porte|f s 1|porte/~|~|fermée,verrouillée au nord du salon"},
      // "homme" and "femme" tell the gender whatever the article says.
      {{"Le garde est une femme."}, "garde", "", "le |garde|~|personne|f s 1|garde/~|~|"},
      // Attributes only: the class is objet.
      {{"Le sable est fixé."}, "sable", "", "le |sable|~|objet|m s 1|sable/~|~|fixé"},
      {{"Les Pierres (f) sont lourdes, grises et froides."},
       "pierres",
       "",
       "les |Pierres|~|objet|f p -1|~/Pierres|~|lourdes,grises,froides"},
      // A value without quotes is an attribute of an element "couleur du bouclier".
      {{"La couleur du bouclier est brun."},
       "couleur du bouclier",
       "",
       "la |couleur du bouclier|~|objet|f s 1|couleur du bouclier/~|~|brun"},
  });
}

TEST(AnalyseurElementSimple, DeclarationDUnElementConnu) {
  {
    SCOPED_TRACE("des attributs complètent l’élément placé");
    // The second sentence names no class, so it only adds "rouge": the place from the first one
    // stays and so does the class objet.
    const auto scenario = compiler({"La pomme est dans la cuisine.", "La pomme est rouge."});
    EXPECT_EQ(decrire(scenario.element("pomme")),
              "la |pomme|~|objet|f s 1|pomme/~|pomme/dans la /cuisine|rouge");
  }
  {
    SCOPED_TRACE("le dernier des éléments de ce nom est complété");
    // Two placements give two elements of the same name. The third sentence finds the name
    // whatever its case and changes the later element alone, splitting "rouge et mûre" into two
    // attributes.
    const auto scenario = compiler(
        {"La pomme est dans la cuisine.", "La pomme est sur la table.", "La POMME est rouge et mûre."});
    const auto pommes = scenario.elements("pomme");
    // Stops the test here on a wrong count, because the lines below index both elements.
    ASSERT_EQ(pommes.size(), 2u);
    EXPECT_EQ(pommes[0]->attributs, std::vector<std::string>{});
    EXPECT_EQ(pommes[1]->attributs, (std::vector<std::string>{"rouge", "mûre"}));
  }
  {
    SCOPED_TRACE("une classe donnée à un objet le précise");
    // objet is the general class, so fruit replaces it on the same element.
    const auto scenario = compiler({"La pomme est un objet.", "La pomme est un fruit."});
    EXPECT_EQ(decrire(scenario.element("pomme")), "la |pomme|~|fruit|f s 1|pomme/~|~|");
  }
  {
    SCOPED_TRACE("objet ne remplace pas une classe");
    // The reverse order keeps fruit, the more precise class, and still takes the attribute.
    const auto scenario = compiler({"La pomme est un fruit.", "La pomme est un objet mûr."});
    EXPECT_EQ(decrire(scenario.element("pomme")), "la |pomme|~|fruit|f s 1|pomme/~|~|mûr");
  }
  {
    SCOPED_TRACE("deux classes : deux éléments");
    // Neither class is objet, so neither gives way: "vert" belongs to the second element and the
    // first stays without attributes.
    const auto scenario = compiler({"La pomme est un fruit.", "La pomme est un légume vert."});
    const auto pommes = scenario.elements("pomme");
    ASSERT_EQ(pommes.size(), 2u);
    EXPECT_EQ(decrire(*pommes[0]), "la |pomme|~|fruit|f s 1|pomme/~|~|");
    EXPECT_EQ(decrire(*pommes[1]), "la |pomme|~|legume|f s 1|pomme/~|~|vert");
  }
  {
    SCOPED_TRACE("le joueur est déjà de la classe joueur : une personne est un second élément");
    // The player exists before any sentence is read, hence two elements from one declaration, the
    // built-in one first.
    const auto scenario = compiler({"Le joueur est une personne."});
    const auto joueurs = scenario.elements("joueur");
    ASSERT_EQ(joueurs.size(), 2u);
    EXPECT_EQ(joueurs[0]->classeIntitule, "joueur");
    EXPECT_EQ(joueurs[1]->classeIntitule, "personne");
  }
  {
    SCOPED_TRACE("le joueur reçoit des attributs");
    const auto scenario = compiler({"Le joueur est affamé."});
    EXPECT_EQ(decrire(scenario.element("joueur")), "le |joueur|~|joueur|m s 1|joueur/~|~|affamé");
  }
  // Adding a second element and completing a known one must both be silent, so both kinds of
  // scenario are compiled again to check their errors.
  for (const auto& scenario : {compiler({"La pomme est un fruit.", "La pomme est un légume vert."}),
                               compiler({"La pomme est dans la cuisine.", "La pomme est rouge."})}) {
    EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace grivon
