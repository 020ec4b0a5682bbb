/*
 * Checks compilerDansAtelier, which turns a scenario and an optional library text into messages,
 * warnings and a game, and trierActions, which orders actions. The scenarios put each sentence on
 * a line of its own, so the line named by a message can be checked by counting. The last test
 * joins the two halves: the actions of a compiled game must already be sorted.
 */
#include "editeur/CompilationAtelier.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grivon {
namespace {

TEST(CompilationAtelier, MessagesKeepTheLineTheyName) {
  const auto compilation = compilerDansAtelier(
      "Désactiver les commandes de base.\n"
      "Le salon est un lieu.\n"
      "La pomme mange le ver.\n"
      "L’horloge est un objet dans le salon.\n"
      "avant sauter: dire \"Hop.\"; sinon dire \"Non.\".\n",
      std::string());
  ASSERT_EQ(compilation->messages.size(), 2u);
  EXPECT_EQ(compilation->messages[0].ligne, 3);
  // The error in a rule's body, read after the last sentence, leads to the rule.
  EXPECT_EQ(compilation->messages[1].ligne, 5);
  EXPECT_EQ(texteAvecLigne(compilation->messages[1]), "00005 : règle « avant sauter » : sinon orphelin.");
  ASSERT_EQ(compilation->avertissements.size(), 1u);
  EXPECT_EQ(compilation->avertissements[0].ligne, 4);
}

TEST(CompilationAtelier, ActionsAreSortedByInfinitiveThenWithoutCeciThenWithoutCela) {
  auto action = [](std::string infinitif, bool ceci, bool cela) {
    Action a;
    a.infinitif = std::move(infinitif);
    a.ceci = ceci;
    a.cela = cela;
    return a;
  };
  // The three "prendre" entries arrive as ceci, ceci with cela, then bare, so only the two flags
  // can put them in the expected order.
  std::vector<Action> actions = {action("écouter", false, false), action("prendre", true, false),
                                 action("zapper", false, false),  action("prendre", true, true),
                                 action("prendre", false, false), action("aller", true, false)};
  trierActions(actions);
  std::vector<std::string> ordre;
  for (const Action& a : actions)
    ordre.push_back(a.infinitif + (a.ceci ? " ceci" : "") + (a.cela ? " cela" : ""));
  // Character codes: "é" comes after "z".
  EXPECT_EQ(ordre, (std::vector<std::string>{"aller ceci", "prendre", "prendre ceci", "prendre ceci cela",
                                             "zapper", "écouter"}));
}

TEST(CompilationAtelier, WithoutTheLibraryTheCompilerReportsItAndTheScenarioStillPlays) {
  const auto compilation =
      compilerDansAtelier("Le salon est un lieu.\nSa description est \"Calme.\".\n", std::nullopt);
  ASSERT_EQ(compilation->messages.size(), 1u);
  // Lines count from 1, so 0 ties the message to no sentence of the scenario.
  EXPECT_EQ(compilation->messages[0].ligne, 0);
  EXPECT_NE(compilation->messages[0].texte.find("commandes.gvn"), std::string::npos);
  ASSERT_NE(compilation->jeu, nullptr);
  EXPECT_EQ(compilation->jeu->lieux.size(), 1u);
}

TEST(CompilationAtelier, TheGameReceivesTheSortedActions) {
  const std::string scenario =
      "Désactiver les commandes de base.\n"
      "Le salon est un lieu.\n"
      "prendre ceci est une action qui concerne un objet.\n"
      "prendre est une action.\n";
  const auto compilation = compilerDansAtelier(scenario, std::string());
  // messages.front() is evaluated only when the expectation fails, that is when a message exists,
  // so it never reads an empty vector.
  EXPECT_TRUE(compilation->messages.empty()) << compilation->messages.front().texte;
  ASSERT_EQ(compilation->jeu->actions.size(), 2u);
  // The scenario declares "prendre ceci" first, yet the bare "prendre" must lead.
  EXPECT_FALSE(compilation->jeu->actions[0].ceci);
  EXPECT_TRUE(compilation->jeu->actions[1].ceci);
}

}  // namespace
}  // namespace grivon
