/*
 * Checks how a value written in the game's French becomes a number or a text, and how the verbs
 * "vaut", "augmente", "diminue" and "est" change a counter or an element's property. Text goes
 * through LectureValeur first, and the reading is then handed to CompteursUtils with a
 * ContexteTour and the game's eju. Conversions are judged by what they return, changes by the
 * state left in the target. Several tests apply their changes one after another to the same
 * target, so their steps cannot be reordered without new expected values.
 */
#include "moteur/CompteursUtils.hpp"

#include <gtest/gtest.h>

#include "JeuEvaluation.hpp"
#include "PetitJeu.hpp"
#include "compilateur/LectureValeur.hpp"

namespace grivon {
namespace {

class CompteursUtilsTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each TEST_F, so a quantity or score changed in one test
  // does not reach the next.
  essai::JeuEvaluation g{essai::scenarioGrotte()};
};

TEST(CompteursUtilsNombre, LeCompilateurLitLesNombres) {
  // Comma and dot both work as decimal separator. The 24-digit row is too large for a 64-bit
  // integer, so it needs a reading that goes to double.
  const std::vector<std::pair<std::string, double>> table = {
      {"12", 12},   {"-3", -3},   {"0", 0},
      {"2,5", 2.5}, {"2.5", 2.5}, {"0,25", 0.25},
      {"03", 0},    {"douze", 0}, {"123456789012345678901234", 123456789012345678901234.0},
      {"", 0},
  };
  for (const auto& [texte, attendu] : table) {
    SCOPED_TRACE(texte);
    // value_or(0) turns "no number" into 0, so the rows "03", "douze" and the empty text pass when
    // the reading holds no number.
    EXPECT_DOUBLE_EQ(LectureValeur::lire(texte).nombre.value_or(0), attendu);
  }
}

TEST_F(CompteursUtilsTest, IntituleValeurVersNombre) {
  Evenement evenement;
  // The event says 4 while the pomme itself gets quantity 2, so "quantitéCeci" (4) and "quantité
  // ceci" (2) cannot be mistaken for each other. The quantity for cela is left unset and must give
  // nullopt.
  evenement.quantiteCeci = 4;
  Compteur valeur("temporaire", 7);
  g.objet("pomme").setQuantite(2);
  // ceci is an object and cela a counter, which lets "valeur cela" read the 7. The context is
  // given addresses of locals, so they must stay alive as long as it is used.
  const ContexteTour contexte{&g.objet("pomme"), &valeur, &evenement, std::nullopt};
  // A name that matches nothing gives nullopt, which differs from a true zero such as "les tours
  // restants". "score" is found with or without its article.
  const std::vector<std::pair<std::string, std::optional<double>>> table = {
      {"5", 5},
      {"2,5", 2.5},
      {"quantitéCeci", 4},
      {"quantitéCela", std::nullopt},
      {"quantité ceci", 2},
      {"valeur cela", 7},
      {"le prix du coffre", 12},
      {"le nombre d’objets dans le coffre", 1},
      {"le score", 10},
      {"les tours restants", 0},
      {"score", 10},
      {"la licorne", std::nullopt},
      {"03", std::nullopt},
  };
  for (const auto& [texte, attendu] : table) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(CompteursUtils::intituleValeurVersNombre(LectureValeur::lire(texte), contexte, *g.eju),
              attendu);
  }
}

TEST(CompteursUtilsNombre, DeuxCompteursDeMemeNomNeDonnentRien) {
  essai::JeuEvaluation g{"La grotte est un lieu.\nLe score est un compteur.\n"};
  // With a single counter the name resolves to its starting value 0, which shows that the nullopt
  // below comes from the duplicate.
  EXPECT_EQ(CompteursUtils::intituleValeurVersNombre(LectureValeur::lire("le score"), ContexteTour{}, *g.eju),
            std::optional<double>(0));
  // A second counter of the same name, as an instruction could make one.
  g.jeu->compteurs.push_back(
      std::make_unique<Compteur>("score", 5, GroupeNominal{"le ", "score", std::nullopt}));
  const essai::ConsoleCapturee console;
  EXPECT_EQ(CompteursUtils::intituleValeurVersNombre(LectureValeur::lire("le score"), ContexteTour{}, *g.eju),
            std::nullopt);
  EXPECT_TRUE(console.contient("intituleValeurVersNombre: plusieurs compteurs trouvés pour "));
}

TEST_F(CompteursUtilsTest, IntituleValeurVersString) {
  EXPECT_EQ(
      CompteursUtils::intituleValeurVersString(LectureValeur::lire("\"rouge\""), ContexteTour{}, *g.eju),
      "rouge");
  EXPECT_EQ(CompteursUtils::intituleValeurVersString(LectureValeur::lire("la couleur du coffre"),
                                                     ContexteTour{}, *g.eju),
            "brun");
  // A count turned into text has no decimals: "1", not "1.0".
  EXPECT_EQ(CompteursUtils::intituleValeurVersString(LectureValeur::lire("le nombre d’objets dans le coffre"),
                                                     ContexteTour{}, *g.eju),
            "1");
}

TEST_F(CompteursUtilsTest, ChangerUnCompteur) {
  Compteur& score = g.compteur("score");
  struct Cas {
    std::string verbe, valeur;
    double attendu;
  };
  // The rows form a chain on one counter: 3, then 3+2=5, 5-1=4, 4+12 (price of the coffre)=16,
  // 16-0=16, 2.5, unchanged 2.5 because the amount cannot be read, and 2.5+1=3.5. The last row
  // also shows that a capital in the verb is accepted.
  const std::vector<Cas> table = {
      {"vaut", "3", 3},
      {"augmente", "de 2", 5},
      {"diminue", "d’1", 4},
      {"augmente", "du prix du coffre", 16},
      {"diminue", "des tours restants", 16},
      {"vaut", "2,5", 2.5},
      {"augmente", "de rien du tout", 2.5},
      {"Augmente", "de 1", 3.5},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.verbe + " " + cas.valeur);
    CompteursUtils::changerValeurCompteurOuPropriete(&score, cas.verbe, LectureValeur::lireSansDe(cas.valeur),
                                                     *g.eju, ContexteTour{});
    EXPECT_DOUBLE_EQ(score.valeur, cas.attendu);
  }
  const essai::ConsoleCapturee console;
  // "est" is unknown for a counter, although it works on a property further down; the score keeps
  // its 3.5.
  CompteursUtils::changerValeurCompteurOuPropriete(&score, "est", LectureValeur::lireSansDe("4"), *g.eju,
                                                   ContexteTour{});
  EXPECT_DOUBLE_EQ(score.valeur, 3.5);
  EXPECT_TRUE(console.contient("changerValeurCompteurOuPropriete: verbe inconnu:"));
  // The cast gives the null pointer a type, so the call is made for a counter. Nothing is checked
  // afterwards: the call just has to return.
  CompteursUtils::changerValeurCompteurOuPropriete(static_cast<Compteur*>(nullptr), "vaut",
                                                   LectureValeur::lireSansDe("4"), *g.eju, ContexteTour{});
}

TEST_F(CompteursUtilsTest, ChangerUneProprieteNombreOuMots) {
  ProprieteElement* prix = g.objet("coffre").propriete("prix");
  ASSERT_NE(prix, nullptr);
  CompteursUtils::changerValeurCompteurOuPropriete(prix, "augmente", LectureValeur::lireSansDe("de 3"),
                                                   *g.eju, ContexteTour{});
  // A property keeps its number as text: 12+3 is stored as "15", and 15-0.5 as "14.5", with a dot
  // even though the amount was written with a comma.
  EXPECT_EQ(prix->valeur, "15");
  CompteursUtils::changerValeurCompteurOuPropriete(prix, "diminue", LectureValeur::lireSansDe("de 0,5"),
                                                   *g.eju, ContexteTour{});
  EXPECT_EQ(prix->valeur, "14.5");
  CompteursUtils::changerValeurCompteurOuPropriete(prix, "vaut", LectureValeur::lireSansDe("le score"),
                                                   *g.eju, ContexteTour{});
  EXPECT_EQ(prix->valeur, "10");

  ProprieteElement* couleur = g.objet("coffre").propriete("couleur");
  ASSERT_NE(couleur, nullptr);
  CompteursUtils::changerValeurCompteurOuPropriete(couleur, "est", LectureValeur::lireSansDe("\"vert\""),
                                                   *g.eju, ContexteTour{});
  EXPECT_EQ(couleur->valeur, "vert");
  const essai::ConsoleCapturee console;
  // Arithmetic on words leaves the property as it was and reports the refusal on the console.
  CompteursUtils::changerValeurCompteurOuPropriete(couleur, "augmente", LectureValeur::lireSansDe("de 2"),
                                                   *g.eju, ContexteTour{});
  EXPECT_EQ(couleur->valeur, "vert");
  EXPECT_TRUE(console.contient(
      "changerValeurCompteurOuPropriete: on ne peut pas augmenter une valeur qui n’est pas un nombre."));
  CompteursUtils::changerValeurCompteurOuPropriete(couleur, "diminue", LectureValeur::lireSansDe("de 2"),
                                                   *g.eju, ContexteTour{});
  EXPECT_TRUE(console.contient(
      "changerValeurCompteurOuPropriete: on ne peut pas diminuer une valeur qui n’est pas un nombre."));
}

TEST_F(CompteursUtilsTest, LaQuantiteNeDescendPasSousZeroEtLIllimiteeNeChangePas) {
  Objet& pomme = g.objet("pomme");
  pomme.setQuantite(3);
  ProprieteElement* quantite = pomme.propriete("quantité");
  ASSERT_NE(quantite, nullptr);
  CompteursUtils::changerValeurCompteurOuPropriete(quantite, "diminue", LectureValeur::lireSansDe("de 5"),
                                                   *g.eju, ContexteTour{});
  EXPECT_EQ(pomme.quantite(), 0);
  // Starting again from the floor proves that 0 was stored: 3-5 gives 0 and then 0+2=2, whereas a
  // stored -2 would have come back to 0.
  CompteursUtils::changerValeurCompteurOuPropriete(quantite, "augmente", LectureValeur::lireSansDe("de 2"),
                                                   *g.eju, ContexteTour{});
  EXPECT_EQ(pomme.quantite(), 2);
  Objet& pommes = g.objet("pommes vertes");
  ProprieteElement* illimitee = pommes.propriete("quantité");
  ASSERT_NE(illimitee, nullptr);
  CompteursUtils::changerValeurCompteurOuPropriete(illimitee, "diminue", LectureValeur::lireSansDe("de 5"),
                                                   *g.eju, ContexteTour{});
  // -1 marks an unlimited quantity and must survive the subtraction, neither dropping to -6 nor
  // being raised to 0.
  EXPECT_EQ(pommes.quantite(), -1);
}

TEST(CompteursUtilsNombre, ProprieteElementVersCompteur) {
  const auto compteur = CompteursUtils::proprieteElementVersCompteur({"prix", TypeValeur::nombre, "2.5", 0});
  ASSERT_NE(compteur, nullptr);
  EXPECT_EQ(compteur->nom, "prix");
  EXPECT_DOUBLE_EQ(compteur->valeur, 2.5);
  // A property made of words has no counter form, so callers have to expect a null result.
  EXPECT_EQ(CompteursUtils::proprieteElementVersCompteur({"couleur", TypeValeur::mots, "brun", 0}), nullptr);
}

}  // namespace
}  // namespace grivon
