/*
 * Plays turns in small generated games and checks what the instructions of actions and rules do:
 * the answer shown to the player, the messages of the console and the state left in the game. A
 * test gives scenario lines to Partie, checks that erreurs is empty where the turn depends on it,
 * then calls jouer and compares the text it returns. Tables of scenario, command and answer go
 * through verifierTours instead. The state of the game lasts from one jouer to the next, so the
 * order of the commands matters in tests that play several.
 */
#include "moteur/Instructions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PetitJeu.hpp"
#include "TourEssai.hpp"

namespace grivon {
namespace {

using essai::Partie;

// "sauter" runs the instructions given; "jeter ceci" and "aller vers ceci" too.
std::vector<std::string> sauter(const std::string& instructions, std::vector<std::string> autres = {}) {
  // Both lines go in front of autres, so the action comes first and its body second, whatever the
  // caller adds; the line numbers 8, 9 and 10 expected further down depend on it. The final period
  // is added here, so callers leave it out.
  autres.insert(autres.begin(), {"sauter est une action.", "exécuter sauter: " + instructions + "."});
  return autres;
}

// Some rows are easy to misread. "stopper l’action" does not skip the instructions after it in the
// same body, hence "AB". A change made by "changer" is already seen by the condition that follows
// it. An action declared twice is refused rather than settled by taking the first.
TEST(Instructions, VerbesQuiRepondentParUnTexte) {
  // The marks between @@ inside a text give the same output as the instructions "attendre une
  // touche" and "effacer l’écran".
  essai::verifierTours({
      {sauter("dire \"Hop\""), "sauter", "Hop"},
      {sauter("dire \"A\"; effacer l’écran; dire \"B\""), "sauter", "A⟨effacer écran⟩B"},
      {sauter("dire \"A\"; attendre une touche; dire \"B\""), "sauter", "A⟨attendre touche⟩B"},
      {sauter("dire \"A@@attendre touche@@B@@effacer écran@@C\""), "sauter",
       "A⟨attendre touche⟩B⟨effacer écran⟩C"},
      {sauter("effacer la cuisine"), "sauter", "{+[Seuls les objets ou l’écran peuvent être effacés]+}"},
      {sauter("dire \"A\"; stopper l’action; dire \"B\""), "sauter", "AB"},
      {sauter("si le joueur possède la pomme: dire \"oui\"; sinon dire \"non\"; fin si"), "sauter", "non"},
      {sauter("changer le joueur possède la pomme; si le joueur possède la pomme: dire \"oui\"; fin si"),
       "sauter", "oui"},
      {sauter("exécuter l’action voler"), "sauter", "{+[{_Exécuter Action_} : Action pas trouvée : voler]+}"},
      {sauter("exécuter l’action sauter ceci"), "sauter",
       "{+[{_Exécuter Action_} : Action pas compatible : sauter]+}"},
      {sauter("exécuter l’action danser", {"danser est une action.", "danser est une action."}), "sauter",
       "{+Aïe: {_Exécuter Action_} : Plusieurs actions compatibles trouvées pour : danser.+}"},
  });
}

TEST(Instructions, VerbesSansEffetOuPasPrisEnCharge) {
  const essai::ConsoleCapturee console;
  // The compiler accepts these verbs, so the unsupported subjects are met only during play. The
  // last "dire" proves that they do not interrupt the turn: the player reads "x" and the console
  // alone tells of the rest.
  Partie partie(sauter("stopper le jeu; attendre la nuit; terminer la partie; dire \"x\""));
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  EXPECT_EQ(partie.jouer("sauter"), "x");
  EXPECT_FALSE(partie.g.jeu->termine);
  EXPECT_TRUE(console.contient(
      "executerInfinitif >> stopper >> sujet autre que  « action » pas pris en charge. sujet=le jeu"));
  EXPECT_TRUE(console.contient(
      "executerInfinitif >> attenre >> sujet autre que  « touche » pas pris en charge. sujet=la nuit"));
  EXPECT_TRUE(
      console.contient("executerInfinitif >> terminer >> sujet autre que  « action » ou « jeu » pas pris "
                       "en charge. sujet=la partie"));
}

// An instruction that fails while the game is played names, in the console, the scenario line it comes
// from: the line of its action's body, or the line of its rule; the player reads what he always read.
TEST(Instructions, UnEchecNommeSaLigneDansLaConsole) {
  const essai::ConsoleCapturee console;
  Partie partie(sauter("changer le dragon est rouge", {"après sauter: changer la licorne est bleue."}));
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  // The failure of the body does not keep the "après" rule from running, so both messages are in
  // the answer.
  EXPECT_EQ(partie.jouer("sauter"),
            "{+[Instruction « changer » : le sujet « le dragon » n’a pas été trouvé.]+}"
            "{+[Instruction « changer » : le sujet « la licorne » n’a pas été trouvé.]+}");
  // The line number is padded to five digits: 9 is written 00009.
  EXPECT_TRUE(console.contient("00009 : l’instruction « changer le dragon est rouge » a échoué."))
      << ::testing::PrintToString(console.lus());
  EXPECT_TRUE(console.contient("00010 : l’instruction « changer la licorne est bleue » a échoué."))
      << ::testing::PrintToString(console.lus());
  // The game keeps each line in its records.
  const Action& action = partie.g.jeu->actions.back();
  // The action keeps the line that declares it, its instruction the line of the body, one further.
  EXPECT_EQ(action.ligne, 8);
  EXPECT_EQ(action.instructions.at(0).ligne, 9);
}

// The console messages of an instruction that runs too deep or that the engine does not know name the
// scenario line too.
TEST(Instructions, LesMessagesDuTourNommentLaLigne) {
  {
    const essai::ConsoleCapturee console;
    // The action executes itself without end, so the turn can only finish through the limit on
    // nested instructions.
    Partie partie(sauter("dire \"s\"; exécuter l’action sauter"));
    ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
    partie.jouer("sauter");
    EXPECT_TRUE(
        console.contient("00009 : executerInstruction : trop d’instructions imbriquées, le tour est arrêté."))
        << ::testing::PrintToString(console.lus());
  }
  {
    const essai::ConsoleCapturee console;
    Partie partie(sauter("dire \"s\""));
    // The instruction is built by hand because the compiler rejects an unknown verb such as
    // "danser" before the game starts; no scenario text could lead here.
    Instruction faite;
    ElementsPhrase phrase;
    phrase.infinitif = "danser";
    faite.instruction = std::move(phrase);
    // 12 is unrelated to the scenario, which shows that the message takes its number from the
    // instruction itself.
    faite.ligne = 12;
    partie.instructions.executerInstruction(faite);
    EXPECT_TRUE(console.contient("00012 : executerVerbe : pas compris instruction: danser"))
        << ::testing::PrintToString(console.lus());
  }
}

TEST(Instructions, TerminerEtContinuerLeJeu) {
  // The element type has to be std::string: with plain literals, the concatenation below would add
  // two pointers and not compile.
  for (const std::string verbe : {"terminer", "continuer"}) {
    SCOPED_TRACE(verbe);
    Partie partie(sauter(verbe + " le jeu"));
    EXPECT_EQ(partie.jouer("sauter"), "");
    EXPECT_TRUE(partie.g.jeu->termine);
  }
}

TEST(Instructions, UnVerbeInconnuArreteLaCompilationAvantDeJouer) {
  Partie partie(sauter("danser la valse; dire \"x\""));
  // The test must stop here if there is no error, since front() on an empty vector is undefined.
  // The valid "dire" beside the unknown verb adds no error of its own.
  ASSERT_EQ(partie.g.erreurs.size(), 1u);
  EXPECT_NE(partie.g.erreurs.front().find("« danser », qu’aucune instruction n’a"), std::string::npos);
}

TEST(Instructions, UneConditionDansUnTexteEstLueParLeCompilateur) {
  // Written over two lines and in capitals, the condition is the one the compiler parsed.
  Partie partie(sauter("dire \"[SI LA POMME\nSE TROUVE DANS LE SALON]ici[sinon]ailleurs[fin si]\"",
                       {"jeter ceci est une action qui concerne un objet visible.",
                        "exécuter jeter ceci: déplacer ceci vers la cuisine."}));
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  // "[sinon]" and "[fin si]" close or turn the condition without being conditions themselves, so
  // there is a single entry.
  EXPECT_EQ(partie.g.jeu->conditionsDesTextes.parCle.size(), 1u);
  EXPECT_EQ(partie.jouer("sauter"), "ici");
  // Moving the pomme makes the same condition false: it is evaluated again at each display, and
  // only its parsed form is kept.
  partie.jouer("jeter la pomme");
  EXPECT_EQ(partie.jouer("sauter"), "ailleurs");
}

TEST(Instructions, UneDescriptionChangeeEnJeuMontreSesBalises) {
  // The new description is a quoted text of the scenario: the compiler read its tags with the others.
  Partie partie(
      sauter("changer la description de la pomme est \"[Intitulé ceci] [v se trouver ipr ceci] "
             "ici[1re fois] pour la première fois[puis] encore[fin choix].\"",
             {"jeter ceci est une action qui concerne un objet visible.",
              "exécuter jeter ceci: dire \"[description ceci]\"."}));
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  // This turn installs the new description without showing it, so the first display, the one that
  // "[1re fois]" waits for, is still to come.
  partie.jouer("sauter");
  EXPECT_EQ(partie.jouer("jeter la pomme"), "La pomme se trouve ici pour la première fois.{N}");
  EXPECT_EQ(partie.jouer("jeter la pomme"), "La pomme se trouve ici encore.{N}");
}

TEST(Instructions, SauverGardeLeTexteEnMinusculesAvecSesGuillemets) {
  Partie partie(
      sauter("sauver \"Lettre Trouvée\"", {"avant sauter: si l’historique contient \"lettre trouvée\": "
                                           "dire \"encore\"; fin si."}));
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  // The "avant" rule reads the history before the body has saved anything, so the first turn is
  // silent and the second one answers.
  EXPECT_EQ(partie.jouer("sauter"), "");
  EXPECT_EQ(partie.jouer("sauter"), "encore");
  // Saving the same text twice keeps two entries, and the quotes are part of what is stored.
  EXPECT_EQ(partie.g.jeu->sauvegardes,
            (std::vector<std::string>{"\"lettre trouvée\"", "\"lettre trouvée\""}));
}

TEST(Instructions, LesExecutionsSeComptentBrancheParBranche) {
  Partie partie(sauter("si le joueur possède la pomme: dire \"oui\"; sinon dire \"non\"; fin si"));
  partie.jouer("sauter");
  partie.jouer("sauter");
  // The counts are read from the game's own records, so they would stay at 0 if a turn counted on
  // copies of the instructions.
  const std::vector<Instruction>& corps = partie.g.jeu->actions.front().instructions;
  ASSERT_EQ(corps.size(), 1u);
  // The condition counts once per turn whichever branch it takes; the player does not have the
  // pomme, so both turns go to the "sinon" branch.
  EXPECT_EQ(corps[0].nbExecutions, 2);
  EXPECT_EQ(corps[0].instructionsSiConditionVerifiee.at(0).nbExecutions, 0);
  EXPECT_EQ(corps[0].instructionsSiConditionPasVerifiee.at(0).nbExecutions, 2);
}

TEST(Instructions, EffacerUnObjetEtUnePorte) {
  Partie partie(sauter("effacer la pomme; effacer la trappe", {"La trappe est une porte au nord du salon."}));
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  EXPECT_EQ(partie.jouer("sauter"), "");
  const auto& objets = partie.g.jeu->objets;
  EXPECT_TRUE(std::none_of(objets.begin(), objets.end(), [](const auto& o) { return o->nom == "pomme"; }));
  EXPECT_TRUE(std::none_of(objets.begin(), objets.end(), [](const auto& o) { return o->nom == "trappe"; }));
  // A door is also recorded among the neighbours of its place. Removing the object alone would
  // leave a second entry here; the way to the cuisine must survive.
  std::vector<EClasseRacine> voisins;
  for (const Voisin& voisin : partie.g.lieu("salon").voisins) voisins.push_back(voisin.type);
  EXPECT_EQ(voisins, std::vector<EClasseRacine>{EClasseRacine::lieu});
}

TEST(Instructions, DeplacerVersUneDirectionEtVersLExterieur) {
  Partie partie({
      "aller vers ceci est une action qui concerne une direction.",
      "exécuter aller vers ceci: déplacer le joueur vers ceci.",
  });
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  // The command "aller au nord" reaches the action "aller vers ceci". There ceci is a direction,
  // which "déplacer" has to turn into the place lying that way.
  EXPECT_EQ(partie.jouer("aller au nord"), "");
  EXPECT_EQ(partie.g.eju->curLieu()->nom, "cuisine");
  // The cuisine has a single way out: "extérieur" takes it.
  EXPECT_EQ(partie.jouer("aller vers l’extérieur"), "");
  EXPECT_EQ(partie.g.eju->curLieu()->nom, "salon");
}

TEST(Instructions, DeplacerLaQuantiteTapee) {
  // Taking 2 of 3 noix splits the pile in two objects of the same name: 3 - 2 = 1 stays in the
  // salon and 2 go to the player.
  Partie partie({
      "Il y a 3 noix dans le salon.",
      "prendre ceci est une action qui concerne un objet visible.",
      "exécuter prendre ceci: déplacer quantitéCeci ceci vers le joueur.",
  });
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  EXPECT_EQ(partie.jouer("prendre 2 noix"), "");
  std::vector<std::string> noix;
  for (const auto& objet : partie.g.jeu->objets) {
    if (objet->nom != "noix") continue;
    // The player is himself an object, so what he carries has a position of type objet, while the
    // noix left in the salon are positioned on a lieu.
    const bool porte = objet->position->cibleType == EClasseRacine::objet;
    noix.push_back(std::to_string(objet->quantite().value_or(0)) + (porte ? " sur le joueur" : " au salon"));
  }
  EXPECT_EQ(noix, (std::vector<std::string>{"1 au salon", "2 sur le joueur"}));
}

TEST(Instructions, CopierUnObjet) {
  Partie partie(sauter("copier la pomme dans la cuisine"));
  const std::size_t avant = partie.g.jeu->objets.size();
  EXPECT_EQ(partie.jouer("sauter"), "");
  // The new object is expected at the end of the list, which is why back() is taken as the copy
  // below.
  ASSERT_EQ(partie.g.jeu->objets.size(), avant + 1);
  const Objet& copie = *partie.g.jeu->objets.back();
  EXPECT_EQ(copie.nom, "pomme");
  EXPECT_EQ(copie.position->cibleId, partie.g.lieu("cuisine").id);
}

// A garde who answers about the bague, about anything else, or by default.
std::vector<std::string> garde(bool sujetInconnu) {
  // "Sa réaction" refers to the element declared just before, so these two lines must stay between
  // the garde and the bague.
  std::vector<std::string> lignes{
      "Le garde est une personne dans le salon.",
      "Sa réaction concernant la bague est \"B\".",
      "Sa réaction est \"D\".",
      "La bague est un objet dans le salon.",
      "parler avec ceci concernant cela est une action qui concerne une personne et un objet.",
      "exécuter parler avec ceci concernant cela: exécuter réaction de ceci concernant cela.",
  };
  // The bague has been declared since, so this line has to name the garde in full.
  if (sujetInconnu) lignes.push_back("La réaction du garde concernant un sujet inconnu est \"?\".");
  return lignes;
}

TEST(Instructions, ReactionsSelonLeSujet) {
  // A reaction to the very subject wins in both scenarios. For the pomme, the reaction to an
  // unknown subject comes before the default one when it exists. In these tests {N} follows a text
  // ending in punctuation, as "?" does and "B" does not.
  essai::verifierTours({
      {garde(false), "parler avec le garde concernant la bague", "B"},
      {garde(false), "parler avec le garde concernant la pomme", "D"},
      {garde(true), "parler avec le garde concernant la pomme", "?{N}"},
      {garde(true), "parler avec le garde concernant la bague", "B"},
  });
}

TEST(Instructions, ExecuterCeQuiNeSeFaitPas) {
  struct Cas {
    std::string instruction;
    std::string message;
  };
  // The action sauter takes neither ceci nor cela, so these reactions have nobody to address. The
  // instruction gives up with a console message, and "suite" must still be shown.
  const std::vector<Cas> cas{
      {"exécuter réaction de ceci", "Exécuter réaction de ceci: ceci n'est pas un objet"},
      {"exécuter réaction de cela à ceci", "Exécuter réaction de cela à ceci: cela n'est pas un objet"},
  };
  for (const auto& [instruction, message] : cas) {
    SCOPED_TRACE(instruction);
    // A capture for each case keeps the message of one from satisfying the check of the other.
    const essai::ConsoleCapturee console;
    Partie partie(sauter(instruction + "; dire \"suite\""));
    ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
    EXPECT_EQ(partie.jouer("sauter"), "suite");
    EXPECT_TRUE(console.contient(message));
  }
}

TEST(Instructions, ExecuterLActionGardeLEvenementDeLaCommande) {
  // "[infinitif action]" writes "aller" and not "regarder": the executed action runs under the
  // event of the typed command. Its "terminer" phase runs too and adds "fin".
  essai::verifierTours({
      {{"aller vers ceci est une action qui concerne une direction.", "regarder est une action.",
        "exécuter regarder: dire \"[infinitif action]-\".", "terminer regarder: dire \"fin\".",
        "exécuter aller vers ceci: exécuter l’action regarder."},
       "aller au nord",
       "aller-fin"},
  });
}

TEST(Instructions, ExecuterLaCommandeDansUneRegle) {
  // The inner command plays its whole turn where it stands in the rule, then the rule goes on and
  // the body of sauter comes last: A, R, B, S.
  essai::verifierTours({
      {sauter("dire \"S\"", {"regarder est une action.", "exécuter regarder: dire \"R\".",
                             "avant sauter: dire \"A\"; exécuter la commande \"regarder\"; dire \"B\"."}),
       "sauter", "ARBS"},
  });
}

TEST(Instructions, LesCommandesImbriqueesOntUneProfondeurMaximale) {
  const essai::ConsoleCapturee console;
  Partie partie(
      {"regarder est une action.", "exécuter regarder: dire \"r\"; exécuter la commande \"regarder\"."});
  // The typed command is the first level. Each level allowed writes one "r" before calling the
  // next, and the command beyond the maximum writes the refusal instead.
  std::string attendu(Commandeur::PROFONDEUR_MAX_COMMANDES, 'r');
  attendu += "{+[Trop de commandes imbriquées : la commande « regarder » n’est pas exécutée.]+}";
  EXPECT_EQ(partie.jouer("regarder"), attendu);
  // The depth is given back: the next command starts again from the top.
  EXPECT_EQ(partie.jouer("regarder"), attendu);
}

}  // namespace
}  // namespace grivon
