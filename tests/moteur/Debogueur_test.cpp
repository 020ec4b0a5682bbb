#include "moteur/Debogueur.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TourEssai.hpp"

namespace grivon {
namespace {

// The salon of the turn tests, with a chest, a table, two keys, what the player holds, a counter and an
// action that copies a thing onto the table.
std::vector<std::string> scenarioDebogage() {
  return {
      "Le coffre est un contenant ouvert dans le salon.",
      "La clé rouge est un objet dans le coffre.",
      "Elle est cachée.",
      "La clé bleue est un objet dans le coffre.",
      "Elle est invisible.",
      "La table est un support dans la cuisine.",
      "Le vase est un objet sur la table.",
      "La lettre est un objet dans l’inventaire.",
      "La cape est un objet porté dans l’inventaire.",
      "Interpréter le galet comme le caillou.",
      "Son prix vaut 12.",
      "Sa couleur est \"gris\".",
      "Le score est un compteur initialisé à 10.",
      "dupliquer ceci est une action qui concerne un objet.",
      "exécuter dupliquer ceci: copier ceci sur la table.",
  };
}

TEST(Debogueur, Exploration) {
  essai::Partie partie(scenarioDebogage());
  EXPECT_EQ(partie.g.erreurs, std::vector<std::string>{});
  for (const char* commande : {"déboguer", "déboguer ici", "déboguer états", "déboguer xyz", "déboguer nord",
                               "déboguer score", "déboguer clé", "déboguer coffre", "déboguer salon",
                               "déboguer table", "déboguer lettre", "déboguer cape", "déboguer galet",
                               "dupliquer caillou", "déboguer caillou"}) {
    std::cout << "=== " << commande << "\n" << partie.jouer(commande) << "\n";
  }
}

}  // namespace
}  // namespace grivon
