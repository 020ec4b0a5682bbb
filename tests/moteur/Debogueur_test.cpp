#include "moteur/Debogueur.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TourEssai.hpp"

namespace grivon {
namespace {

// The salon of the turn tests, with a chest holding a hidden and an invisible key, a table in the
// kitchen, what the player holds, a counter, and actions that wear a thing and copy one into the chest.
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
      "La cape est un objet portable dans l’inventaire.",
      "Son prix vaut 12.",
      "Sa couleur est \"grise\".",
      "Interpréter le galet comme le caillou.",
      "Le score est un compteur initialisé à 10.",
      "enfiler ceci est une action qui concerne un objet.",
      "exécuter enfiler ceci: changer le joueur porte ceci.",
      "dupliquer ceci est une action qui concerne un objet.",
      "exécuter dupliquer ceci: copier ceci dans le coffre.",
  };
}

std::string section(const std::string& titre, const std::string& contenu) {
  return "{n}{e}{_" + titre + "_}{n}" + contenu;
}

TEST(Debogueur, CommandesSansDetail) {
  essai::Partie partie(scenarioDebogage());
  EXPECT_EQ(partie.g.erreurs, std::vector<std::string>{});
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"déboguer", "La commande n’est pas complète."},
      // Written to the console only.
      {"déboguer ici", ""},
      {"déboguer états", ""},
      {"déboguer xyz", "pas trouvé > aucune correspondance"},
      {"déboguer nord",
       "1 direction trouvée :{n}{n}{* • le nord*}" + section("type", "direction → intitulé")},
      {"déboguer score",
       " 1 compteur trouvé :{n}{n}{* • le score*}" + section("type", "compteur") + section("valeur", "10")},
  };
  for (const auto& [commande, attendu] : cas) {
    SCOPED_TRACE(commande);
    EXPECT_EQ(partie.jouer(commande), attendu);
  }
}

TEST(Debogueur, DetailDUnContenantEtDUnLieu) {
  essai::Partie partie(scenarioDebogage());
  // What the player cannot see is shown too; each element names the scenario line that declared it (line 1
  // switches the library off, the salon is on line 2, the chest on line 8).
  EXPECT_EQ(
      partie.jouer("déboguer coffre"),
      " 1 élément trouvé :{n}{n}{* • le coffre*} (m, s)" + section("déclaration", "ligne 8") +
          section("type", "contenant → objet → élément → intitulé") + section("ID", "23") +
          section("synonymes", "(aucun)") + section("visible / accessible", "oui / oui") +
          section("états",
                  "intact, opaque, transportable, dénombrable, ouvert, unique, disponible et présent.") +
          section("propriétés", "quantité : 1{u}description : \"C’est un coffre.\"{u}") +
          section("emplacement", "salon") + section("contenu", "dedans : une clé rouge et une clé bleue."));
  EXPECT_EQ(partie.jouer("déboguer salon"),
            " 1 élément trouvé :{n}{n}{* • le salon*} (m, s)" + section("déclaration", "ligne 2") +
                section("titre", "Le salon") + section("type", "lieu → élément → intitulé") +
                section("synonymes", "(aucun)") + section("états", "intact, clair et visité.") +
                section("contenu", "Il y a une pomme, une poire, un caillou et un coffre."));
}

// The "emplacement" and "contenu" sections of what the player holds, wears, and what lies elsewhere.
TEST(Debogueur, EmplacementsEtCopies) {
  essai::Partie partie(scenarioDebogage());
  const auto emplacement = [&](const std::string& commande) {
    const std::string detail = partie.jouer(commande);
    const std::size_t debut = detail.find("{_emplacement_}{n}");
    if (debut == std::string::npos) return detail;
    const std::string suite = detail.substr(debut + 18);
    return suite.substr(0, suite.find("{n}"));
  };
  EXPECT_EQ(emplacement("déboguer lettre"), "salon (dans inventaire joueur)");
  EXPECT_EQ(emplacement("déboguer cape"), "salon (dans inventaire joueur)");
  partie.jouer("enfiler la cape");
  EXPECT_EQ(emplacement("déboguer cape"), "salon (porté par joueur)");
  EXPECT_EQ(emplacement("déboguer vase"), "cuisine (sur table)");
  EXPECT_TRUE(partie.jouer("déboguer table").ends_with(section("contenu", "dessus : un vase.")));
  // Properties: texts between quotation marks, numbers bare.
  EXPECT_NE(partie.jouer("déboguer cape")
                .find(section(
                    "propriétés",
                    "quantité : 1{u}prix : 12{u}couleur : \"grise\"{u}description : \"C’est une cape.\"{u}")),
            std::string::npos);
  // A synonym finds the element and is listed.
  EXPECT_NE(partie.jouer("déboguer galet").find(section("synonymes", "le galet")), std::string::npos);

  partie.jouer("dupliquer caillou");
  const std::string caillous = partie.jouer("déboguer caillou");
  EXPECT_TRUE(caillous.starts_with("2 éléments trouvés :{n}{n}{* • le caillou*}")) << caillous;
  EXPECT_NE(caillous.find(section("ID", "22") + section("synonymes", "le galet")), std::string::npos)
      << caillous;
  EXPECT_NE(caillous.find("(copie de 22)"), std::string::npos) << caillous;
  // The original names its line; the copy, made while playing, has none.
  EXPECT_EQ(caillous.find(section("déclaration", "ligne 7")),
            caillous.rfind(section("déclaration", "ligne 7")));
  EXPECT_NE(caillous.find(section("déclaration", "ligne 7") + section("type", "objet → élément → intitulé") +
                          section("ID", "22")),
            std::string::npos)
      << caillous;
  EXPECT_NE(caillous.find(section("emplacement", "salon (dans coffre)")), std::string::npos) << caillous;
}

// The inspector changes nothing in the game.
TEST(Debogueur, NeChangeRienAuJeu) {
  essai::Partie partie(scenarioDebogage());
  const std::string avant = partie.jouer("déboguer coffre");
  for (const char* commande : {"déboguer coffre", "déboguer clé rouge", "déboguer salon", "déboguer score"}) {
    partie.jouer(commande);
  }
  EXPECT_EQ(partie.jouer("déboguer coffre"), avant);
}

}  // namespace
}  // namespace grivon
