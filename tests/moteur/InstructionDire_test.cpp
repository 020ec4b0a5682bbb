/*
 * Covers what surrounds the individual tags: the line end added after a finished text, the aperçu
 * of elements and neighbouring places, the title, the verb of the action, and the route from a tag
 * to its operation. One world serves the tests, with a forest to the north, a beach to the south
 * and nothing to the east. Results are compared exactly, and a bad target is checked by both the
 * text shown and the console message.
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

const std::string& scenarioMonde() {
  // The pierre has no aperçu while the coffre has one, so the same tags can be tried with and
  // without it.
  static const std::string scenario =
      "La grotte est un lieu.\n"
      "Son titre est \"Dans la grotte\".\n"
      "La forêt est un lieu au nord de la grotte.\n"
      "Son aperçu est \"[1ère fois]Des arbres immenses.[puis]La forêt.[fin choix]\".\n"
      "La plage est un lieu au sud de la grotte.\n"
      "Le coffre est un contenant ouvert dans la grotte.\n"
      "Son aperçu est \"Un coffre est là.\".\n"
      "La pierre est un objet dans la grotte.\n"
      "Le score est un compteur.\n";
  return scenario;
}

struct Dire : ::testing::Test {
  DireEssai essai{scenarioMonde()};
};

TEST_F(Dire, FinDeTexte) {
  // A text gets {N} when its last visible character ends a sentence: a point, question or
  // exclamation mark, ellipsis or colon. Closing markup is looked through, as in {/Fin./}, and a
  // line end already there is not doubled. Where nothing visible is written, {N} is dropped but
  // spaces stay: " {N} " becomes two spaces.
  const std::vector<CasDire> cas = {
      {"Bonjour.", "Bonjour.{N}"},
      {"Bonjour.{n}", "Bonjour.{n}"},
      {"Bonjour", "Bonjour"},
      {"{N}{N}", ""},
      {" {N} ", "  "},
      {"Vraiment ?", "Vraiment ?{N}"},
      {"Hélas !", "Hélas !{N}"},
      {"Et puis…", "Et puis…{N}"},
      {"Au choix :", "Au choix :{N}"},
      {"{/Fin./}", "{/Fin./}{N}"},
      {"Bonjour.{N}", "Bonjour.{N}"},
      {"Bonjour.{N}Au revoir", "Bonjour.{N}Au revoir"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(essai.interpreter(texte), attendu);
  }
}

TEST_F(Dire, ApercuDUnElement) {
  Objet& coffre = essai.objet("coffre");
  Objet& pierre = essai.objet("pierre");
  EXPECT_EQ(essai.interpreter("[aperçu ceci] [apercu ceci]", &coffre),
            "Un coffre est là. Un coffre est là.{N}");
  // Two tags in one text, with and without the accent, count as a single display.
  EXPECT_EQ(coffre.nbAffichageApercu(), 1);
  // Without an aperçu there is nothing to show.
  EXPECT_EQ(essai.interpreter("<[aperçu cela]>", &coffre, &pierre), "<>");
}

TEST_F(Dire, ApercuVersUneDirection) {
  Lieu& foret = essai.lieu("forêt");
  Localisation nord = Localisations::Nord;
  Localisation est = Localisations::Est;
  // A direction stands for the place that lies there, so the display is counted on the forest. Two
  // interpretations move its aperçu from the first wording to the next.
  EXPECT_EQ(essai.interpreter("[aperçu cela]", nullptr, &nord), "Des arbres immenses.{N}");
  EXPECT_EQ(essai.interpreter("[aperçu cela]", nullptr, &nord), "La forêt.{N}");
  EXPECT_EQ(foret.nbAffichageApercu(), 2);
  ConsoleCapturee console;
  EXPECT_EQ(essai.interpreter("|[aperçu ceci]|", &est), "|???|");
  EXPECT_TRUE(
      console.contient("interpreterContenuDire: aperçu de ceci: voisin pas trouvé dans cette direction."));
}

TEST_F(Dire, ApercuDeCeQuiNEstPasUnElement) {
  ConsoleCapturee console;
  EXPECT_EQ(essai.interpreter("|[aperçu ceci]|", &essai.partie.compteur("score")), "|???|");
  EXPECT_TRUE(console.contient("interpreterContenuDire: aperçu de ceci: ceci n'est pas un élément jeu"));
  // A null target is treated like one of the wrong kind, such as the counter above: same text,
  // same message.
  EXPECT_EQ(essai.interpreter("|[apercu cela]|"), "|???|");
  EXPECT_TRUE(console.contient("interpreterContenuDire: aperçu de cela: cela n'est pas un élément jeu"));
}

TEST_F(Dire, TitreDuLieu) {
  EXPECT_EQ(essai.interpreter("[titre ici]"), "Dans la grotte");
  essai.partie.jeu->joueur->position.reset();
  // Without a position the title is replaced by a sentence instead of an empty text.
  EXPECT_EQ(essai.interpreter("[titre ici]"), "(Je ne sais pas où je suis)");
}

TEST_F(Dire, InfinitifDeLAction) {
  Evenement prendre;
  prendre.infinitif = "prendre";
  EXPECT_EQ(essai.interpreter("[infinitif action]", nullptr, nullptr, &prendre), "prendre");
  // The verb is taken from the event, so without one the tag gives "?!".
  EXPECT_EQ(essai.interpreter("<[infinitif action]>"), "<?!>");
}

// The tags of contents, status, obstacles, exits and help reach their operations; the operations
// themselves are tested on their own.
TEST_F(Dire, ContenusStatutsSortiesEtAide) {
  essai.partie.eju->majPresenceDesObjets();
  Objet& coffre = essai.objet("coffre");
  Localisation nord = Localisations::Nord;
  // Here ceci is the coffre and cela the north. The coffre is empty and open but cannot be closed,
  // hence the two empty results. In the description it shows its aperçu, while the pierre without
  // one falls under "Vous voyez". Neither neighbour has been visited, so both exits read "?", and
  // that final mark brings the {N}.
  const std::vector<CasDire> cas = {
      {"<[lister objets dans ceci]>", "<>"},
      {"[décrire objets sur ici sauf cachés]", "{U}Un coffre est là.{U}Vous voyez une pierre.{N}"},
      {"<[statut ceci]>", "<>"},
      {"[obstacle vers cela]", "(aucun obstacle)"},
      {"[sorties ici]", "Sorties :{n}{i}- nord − ?{n}{i}- sud − ?{N}"},
      {"[aide ceci]", "Désolé, je n’ai pas de page d’aide concernant la commande « coffre »"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(essai.interpreter(texte, &coffre, &nord), attendu);
  }
}

TEST_F(Dire, BaliseInconnueLaisseeAuxChoix) {
  // A closing choice tag with no choice open is not shown as text, and what follows it is left out
  // of the result.
  EXPECT_EQ(essai.interpreter("Bonjour[fin choix] monde"), "Bonjour");
}

}  // namespace
}  // namespace grivon
