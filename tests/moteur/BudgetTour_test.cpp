#include "moteur/BudgetTour.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PetitJeu.hpp"
#include "TourEssai.hpp"

namespace grivon {
namespace {

using essai::Partie;

const std::string MESSAGE_TOURNOYER =
    "{+[Le tour est arrêté : la commande « tournoyer » fait trop de travail pour un seul tour (elle se "
    "relance "
    "sans fin ?).]+}";

// A turn that loops: the scenario and the command that starts it; each round of the body writes "w".
struct CasBoucle {
  std::vector<std::string> lignes;
  std::string commande;
};

TEST(BudgetTour, UnTourQuiSeRelanceSansFinEstArreteEtLeDit) {
  const std::vector<CasBoucle> cas = {
      // The body runs its own command twice: 2^32 rounds without a budget.
      {{"tournoyer est une action.",
        "exécuter tournoyer: dire \"w\"; exécuter la commande \"tournoyer\"; exécuter la commande "
        "\"tournoyer\"."},
       "tournoyer"},
      // A rule does the same.
      {{"tournoyer est une action.", "exécuter tournoyer: dire \"w\".",
        "avant tournoyer: exécuter la commande \"tournoyer\"; exécuter la commande \"tournoyer\"."},
       "tournoyer"},
      // The action runs itself as an action, with no nested command to count: the nesting ends it.
      {{"tournoyer est une action.",
        "exécuter tournoyer: dire \"w\"; exécuter l’action tournoyer; exécuter l’action tournoyer."},
       "tournoyer"},
  };
  for (const auto& [lignes, commande] : cas) {
    SCOPED_TRACE(lignes.back());
    const essai::ConsoleCapturee console;
    Partie partie(lignes);
    ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
    const std::string sortie = partie.jouer(commande);
    ASSERT_TRUE(sortie.ends_with(MESSAGE_TOURNOYER))
        << sortie.substr(sortie.size() > 200 ? sortie.size() - 200 : 0);
    // The work stopped at the budget: some rounds ran, far fewer than the budget's steps.
    // No message of the engine has a "w": each one is a round of the body.
    const auto tours = std::count(sortie.begin(), sortie.end(), 'w');
    EXPECT_GT(tours, 0);
    EXPECT_LE(tours, BudgetTour::PAS_MAX);
    EXPECT_EQ(partie.instructions.budget().pasDepenses(), BudgetTour::PAS_MAX);
    EXPECT_TRUE(console.contient("executerCommande >>> tour arrêté, trop de travail : tournoyer"));
  }
}

TEST(BudgetTour, UnLongTexteQuiSeRelanceEstArreteParSaTailleBienAvantLesPas) {
  // 30 kB doubled at each level: a few dozen steps, but gigabytes copied from level to level without
  // a budget of text.
  const std::string texte(30000, 'w');
  const std::vector<std::vector<std::string>> cas = {
      {"tournoyer est une action.", "exécuter tournoyer: dire \"" + texte +
                                        "\"; exécuter la commande \"tournoyer\"; exécuter la commande "
                                        "\"tournoyer\"."},
      {"tournoyer est une action.", "exécuter tournoyer: dire \"" + texte +
                                        "\"; exécuter l’action tournoyer; exécuter l’action tournoyer."},
  };
  for (const auto& lignes : cas) {
    SCOPED_TRACE(lignes.back().substr(lignes.back().size() - 60));
    const essai::ConsoleCapturee console;
    Partie partie(lignes);
    ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
    const std::string sortie = partie.jouer("tournoyer");
    EXPECT_TRUE(sortie.ends_with(MESSAGE_TOURNOYER));
    // What was written up to the limit is shown, with the step that crossed it: about a megabyte.
    EXPECT_GT(sortie.size(), BudgetTour::OCTETS_MAX / 2);
    EXPECT_LE(sortie.size(), BudgetTour::OCTETS_MAX + texte.size() + MESSAGE_TOURNOYER.size());
    EXPECT_LE(partie.instructions.budget().octetsDepenses(), BudgetTour::OCTETS_MAX);
    const auto& lus = console.lus();
    EXPECT_EQ(std::count_if(lus.begin(), lus.end(),
                            [](const std::string& message) {
                              return message.ends_with(
                                  "executerInstruction : le tour a écrit trop de texte, il est "
                                  "arrêté.");
                            }),
              1);
  }
}

TEST(BudgetTour, LeTourSuivantRetrouveToutLeBudget) {
  const essai::ConsoleCapturee console;
  Partie partie(
      {"tournoyer est une action.",
       "exécuter tournoyer: exécuter la commande \"tournoyer\"; exécuter la commande \"tournoyer\".",
       "sauter est une action.", "exécuter sauter: dire \"hop\"; exécuter la commande \"saluer\".",
       "saluer est une action.", "exécuter saluer: dire \"bonjour\"."});
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  EXPECT_TRUE(partie.jouer("tournoyer").ends_with(MESSAGE_TOURNOYER));
  EXPECT_EQ(partie.jouer("sauter"), "hopbonjour");
  EXPECT_LT(partie.instructions.budget().pasDepenses(), 10);
}

TEST(BudgetTour, UnTourOrdinaireNeDepensePresqueRien) {
  // The depth limit of nested commands still answers first when the work is small.
  Partie partie(
      {"regarder est une action.", "exécuter regarder: dire \"w\"; exécuter la commande \"regarder\"."});
  const essai::ConsoleCapturee console;
  const std::string sortie = partie.jouer("regarder");
  EXPECT_TRUE(
      sortie.ends_with("{+[Trop de commandes imbriquées : la commande « regarder » n’est pas exécutée.]+}"));
  EXPECT_LT(partie.instructions.budget().pasDepenses(), 4 * Commandeur::PROFONDEUR_MAX_COMMANDES);
}

}  // namespace
}  // namespace grivon
