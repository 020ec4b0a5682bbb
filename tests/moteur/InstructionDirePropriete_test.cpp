/*
 * Reads properties, counters and descriptions through tags and checks both the values and the
 * replies for what cannot be found. Three notations are covered: [p …] for a property of a target,
 * [c …] for a counter, and plain French such as "la couleur du coffre". The fixture's coffre is
 * the usual ceci. Descriptions that change after the first display show how often a text was
 * evaluated, together with the display counts kept on the elements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DireEssai.hpp"
#include "PetitJeu.hpp"

namespace grivon {
namespace {

using essai::CasDire;
using essai::ConsoleCapturee;
using essai::DireEssai;

const std::string& scenarioProprietes() {
  // The possessive sentences describe the thing declared just before them, so their order matters.
  // The texts with a first-time choice make a second evaluation visible.
  static const std::string scenario =
      "La grotte est un lieu.\n"
      "Sa description est \"[1ère fois]Une grotte fraîche.[puis]La grotte.[fin choix]\".\n"
      "Le coffre est un contenant ouvert dans la grotte.\n"
      "Son prix vaut 12.\n"
      "Sa couleur est \"brun\".\n"
      "Sa description est \"[1ère fois]Un coffre neuf.[puis]Un vieux coffre.[fin choix]\".\n"
      "La boîte est un contenant fermé dans la grotte.\n"
      "L’épée est un objet dans le coffre.\n"
      "Son prix vaut 30.\n"
      "La pomme est un objet dans le coffre.\n"
      "La bourse est un compteur initialisé à 12.\n";
  return scenario;
}

struct Proprietes : ::testing::Test {
  DireEssai essai{scenarioProprietes()};
  // Members are initialised in declaration order, so this reference must stay below essai.
  Objet& coffre = essai.objet("coffre");
};

TEST_F(Proprietes, ProprieteNommee) {
  // A missing property and a missing target give different replies, both in parentheses and
  // without an error.
  const std::vector<CasDire> cas = {
      {"[p prix ceci]", "12"},
      {"[p couleur ceci]", "brun"},
      {"[p nom ceci]", "coffre"},
      {"[p intitulé ceci] / [p Intitulé ceci]", "le coffre / Le coffre"},
      {"[p quantité ceci]", "1"},
      {"[p poids ceci]", "(propriété « poids » pas trouvée)"},
      {"[p couleur cela]", "(cela est null)"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(essai.interpreter(texte, &coffre), attendu);
  }
  Localisation nord = Localisations::Nord;
  // A direction replies like an element that lacks the property.
  EXPECT_EQ(essai.interpreter("[p couleur ceci]", &nord), "(propriété « couleur » pas trouvée)");
}

TEST_F(Proprietes, UnTexteAfficheDeuxFoisEstEvalueUneFois) {
  const std::string texte = "[p description ceci] / [p description ceci]";
  // Both tags show the same wording and the count rises by one per interpretation, not per tag: 1
  // after the first call, 2 after the second, which moves on to "Un vieux coffre.".
  EXPECT_EQ(essai.interpreter(texte, &coffre), "Un coffre neuf. / Un coffre neuf.{N}");
  EXPECT_EQ(coffre.nbAffichageDescription(), 1);
  EXPECT_EQ(essai.interpreter(texte, &coffre), "Un vieux coffre. / Un vieux coffre.{N}");
  EXPECT_EQ(coffre.nbAffichageDescription(), 2);
}

TEST_F(Proprietes, Compteurs) {
  Evenement prendre;
  prendre.quantiteCeci = 3;
  // Counter names are case sensitive: bourse gives 12, Bourse is not found. Only the quantity of
  // ceci is set in the event, and quantiteCela gets the not-found reply rather than a zero.
  const std::vector<CasDire> cas = {
      {"[c bourse]", "12"},
      {"[c trésor]", "(compteur « trésor » pas trouvée)"},
      {"[c Bourse]", "(compteur « Bourse » pas trouvée)"},
      {"[c quantitéCeci]", "3"},
      {"[c quantiteCela]", "(compteur « quantiteCela » pas trouvée)"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(essai.interpreter(texte, nullptr, nullptr, &prendre), attendu);
  }
  essai.partie.compteur("bourse").valeur = 2.5;
  // The tag reads the current value, and the decimal mark is a point, not the French comma.
  EXPECT_EQ(essai.interpreter("[c bourse]"), "2.5");
}

TEST_F(Proprietes, ProprietesEcritesEnFrancais) {
  Objet& boite = essai.objet("boîte");
  // The leading article is optional and both apostrophes work. "Nombre de" before a property gives
  // its value, 12 for the prix, but before a class it counts: coffre is the one open container,
  // boîte the one closed, and épée and pomme make the 2 objects inside.
  const std::vector<CasDire> cas = {
      {"[la couleur du coffre]", "brun"},
      {"[le prix de l’épée]", "30"},
      {"[prix de l'épée]", "30"},
      {"[couleur ceci]", "brun"},
      {"[prix ceci]", "12"},
      {"[le nombre de prix du coffre]", "12"},
      {"[nombre de contenants ouverts]", "1"},
      {"[le nombre de contenants fermés]", "1"},
      {"[le nombre d’objets dans le coffre]", "2"},
      // A value that ends like a sentence ends its line too.
      {"[couleur cela]", "!?!{N}"},
      {"[la couleur de la licorne]", "!?!{N}"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(essai.interpreter(texte, &coffre, &boite), attendu);
  }
}

TEST_F(Proprietes, DescriptionDuLieuComptee) {
  Lieu& grotte = essai.lieu("grotte");
  // Two separate interpretations count twice, unlike two tags in one text, so the second shows the
  // later wording.
  EXPECT_EQ(essai.interpreter("[description ici]"), "Une grotte fraîche.{N}");
  EXPECT_EQ(essai.interpreter("[description ici]"), "La grotte.{N}");
  EXPECT_EQ(grotte.nbAffichageDescription(), 2);
}

TEST_F(Proprietes, StatutOuObstacleSurUneMauvaiseCible) {
  Lieu& grotte = essai.lieu("grotte");
  ConsoleCapturee console;
  // Only an object has a status; a place gives "!?!" and a message.
  EXPECT_EQ(essai.interpreter("<[statut ceci]>", &grotte), "<!?!>");
  EXPECT_TRUE(console.contient("interpreterContenuDire: statut de ceci: ceci n'est pas un objet"));
  // The target must be a direction or a place, and coffre is neither. A null target gives the same
  // text but has its own message.
  EXPECT_EQ(essai.interpreter("<[obstacle vers cela]>", &grotte, &coffre), "<!?!>");
  EXPECT_TRUE(console.contient(
      "interpreterContenuDire: statut sortie vers cela: cela n’est ni une direction ni un lieu."));
  EXPECT_EQ(essai.interpreter("<[obstacle vers ceci]>"), "<!?!>");
  EXPECT_TRUE(console.contient("interpreterContenuDire: statut sortie vers ceci: ceci est null."));
}

}  // namespace
}  // namespace grivon
