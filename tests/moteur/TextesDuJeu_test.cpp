/*
 * Plays whole commands and compares what the player would read, with line breaks still written as
 * {N}. The first tests use small scenarios written here; the last loads shipped games from the
 * source tree and looks for a given reply or word. Where the text is not the point, as for the
 * places above and below, only the player's position is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BibliothequeEssai.hpp"
#include "PetitJeu.hpp"

// What the player reads in small games played with the base library: no engine text, the tags of a
// description resolved, a line ended after a closing quote or bracket, places above and below, and the
// answers of the shipped games that could not be reached.
namespace grivon {
namespace {

using essai::jouerCas;

// The closing rule puts the player in the comptoir before the game starts, so the table and the
// old man are within reach of the first command.
const std::string COMPTOIR =
    "Le comptoir est un lieu.\n"
    "La bourse est un compteur initialisé à 8.\n"
    "La table basse est un support dans le comptoir.\n"
    "Le vieil homme est un homme dans le comptoir.\n"
    "Sa réaction concernant la lune est \"<< Elle est belle. >>\".\n"
    "avant commencer le jeu:\n"
    "  changer le joueur se trouve dans le comptoir.\n";

TEST(TextesDuJeu, AucunTexteDuMoteur) {
  // Must exist before the games are played, since it collects only the messages sent during its
  // lifetime.
  essai::ConsoleCapturee console;
  // The old man has a single reaction, about the moon. Without a subject he gives the general
  // answer and with another subject the unsatisfied one, so the moon's text must not leak into
  // either. Its << and >> come out as French quotation marks with narrow no-break spaces.
  jouerCas({
      {"un compteur n’est pas un objet",
       COMPTOIR,
       {{"prendre la bourse",
         "{/La bourse/} n’est pas un objet.{N}{u}{/Vous pouvez entrer « {-aide prendre-} » pour afficher "
         "l’aide de la "
         "commande./}"}}},
      {"les réactions d’un personnage ne répondent qu’à leur sujet",
       COMPTOIR,
       {{"parler au vieil homme", "(Et ils eurent une conversation peu intéressante.)"},
        {"interroger le vieil homme", "(Et ils eurent une conversation peu intéressante.)"},
        {"parler avec le vieil homme concernant la table basse", "(Aucune réponse satisfaisante.)"},
        {"parler avec le vieil homme concernant la lune", "«\u202FElle est belle.\u202F»"}}},
      {"examiner un support sans préposition tapée",
       COMPTOIR,
       {{"examiner la table basse", "C’est une table basse.{N}Il n’y a rien dessus."}}},
  });
  // The answers may look right while the engine complains on the console that something is "pas
  // gérée"; this loop catches that case.
  for (const std::string& message : console.lus()) {
    EXPECT_EQ(message.find("pas gérée"), std::string::npos) << message;
  }
}

TEST(TextesDuJeu, BalisesDesDescriptionsEtFinsDeLigne) {
  // The capital of the tag decides that of the result: "[Intitulé ceci]" gives "La pierre" and
  // "[intitulé ceci]" gives "le coffre". The three texts said after the statue contain no line
  // break of their own, so the {N} expected after » and after the bracket are added by the engine.
  const std::string crypte =
      "La crypte est un lieu.\n"
      "La pierre (f) est un objet dans la crypte.\n"
      "Sa description est \"[Intitulé ceci] est froide.\".\n"
      "Le coffre est un objet dans la crypte.\n"
      "Sa description est \"Voici [intitulé ceci], tout noir.\".\n"
      "La statue est un objet dans la crypte.\n"
      "Sa description est \"Une statue.\".\n"
      "avant commencer le jeu:\n"
      "  changer le joueur se trouve dans la crypte.\n"
      "après examiner la statue:\n"
      "  dire \"<< C’est vous. >>\";\n"
      "  dire \"(Patience : 2.)\";\n"
      "  dire \"Fin.\".\n";
  jouerCas({{"descriptions et citations",
             crypte,
             {{"examiner la pierre", "La pierre est froide."},
              {"examiner le coffre", "Voici le coffre, tout noir."},
              {"examiner la statue", "Une statue.{N}«\u202FC’est vous.\u202F»{N}(Patience : 2.){N}Fin."}}}});
}

// "au-dessus du" and "au-dessous du" link the places as "en haut du" and "en bas du" do.
TEST(TextesDuJeu, LieuxAuDessusEtAuDessous) {
  const std::string maison =
      "Le salon est un lieu.\n"
      "Le grenier est un lieu au-dessus du salon.\n"
      "La cave est un lieu au-dessous du salon.\n"
      "avant commencer le jeu:\n"
      "  changer le joueur se trouve dans le salon.\n";
  essai::PartieBibliotheque partie(maison);
  // Going up and then down also checks the way back: the scenario only says that the grenier is
  // above the salon, yet the salon must be reachable from it.
  partie.jouer("aller en haut");
  EXPECT_EQ(partie.ou("joueur"), "1 dans grenier");
  partie.jouer("aller en bas");
  EXPECT_EQ(partie.ou("joueur"), "1 dans salon");
  partie.jouer("aller en bas");
  EXPECT_EQ(partie.ou("joueur"), "1 dans cave");
}

// Reads a shipped scenario as raw bytes, so its line endings arrive unchanged. A file that cannot
// be opened gives an empty string and no error here. `GRIVON_RACINE` must be defined by the build.
std::string scenarioLivre(const std::string& nom) {
  std::ifstream flux(std::filesystem::path(GRIVON_RACINE) / "ressources" / "modeles" / nom, std::ios::binary);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

int occurrences(const std::string& texte, const std::string& motif) {
  int nombre = 0;
  // The search resumes one character further on, so overlapping matches count too: "aa" is found
  // twice in "aaa".
  for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++nombre;
  return nombre;
}

TEST(TextesDuJeu, JeuxLivres) {
  {
    essai::PartieBibliotheque manoir(scenarioLivre("jeu_manoir.gvn"));
    const std::string cle =
        "«\u202FVotre oncle disait qu’une clé est mieux cachée au milieu des mots.\u202F»";
    // Two subjects, the key and the door, must lead to the same reply.
    EXPECT_EQ(essai::sansSautsAuxBouts(manoir.jouer("interroger Gaston concernant la clé")), cle);
    EXPECT_EQ(essai::sansSautsAuxBouts(manoir.jouer("interroger Gaston concernant la porte")), cle);
  }
  {
    essai::PartieBibliotheque potion(scenarioLivre("jeu_potion.gvn"));
    // Exactly one occurrence is wanted: 0 would mean the state is not told, 2 that it is repeated.
    EXPECT_EQ(occurrences(potion.jouer("examiner le chaudron"), "Il est vide."), 1);
  }
  {
    essai::PartieBibliotheque troll(scenarioLivre("ex_troll.gvn"));
    // The word must stay out of the inventory and the help, yet appear when the player jumps; the
    // last check shows that this answer can be reached.
    EXPECT_EQ(troll.jouer("afficher inventaire").find("gourdin"), std::string::npos);
    EXPECT_EQ(troll.jouer("afficher aide").find("gourdin"), std::string::npos);
    EXPECT_NE(troll.jouer("sauter").find("gourdin"), std::string::npos);
  }
}

}  // namespace
}  // namespace grivon
