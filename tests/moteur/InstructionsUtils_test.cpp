/*
 * Checks how the engine turns the words of a command or an instruction into targets, stored values
 * and computed counts, and how it bounds quantities and filters on states. The fixture supplies a
 * game generated from the grotte scenario; the tests build a ContexteTour by hand, call the
 * functions, and compare the returned pointers with the objects of that same game. A failed lookup
 * gives null, an empty list or a target that is not found, so the console capture is what tells
 * one cause of failure from another.
 */
#include "moteur/InstructionsUtils.hpp"

#include <gtest/gtest.h>

#include "JeuEvaluation.hpp"
#include "PetitJeu.hpp"
#include "compilateur/PhraseUtils.hpp"

namespace grivon {
namespace {

// GoogleTest constructs a new fixture for each test, so the game is generated again and a change
// such as setQuantite(4) in CorrigerQuantite cannot leak into another test.
class InstructionsUtilsTest : public ::testing::Test {
 protected:
  essai::JeuEvaluation g{essai::scenarioGrotte()};
};

TEST_F(InstructionsUtilsTest, MotsSpeciaux) {
  Compteur compteur("score", 3);
  // The first two members are what ceci and cela stand for, the third is the event of the command.
  // A Compteur as cela shows that a special word may designate something that is not an element of
  // the game.
  const ContexteTour contexte{&g.objet("pomme"), &compteur, nullptr, std::nullopt};
  struct Cas {
    std::optional<std::string_view> mot;
    const Intitule* attendu;
  };
  // Capitals and a final question mark make no difference in these rows. "pomme" is the name of a
  // real object and still gives null: ordinary names are not looked up here, only special words.
  const std::vector<Cas> table = {
      {"ici", &g.lieu("grotte")},  {"ICI", &g.lieu("grotte")},
      {"ceci", &g.objet("pomme")}, {"ceci?", &g.objet("pomme")},
      {"cela", &compteur},         {"cela?", &compteur},
      {"joueur", g.jeu->joueur},   {"inventaire", g.jeu->joueur},
      {"pomme", nullptr},          {"", nullptr},
      {std::nullopt, nullptr},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(std::string(cas.mot.value_or("(absent)")));
    const Cible cible = InstructionsUtils::trouverCibleSpeciale(cas.mot, contexte, *g.eju, *g.jeu);
    EXPECT_EQ(cible.intitule, cas.attendu);
    // These targets already exist in the game or the context, so the Cible has nothing to own; the
    // quantity words of the next test are what fills possede.
    EXPECT_EQ(cible.possede, nullptr);
  }
}

TEST_F(InstructionsUtilsTest, QuantiteCeciEstUneCopieQuiPorteLaQuantiteDeLaCommande) {
  Objet& pommes = g.objet("pommes vertes");
  // The expected results below rest on this object being unlimited, which is what -1 means.
  ASSERT_EQ(pommes.quantite(), -1);
  Evenement evenement;
  evenement.quantiteCeci = 3;
  evenement.quantiteCela = -1;
  // The same object serves as ceci and cela, so the difference between the two results can come
  // only from the quantities of the event, 3 and -1.
  const ContexteTour contexte{&pommes, &pommes, &evenement, std::nullopt};
  const Cible trois = InstructionsUtils::trouverCibleSpeciale("quantitéCeci", contexte, *g.eju, *g.jeu);
  ASSERT_NE(trois.possede, nullptr);
  // The copy goes with the Cible that possesses it, so trois has to stay alive while copie is
  // read.
  const auto* copie = dynamic_cast<const ElementJeu*>(trois.intitule);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->id, 0);
  EXPECT_EQ(copie->nom, "pommes vertes");
  EXPECT_EQ(copie->quantite(), 3);
  // The number follows the quantity: 3 gives the plural here, 1 gives the singular below.
  EXPECT_EQ(copie->nombre, Nombre::p);
  EXPECT_EQ(copie->etats, pommes.etats);
  EXPECT_EQ(pommes.quantite(), -1) << "the game's object is left alone";

  // Unlimited object, no quantity typed: one unit, singular.
  const Cible une = InstructionsUtils::trouverCibleSpeciale("quantitécela", contexte, *g.eju, *g.jeu);
  // The word was written in lower case this time and is recognised like "quantitéCeci" above.
  const auto* unite = dynamic_cast<const ElementJeu*>(une.intitule);
  ASSERT_NE(unite, nullptr);
  EXPECT_EQ(unite->quantite(), 1);
  EXPECT_EQ(unite->nombre, Nombre::s);
}

TEST_F(InstructionsUtilsTest, ElementEtObjetCibles) {
  Compteur compteur("score", 3);
  // Here ceci is a counter and cela an object, so ceci must be refused as an element while cela is
  // accepted as an object.
  const ContexteTour contexte{&compteur, &g.objet("pomme"), nullptr, std::nullopt};
  EXPECT_EQ(InstructionsUtils::trouverElementCible(GroupeNominal{"la ", "table", std::nullopt}, contexte,
                                                   *g.eju, *g.jeu),
            &g.objet("table"));
  EXPECT_EQ(InstructionsUtils::trouverElementCible(GroupeNominal{std::nullopt, "ici", std::nullopt}, contexte,
                                                   *g.eju, *g.jeu),
            &g.lieu("grotte"));
  {
    const essai::ConsoleCapturee console;
    EXPECT_EQ(InstructionsUtils::trouverElementCible(GroupeNominal{std::nullopt, "ceci", std::nullopt},
                                                     contexte, *g.eju, *g.jeu),
              nullptr);
    // Two causes, two messages: "ceci" was resolved but to a counter, whereas "licorne" matches
    // nothing in the game.
    EXPECT_TRUE(console.contient("Instructions > trouverElementCible > la cible n’est pas un élément:"));
    EXPECT_EQ(InstructionsUtils::trouverElementCible(GroupeNominal{"la ", "licorne", std::nullopt}, contexte,
                                                     *g.eju, *g.jeu),
              nullptr);
    EXPECT_TRUE(console.contient("trouverElementCible >>> je n’ai pas trouvé l’élément:"));
  }
  const GroupeNominal cle{"la ", "clé", std::nullopt};
  // An ordinary name needs its nominal group to be searched; a special word such as "cela" does
  // without, hence the null pointer in the next call.
  EXPECT_EQ(InstructionsUtils::trouverObjetCible("clé", &cle, contexte, *g.eju, *g.jeu), &g.objet("clé"));
  EXPECT_EQ(InstructionsUtils::trouverObjetCible("cela", nullptr, contexte, *g.eju, *g.jeu),
            &g.objet("pomme"));
  const essai::ConsoleCapturee console;
  EXPECT_EQ(InstructionsUtils::trouverObjetCible("ici", nullptr, contexte, *g.eju, *g.jeu), nullptr);
  EXPECT_TRUE(console.contient("Instructions > trouverObjetCible > la cible n’est pas un objet:"));
  // "truc" is no special word and comes without a nominal group, so there is nothing left to
  // search with.
  EXPECT_EQ(InstructionsUtils::trouverObjetCible("truc", nullptr, contexte, *g.eju, *g.jeu), nullptr);
  EXPECT_TRUE(console.contient("Instructions > trouverObjetCible > objet spécial pas pris en change :"));
}

TEST_F(InstructionsUtilsTest, ProprietesEtComptes) {
  struct Cas {
    std::string phrase;
    std::optional<std::string> valeur;  // a property's stored value
    std::optional<double> compte;       // or a computed count
  };
  // Exactly one of valeur and compte is filled in a row, which the branch below relies on. The
  // scenario has two doors, the trappe closed and the échelle open: 1 open, 1 closed, 2 in total,
  // and 0 for a state no door has. "nombre de prix" reads the stored 12 instead of counting.
  const std::vector<Cas> table = {
      {"le prix du coffre", "12", std::nullopt},
      {"la couleur du coffre", "brun", std::nullopt},
      {"le nombre de prix du coffre", "12", std::nullopt},
      {"le nombre de portes ouvertes", std::nullopt, 1},
      {"le nombre de portes fermées", std::nullopt, 1},
      {"le nombre de portes", std::nullopt, 2},
      {"le nombre de portes bleues", std::nullopt, 0},
      {"le nombre d’objets dans le coffre", std::nullopt, 1},
      {"le nombre d’objets sur la table", std::nullopt, 1},
      {"le nombre de pommes dans le coffre", std::nullopt, 0},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.phrase);
    auto propriete = PhraseUtils::trouverPropriete(cas.phrase);
    ASSERT_TRUE(propriete.has_value());
    const CibleValeur cible =
        InstructionsUtils::trouverProprieteCible(*propriete, ContexteTour{}, *g.eju, *g.jeu);
    if (cas.valeur) {
      ASSERT_NE(cible.propriete, nullptr);
      EXPECT_EQ(cible.propriete->valeur, *cas.valeur);
    } else {
      // A count has no place among the stored properties, so it comes back as a counter made for
      // the answer.
      ASSERT_NE(cible.compte, nullptr);
      EXPECT_EQ(cible.compte->nom, "propriété calculée");
      EXPECT_EQ(cible.compte->valeur, *cas.compte);
    }
  }
  const essai::ConsoleCapturee console;
  // The couleur exists but holds "brun", which cannot be read as a number, unlike the prix of 12.
  auto texte = PhraseUtils::trouverPropriete("le nombre de couleur du coffre");
  ASSERT_TRUE(texte.has_value());
  EXPECT_FALSE(InstructionsUtils::trouverProprieteCible(*texte, ContexteTour{}, *g.eju, *g.jeu).trouvee());
  EXPECT_TRUE(console.contient(
      "trouverProprieteCible > nombreDeProprieteElement > la propriété n’est pas un nombre"));
  auto absente = PhraseUtils::trouverPropriete("l’odeur du coffre");
  ASSERT_TRUE(absente.has_value());
  EXPECT_FALSE(InstructionsUtils::trouverProprieteCible(*absente, ContexteTour{}, *g.eju, *g.jeu).trouvee());
  EXPECT_TRUE(console.contient("trouverProprieteCible > proprieteElement > propriété non trouvée : "));
}

TEST_F(InstructionsUtilsTest, CorrigerQuantite) {
  Objet& quatre = g.objet("pomme");
  quatre.setQuantite(4);
  const Objet& illimite = g.objet("pommes vertes");
  // With 4 units, 0 and -1 mean the whole lot, 9 is cut down to 4 and 2 is kept. Without a limit
  // there is no whole lot to take, so 0 becomes 1, and 9 passes unchanged.
  const std::vector<std::tuple<const Objet*, int, int>> table = {
      {&quatre, 0, 4}, {&quatre, -1, 4},  {&quatre, 9, 4},
      {&quatre, 2, 2}, {&illimite, 0, 1}, {&illimite, 9, 9},
  };
  for (const auto& [objet, demandee, attendue] : table) {
    SCOPED_TRACE(objet->nom + " " + std::to_string(demandee));
    EXPECT_EQ(InstructionsUtils::corrigerQuantite(*objet, demandee), attendue);
  }
}

TEST_F(InstructionsUtilsTest, FiltrerSurEtatsInconnuVideLaListe) {
  const std::vector<ElementJeu*> elements = {&g.objet("coffre"), &g.objet("pomme")};
  EXPECT_EQ(InstructionsUtils::filtrerElementsSurEtats(elements, {"ouvert"}, *g.eju, *g.jeu),
            std::vector<ElementJeu*>{&g.objet("coffre")});
  // No state asked for means no filter: the list comes back whole and in the same order.
  EXPECT_EQ(InstructionsUtils::filtrerElementsSurEtats(elements, {}, *g.eju, *g.jeu), elements);
  const essai::ConsoleCapturee console;
  // An unknown state empties the list instead of being ignored, so a misspelt state never selects
  // everything.
  EXPECT_TRUE(InstructionsUtils::filtrerElementsSurEtats(elements, {"bleu"}, *g.eju, *g.jeu).empty());
  EXPECT_TRUE(console.contient("trouverProprieteCible > nombreDeClasseAttributs > état non trouvé: "));
}

}  // namespace
}  // namespace grivon
