/*
 * Checks the text shown when the player asks for help on a command, whether it has a help page,
 * has none, or no command is given at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "DireEssai.hpp"
#include "PetitJeu.hpp"

namespace grivon {
namespace {

using essai::ConsoleCapturee;
using essai::DireEssai;

// "prendre" gets two help texts, so the test can tell which one is shown, and "sauter" gets none,
// to reach the apology.
const std::string scenarioAide =
    "La grotte est un lieu.\n"
    "sauter est une action.\n"
    "prendre ceci est une action qui concerne un objet.\n"
    "L'aide pour l'action prendre est \"{*Prendre*}{n}Prendre un objet.\".\n"
    "L'aide pour l'action prendre est \"Une seconde page.\".\n";

TEST(FicheAide, DeLaCommandeNommee) {
  DireEssai essai(scenarioAide);
  ASSERT_EQ(essai.partie.erreurs, std::vector<std::string>{});
  // These titles are made in the test and are not part of the game, so the help page can only be
  // found through their name.
  Intitule prendre("prendre", std::nullopt, &ClassesRacines::Intitule);
  Intitule sauter("sauter", std::nullopt, &ClassesRacines::Intitule);
  // The first page of the command.
  EXPECT_EQ(essai.interpreter("[aide cela]", nullptr, &prendre), "{*Prendre*}{n}Prendre un objet.{N}");
  EXPECT_EQ(essai.interpreter("[aide ceci]", &sauter),
            "Désolé, je n’ai pas de page d’aide concernant la commande « sauter »");
}

TEST(FicheAide, SansCommande) {
  DireEssai essai(scenarioAide);
  ConsoleCapturee console;
  // A null command is accepted: the player gets an apology and the console gets a separate
  // message.
  EXPECT_EQ(essai.dire.recupererFicheAide(nullptr),
            "Désolé, je ne sais pas de quelle commande afficher l’aide.");
  EXPECT_TRUE(console.contient("recupererFicheAide: aucune commande pour laquelle chercher l’aide."));
}

}  // namespace
}  // namespace grivon
