#include "moteur/Commandeur.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetitJeu.hpp"
#include "TourEssai.hpp"

namespace grivon {
namespace {

using essai::CasTour;
using essai::Partie;

// "prendre" with a body that says "corps" and a closing block that says "fin", then the lines given.
std::vector<std::string> avecPrendre(std::vector<std::string> lignes) {
  lignes.insert(lignes.begin(), {
                                    "prendre ceci est une action qui concerne un objet visible.",
                                    "exécuter prendre ceci: dire \"corps\".",
                                    "terminer prendre ceci: dire \"fin\".",
                                });
  return lignes;
}

TEST(Commandeur, OrdreDuTourAvantRefusCorpsApresFin) {
  essai::verifierTours({
      {avecPrendre({}), "prendre la pomme", "corpsfin"},
      // An "avant" rule that stops the action: the text after "stopper" is still said, nothing else runs.
      {avecPrendre({"avant prendre la pomme: dire \"A\"; stopper l’action; dire \"B\".",
                    "avant prendre la pomme: dire \"C\".", "après prendre la pomme: dire \"D\"."}),
       "prendre la pomme", "AB"},
      // The first refusal check that holds is the only one said, and no "après" rule runs.
      {avecPrendre(
           {"refuser prendre ceci: si ceci est un fruit, dire \"R1\"; si ceci est un objet, dire \"R2\".",
            "après prendre ceci: dire \"D\"."}),
       "prendre la pomme", "R1"},
      {avecPrendre(
           {"refuser prendre ceci: si ceci est un fruit, dire \"R1\"; si ceci est un objet, dire \"R2\"."}),
       "prendre le caillou", "R2"},
      // A rule that writes a text replaces the closing block, unless it places it.
      {avecPrendre({"après prendre la pomme: dire \"P\"."}), "prendre la pomme", "corpsP"},
      {avecPrendre({"après prendre la pomme: dire \"P\"; terminer l’action avant."}), "prendre la pomme",
       "corpsfinP"},
      {avecPrendre({"après prendre la pomme: dire \"P\"; continuer l’action avant."}), "prendre la pomme",
       "corpsfinP"},
      {avecPrendre({"après prendre la pomme: dire \"P\"; continuer l’action."}), "prendre la pomme",
       "corpsPfin"},
      {avecPrendre({"après prendre la pomme: dire \"P\"; terminer l’action après."}), "prendre la pomme",
       "corpsPfin"},
      // A rule that writes nothing lets the closing block run, once.
      {avecPrendre({"après prendre la pomme: sauver \"vu\"; continuer l’action."}), "prendre la pomme",
       "corpsfin"},
      // The rule for any action: first among the "avant" rules, last among the "après" rules; its flags
      // count only when it is alone.
      {avecPrendre({"avant prendre la pomme: dire \"A\".", "avant une action quelconque: dire \"G\"."}),
       "prendre la pomme", "GAcorpsfin"},
      {avecPrendre({"après une action quelconque: dire \"G\"; terminer l’action avant."}), "prendre la pomme",
       "corpsfinG"},
      {avecPrendre({"après une action quelconque: dire \"G\"; terminer l’action avant.",
                    "après prendre la pomme: dire \"P\"."}),
       "prendre la pomme", "corpsPG"},
      {avecPrendre({"après une action quelconque: dire \"G\"; terminer l’action avant.",
                    "après prendre la pomme: sauver \"vu\"."}),
       "prendre la pomme", "corpsG"},
      {avecPrendre({"après une action quelconque: sauver \"vu\".", "après prendre la pomme: sauver \"vu\"."}),
       "prendre la pomme", "corpsfin"},
  });
}

TEST(Commandeur, LeNomLEmporteSurLaClasseQuiLEmporteSurCeci) {
  const std::vector<std::string> regles = avecPrendre({
      "avant prendre ceci: dire \"C\".",
      "avant prendre un fruit: dire \"F\".",
      "avant prendre la pomme: dire \"N\".",
      "Interpréter ramasser comme prendre.",
  });
  essai::verifierTours({
      {regles, "prendre la pomme", "Ncorpsfin"},
      {regles, "prendre la poire", "Fcorpsfin"},
      {regles, "prendre le caillou", "Ccorpsfin"},
      {regles, "ramasser la pomme", "Ncorpsfin"},
  });
}

TEST(Commandeur, LesReglesEgalesSeDeclenchentToutesEtComptentLeursDeclenchements) {
  Partie partie(avecPrendre({
      "avant prendre la pomme: si la règle se déclenche pour la première fois: dire \"1\"; sinon dire \"n\"; "
      "fin si.",
      "avant prendre la pomme: dire \"bis\".",
      "avant une action quelconque: si la règle se déclenche pour la première fois: dire \"G1\"; fin si.",
  }));
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  EXPECT_EQ(partie.jouer("prendre la pomme"), "1biscorpsfin");
  EXPECT_EQ(partie.jouer("prendre la pomme"), "nbiscorpsfin");
  std::vector<int> comptes;
  for (const Auditeur& auditeur : partie.g.jeu->auditeurs) comptes.push_back(auditeur.declenchements);
  // The help rule that every scenario gets comes last and never fired.
  EXPECT_EQ(comptes, (std::vector<int>{2, 2, 0, 0}));
}

TEST(Commandeur, UneRegleRemplacerNeSExecuteJamais) {
  essai::JeuEvaluation g(Partie::texte(avecPrendre({"avant prendre la pomme: dire \"A\"."})));
  Auditeur remplacer = g.jeu->auditeurs.front();
  remplacer.type = TypeRegle::remplacer;
  g.jeu->auditeurs.push_back(remplacer);
  Instructions instructions(*g.jeu, *g.eju);
  Declencheur declencheur(g.jeu->auditeurs);
  Commandeur commandeur(*g.jeu, instructions, declencheur);
  instructions.commandeur(&commandeur);
  g.eju->majPresenceDesObjets();
  EXPECT_EQ(commandeur.executerCommande("prendre la pomme").texte, "Acorpsfin");
  EXPECT_EQ(g.jeu->auditeurs.back().declenchements, 0);
}

// Typed by the player, a word that fits two things of different names asks which one; run by a rule,
// where nobody can answer, it draws one.
TEST(Commandeur, ArgumentsEquivalentsChoisisAuHasard) {
  Partie partie(avecPrendre({"Interpréter délice comme la pomme.", "Interpréter délice comme la poire.",
                             "sauter est une action.",
                             "exécuter sauter: exécuter la commande \"prendre le délice\"."}));
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  EXPECT_EQ(partie.jouer("prendre le délice"),
            "Laquelle voulez-vous dire\u202F: la pomme ou la poire\u202F?");
  EXPECT_EQ(partie.jouer("la poire"), "corpsfin");
  EXPECT_EQ(
      partie.jouer("sauter"),
      "{+{/Il y a plusieurs résultats équivalents pour « le délice ». Je choisis au hasard./}+}{n}corpsfin");
}

TEST(Commandeur, CommandeIncomprise) {
  Partie partie(avecPrendre({}));
  EXPECT_EQ(partie.jouer("à la pomme"),
            "Désolé, je n’ai pas compris la commande « à la pomme ».\n"
            "Voici des exemples de commandes que je comprends :\n"
            "{t}- {-aller vers le nord-} ou l’abréviation {-n-}\n"
            "{t}- {-examiner le radiateur-} ou {-ex radiateur-}\n"
            "{t}- {-prendre la cerise-} ou {-p cerise-}\n"
            "{t}- {-parler avec le capitaine concernant le trésor perdu-}\n"
            "{t}- {-interroger magicienne concernant bague-}\n"
            "{t}- {-donner l’épée au forgeron-} ou {-do épée à forgeron-}\n"
            "{t}- {-effacer l’écran-} ou {-ef-}\n"
            "{t}- {-aide montrer-} ou {-? montrer-}\n");
}

TEST(Commandeur, RefusDeLAnalyseurEtRenvoiALAide) {
  Partie partie(avecPrendre({"sauter est une action.", "L’aide pour l’action sauter est \"Sauter.\"."}));
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  EXPECT_EQ(partie.jouer("voler la pomme"), "Désolé, je ne connais pas le verbe « voler »");
  EXPECT_EQ(
      partie.jouer("sauter la pomme"),
      "Je sais {/sauter/} (sans complément).{N}{u}{/Vous pouvez entrer « {-aide sauter-} » pour afficher "
      "l’aide de la commande./}");
}

TEST(Commandeur, PlusieursActionsDeMemePriorite) {
  essai::verifierTours({
      {{"fouiller ceci est une action qui concerne un objet.",
        "fouiller ceci est une action qui concerne un objet."},
       "fouiller la pomme",
       "{+Erreur: plusieurs actions avec la même priorité trouvées (fouiller).+}"},
  });
}

// A request made by a command that a rule runs is the turn's own: the player view acts on it.
TEST(Commandeur, UneDemandeDUneCommandeImbriqueeRemonteAuTour) {
  essai::verifierTours({
      {{"sauter est une action.",
        "exécuter sauter: dire \"Hop.\"; exécuter la commande \"déboguer triche\"."},
       "sauter",
       "Hop.{N}⟨triche⟩"},
  });
}

TEST(Commandeur, CommandesDOutilsAvantToutesLesActions) {
  Partie partie(avecPrendre({"déboguer ceci est une action qui concerne un intitulé.",
                             "sauver ceci est une action qui concerne un intitulé."}));
  EXPECT_EQ(partie.jouer("déboguer triche"), "⟨triche⟩");
  EXPECT_EQ(partie.jouer("déboguer triche auto"), "⟨triche auto⟩");
  EXPECT_EQ(partie.jouer("sauver commandes"), "⟨sauver commandes⟩");
  // The inspector answers, not the game's own action "déboguer ceci".
  EXPECT_EQ(partie.jouer("déboguer nord"),
            "1 direction trouvée :{n}{n}{* • le nord*}{n}{e}{_type_}{n}direction → intitulé");
}

}  // namespace
}  // namespace grivon
