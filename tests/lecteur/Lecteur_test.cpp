/*
 * Plays whole games through the player's logic and compares the HTML transcript it builds. A
 * scenario text is compiled, turned into a game and handed to a Lecteur; typed lines and key
 * presses then go in, and the transcript, the input line and the histories are read back from its
 * state. Keys can leave deferred actions behind, so a test usually drains them before the next
 * key, and the pause test holds that step back to see the state in between. Games are built anew
 * inside the tests, and what they share is constant text.
 */
#include "lecteur/Lecteur.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"

namespace grivon {
namespace {

// A small game with its own actions, without the base commands.
const std::string SCENARIO_CABANE =
    "Désactiver les commandes de base.\n"
    "Le titre du jeu est \"La cabane\".\n"
    "L’auteur du jeu est \"Camille\".\n"
    "La cabane est un lieu.\n"
    "Sa description est \"Une cabane en bois.\".\n"
    "Le jardin est un lieu au nord de la cabane.\n"
    "Sa description est \"Un jardin fleuri.\".\n"
    "La clé est un objet dans la cabane.\n"
    "regarder est une action.\n"
    "exécuter regarder: dire \"[description ici]\".\n"
    "prendre ceci est une action qui concerne un objet visible.\n"
    "exécuter prendre ceci: déplacer ceci vers le joueur.\n"
    "terminer prendre ceci: dire \"Vous prenez la clé.\".\n"
    "aller vers ceci est une action qui concerne un intitulé.\n"
    "exécuter aller vers ceci: déplacer le joueur vers ceci.\n"
    "terminer aller vers ceci: exécuter l’action regarder.\n"
    "patienter est une action.\n"
    "exécuter patienter: dire \"Un.\"; attendre une touche; dire \"Deux.\"; attendre une touche; dire "
    "\"Trois.\".\n"
    "balayer est une action.\n"
    "exécuter balayer: dire \"Poussière.\"; effacer l’écran; dire \"Propre.\"; effacer l’écran; dire "
    "\"Net.\".\n"
    "dormir est une action.\n"
    "exécuter dormir: dire \"Bonne nuit.\"; terminer le jeu.\n"
    "siffler est une action.\n"
    "avant commencer le jeu: changer le joueur se trouve dans la cabane; dire \"Bienvenue.\".\n"
    "après commencer le jeu: dire \"Bonne visite.\".\n";

// The paragraph and the span are left open: a test appends the typed line, then closes the span
// and the paragraph itself.
const std::string ECHO = "<p><span class=\"text-primary\"> > ";
// Left open as well, because the closing tag does not always follow directly: after a continued
// pause, the transcript ends with this text until the next key.
const std::string PAUSE = "<p class=\"text-primary font-italic\">Appuyez sur une touche…";
const std::string INDICATION_COMMANDE = "Entrez une commande (infinitif + compl. direct + compl. indirect)";

// Compiles the scenario and hands the generated game to the caller, who owns it. A compile error
// is reported with EXPECT, since ASSERT cannot be used in a function that returns a value;
// generation is therefore still attempted after a bad scenario.
std::unique_ptr<Jeu> genererJeu(const std::string& scenario) {
  // This reader finds no resource at all, so a scenario used here has to define what it needs in
  // its own text.
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  const ResultatCompilation resultat = Compilateur::analyserScenario(scenario, false, sansRessources);
  EXPECT_EQ(textesAvecLigne(resultat.erreurs), std::vector<std::string>{});
  return Generateur::genererJeu(resultat);
}

// A game played by the player's logic, with the deferred actions run as soon as they are asked for.
struct Partie {
  // Declared before the player, which works on a raw pointer to this game. Members are destroyed
  // in reverse order, so the game outlives the player; swapping the two declarations would break
  // that.
  std::unique_ptr<Jeu> jeu;
  Lecteur lecteur;

  // Handing over the game starts it, so once this constructor returns the transcript already holds
  // the header and the opening text. A test that measures a gain must start counting from there.
  explicit Partie(const std::string& scenario = SCENARIO_CABANE) : jeu(genererJeu(scenario)) {
    lecteur.changerJeu(jeu.get());
    finir();
  }

  const EtatLecteur& etat() const { return lecteur.etat(); }

  // A loop is needed because running one batch can ask for another, as when an automatic replay
  // moves on to its next command. A player that kept asking for more would make the test hang
  // here.
  void finir() {
    while (!lecteur.actionsDifferees().empty()) lecteur.executerActionsDifferees();
  }

  // Types the command, presses Enter, waits for the deferred actions: what the transcript gained.
  std::string jouer(const std::string& commande) {
    // Measured before the line is typed, so that the gain includes the echo of the command.
    const std::size_t avant = etat().sortieJoueur.size();
    lecteur.setCommande(commande);
    lecteur.onKeyDownEnter();
    finir();
    // A command that clears the screen can leave the transcript shorter than before, and substr
    // throws when its start lies past the end. The bound turns that case into an empty string.
    // After a clearing the gain means little, so those tests read the whole transcript.
    return etat().sortieJoueur.substr(std::min(avant, etat().sortieJoueur.size()));
  }
};

// The rule that runs before the start puts the player in the hut, and the look that follows
// depends on it to have a place to describe. The expected text shows the order: "Bienvenue.", the
// description, then "Bonne visite.".
TEST(LecteurTest, LaPartieCommenceParLEnTeteLesReglesDuDebutEtRegarder) {
  Partie partie;
  EXPECT_EQ(
      partie.etat().sortieJoueur,
      "<h5>La cabane</h5><p>Un jeu de Camille</p><p>Bienvenue.<p>Une cabane en bois.</p>Bonne visite.</p>");
  EXPECT_TRUE(partie.jeu->commence);
  EXPECT_EQ(partie.lecteur.texteIndication(), INDICATION_COMMANDE);
}

// The full form appears in brackets only when it differs from what was typed: "n" shows "aller au
// nord", while "prendre la clé" shows nothing more. The history of the game keeps the short "n" as
// typed.
TEST(LecteurTest, UnTourEcritLaCommandeSaFormeCompleteEtLaReponse) {
  Partie partie;
  EXPECT_EQ(partie.jouer("prendre la clé"), ECHO + "prendre la clé</span><br>Vous prenez la clé.</p>");
  EXPECT_EQ(partie.jouer("n"), ECHO + "n (aller au nord)</span><br>Un jardin fleuri.</p>");
  EXPECT_EQ(partie.etat().commande, "");
  EXPECT_FALSE(partie.etat().commandeEnCours);
  EXPECT_EQ(partie.etat().historiqueCommandesPartie, (std::vector<std::string>{"prendre la clé", "n"}));
}

// The player's own French, in the view that the page and the terminal share: the wish and the
// imperative, the question and its answer on the next line, "l" and "g", and a typed line that is
// shown as typed.
TEST(LecteurTest, LeJoueurEstComprisEtSaLigneAfficheeTelleQuelle) {
  // The second key makes "clé" fit two objects. The reply "Vous prenez la clé." is fixed text in
  // the scenario, so it proves that the command ran, not which key was taken.
  Partie partie(SCENARIO_CABANE + "La clé rouillée est un objet dans la cabane.\n");
  EXPECT_EQ(partie.jouer("Je voudrais prendre la clé rouillée"),
            ECHO + "Je voudrais prendre la clé rouillée</span><br>Vous prenez la clé.</p>");
  EXPECT_EQ(partie.jouer("l"), ECHO + "l (regarder)</span><br>Une cabane en bois.</p>");
  // "g" repeats the look just made by "l", so this line depends on the one before it. Unlike "l",
  // it is echoed without a full form.
  EXPECT_EQ(partie.jouer("g"), ECHO + "g</span><br>Une cabane en bois.</p>");
  // Braces and square brackets also mark styles and inserted values in game text. They come out as
  // character entities in both the echo and the refusal, so the player's line is displayed and not
  // interpreted.
  EXPECT_EQ(partie.jouer("prends {+clé+} [ici]"), ECHO +
                                                      "prends &#123;+clé+&#125; &#91;ici&#93;</span><br>Je "
                                                      "ne connais pas le mot « &#123;+clé+&#125; ».</p>");
  // The key alone and the rusty one: "clé" names the first exactly.
  EXPECT_EQ(partie.jouer("prends la clé"), ECHO + "prends la clé</span><br>Vous prenez la clé.</p>");
}

TEST(LecteurTest, UneQuestionEstCompleteeParLaLigneSuivante) {
  // "boîte" fits two objects, so the first line gets a question and takes nothing. "bleue" alone
  // makes sense only while that question is pending.
  Partie partie(SCENARIO_CABANE +
                "La boîte rouge est un objet dans la cabane.\n"
                "La boîte bleue est un objet dans la cabane.\n");
  EXPECT_EQ(partie.jouer("prendre boîte"), ECHO +
                                               "prendre boîte</span><br>Laquelle voulez-vous dire\u202F: la "
                                               "boîte rouge ou la boîte bleue\u202F?</p>");
  EXPECT_EQ(partie.jouer("bleue"), ECHO + "bleue</span><br>Vous prenez la clé.</p>");
  // The scenario answers with the same sentence for any object taken, so the test has to look in
  // the game itself to see which box moved.
  const auto& objets = partie.jeu->objets;
  const auto bleue =
      std::find_if(objets.begin(), objets.end(), [](const auto& o) { return o->nom == "boîte bleue"; });
  ASSERT_NE(bleue, objets.end());
  // The box started in the hut, which is a place. Its position now points to an object, since the
  // player it was moved to is one.
  EXPECT_EQ((*bleue)->position->cibleType, EClasseRacine::objet);
}

TEST(LecteurTest, UneCommandeEstNettoyeeAvantSaCompletion) {
  // The final mark and the extra spaces go before the first word is completed; the echo keeps the line.
  Partie partie;
  // Step by step, "p  la clé." becomes "p la clé" and then "prendre la clé". With the full stop or
  // the double space left in, the completed form in brackets would differ.
  EXPECT_EQ(partie.jouer("p  la clé."),
            ECHO + "p  la clé. (prendre la clé)</span><br>Vous prenez la clé.</p>");
  EXPECT_EQ(partie.jouer("n !"), ECHO + "n ! (aller au nord)</span><br>Un jardin fleuri.</p>");
  // This history stores the cleaned and completed command, not the "n !" that was typed.
  EXPECT_EQ(partie.etat().historiqueCommandes.back(), "aller au nord");
}

TEST(LecteurTest, LEchoMontreLeTexteDuJoueurSansEnFaireDuHtml) {
  // A "<" typed opened a tag that took the answer with it up to the next ">"; "&#27;" became an escape.
  // The refusal that names the unknown word shows it as typed too.
  Partie partie;
  // The ampersand is escaped too, so a typed "&#27;" reads as those five characters and is not
  // decoded by the display. The refusal quotes just the first unknown word, "<b".
  EXPECT_EQ(partie.jouer("siffler <b &#27;"),
            ECHO + "siffler &lt;b &amp;#27;</span><br>Je ne connais pas le mot « &lt;b ».</p>");
}

// A line of blanks leaves no echo and no history entry, so nothing at all is added to the
// transcript.
TEST(LecteurTest, UneLigneVideNeFaitRien) {
  Partie partie;
  EXPECT_EQ(partie.jouer("  "), "");
  EXPECT_TRUE(partie.etat().historiqueCommandesPartie.empty());
}

TEST(LecteurTest, UneReponseVideLeDitEnItalique) {
  Partie partie;
  // The scenario declares "siffler" without any rule for it, so the command is understood and runs
  // but writes nothing.
  EXPECT_EQ(partie.jouer("siffler"),
            ECHO + "siffler</span><br><i>La commande n’a renvoyé aucun retour.</i></p>");
}

// The second "n" adds no entry, so three commands leave two. The arrows then walk that list: up
// gives the newest first and stays on the oldest, down comes back and ends on an empty line, where
// it stays too.
TEST(LecteurTest, LHistoriqueGardeLesCommandesDistinctesEtSeParcourtAvecLesFleches) {
  Partie partie;
  for (const char* commande : {"n", "n", "s"}) partie.jouer(commande);
  EXPECT_EQ(partie.etat().historiqueCommandes, (std::vector<std::string>{"aller au nord", "aller au sud"}));

  struct Touche {
    bool haut;
    std::string ligne;
  };
  const std::vector<Touche> touches = {
      {true, "aller au sud"},
      {true, "aller au nord"},
      {true, "aller au nord"},
      {false, "aller au sud"},
      {false, ""},
      {false, ""},
  };
  for (std::size_t i = 0; i < touches.size(); ++i) {
    SCOPED_TRACE(i);
    touches[i].haut ? partie.lecteur.onKeyDownArrowUp() : partie.lecteur.onKeyDownArrowDown();
    EXPECT_EQ(partie.etat().commande, touches[i].ligne);
  }
}

// The numbers make the 21 commands distinct, because a repeated one would not be stored. The first
// is dropped, leaving "chanter 2" to "chanter 21", twenty in all. The scenario has no such action,
// so this also shows that refused commands are remembered.
TEST(LecteurTest, LHistoriqueOublieLaPlusAncienneAuDelaDeVingtCommandes) {
  Partie partie;
  for (int i = 1; i <= 21; ++i) partie.jouer("chanter " + std::to_string(i));
  const std::vector<std::string>& historique = partie.etat().historiqueCommandes;
  ASSERT_EQ(historique.size(), EtatLecteur::TAILLE_DERNIERES_COMMANDES);
  EXPECT_EQ(historique.front(), "chanter 2");
  EXPECT_EQ(historique.back(), "chanter 21");
}

// Tab puts the full form in the input line in place of the short one, ready for Enter.
TEST(LecteurTest, LaToucheTabCompleteLaLigne) {
  Partie partie;
  partie.lecteur.setCommande("n");
  partie.lecteur.onKeyDownTab();
  EXPECT_EQ(partie.etat().commande, "aller au nord");
}

TEST(LecteurTest, UnePauseAttendUneToucheQuiNeSoitPasCelleDeLaCommande) {
  Partie partie;
  partie.lecteur.setCommande("patienter");
  // Enter is pressed directly here because jouer would drain the deferred actions at once, and the
  // state just after the key could not be observed.
  partie.lecteur.onKeyDownEnter();
  EXPECT_TRUE(partie.etat().sortieJoueur.ends_with(ECHO + "patienter</span><br>Un.<br>" + PAUSE + "</p>"));
  EXPECT_EQ(partie.lecteur.texteIndication(), "Appuyez sur une touche…");
  // The Enter key that ran the command reaches the other key handler too: it must not continue.
  EXPECT_FALSE(partie.lecteur.onKeyDown());
  // The pause starts to accept keys once the deferred actions have run; before this call the same
  // key was refused.
  partie.finir();

  const std::size_t avant = partie.etat().sortieJoueur.size();
  partie.lecteur.setCommande("x");
  // The key continues the output and is not taken as input, so the "x" in the line is erased and
  // no command runs.
  EXPECT_TRUE(partie.lecteur.onKeyDown());
  EXPECT_EQ(partie.etat().sortieJoueur.substr(avant), "<p>Deux.<br></p>" + PAUSE);
  EXPECT_EQ(partie.etat().commande, "");
  // The on-screen button continues a pause just as a key does. This was the second and last pause,
  // so the prompt returns to asking for a command and a further key is refused.
  EXPECT_TRUE(partie.lecteur.onClickValidate());
  EXPECT_EQ(partie.etat().sortieJoueur.substr(avant), "<p>Deux.<br></p>" + PAUSE + "<p>Trois.</p>");
  EXPECT_EQ(partie.lecteur.texteIndication(), INDICATION_COMMANDE);
  EXPECT_FALSE(partie.lecteur.onKeyDown());
}

// The action clears twice, so both "Poussière." and "Propre." disappear, and the header with them.
// A new paragraph is opened for what remains.
TEST(LecteurTest, EffacerLEcranNeGardeQueCeQuiSuitLeDernierEffacement) {
  Partie partie;
  partie.jouer("balayer");
  EXPECT_EQ(partie.etat().sortieJoueur, "<p>Net.</p>");
}

TEST(LecteurTest, ApresLaFinDuJeuSeulsDeboguerSauverEtEffacerSontExecutes) {
  Partie partie;
  partie.jouer("dormir");
  // The rest of the test means nothing if the game is still running, so it stops here in that
  // case.
  ASSERT_TRUE(partie.jeu->termine);
  EXPECT_EQ(
      partie.jouer("regarder"),
      ECHO +
          "regarder</span><br>Le jeu est terminé.<br>Pour débuter une nouvelle partie veuillez actualiser "
          "la page web.</p>");
  // "ici" is only written to the console: the player view says the command answered nothing.
  EXPECT_EQ(partie.jouer("déboguer ici"),
            ECHO + "déboguer ici</span><br><i>La commande n’a renvoyé aucun retour.</i></p>");
  partie.jouer("sauver commandes");
  // Four commands followed the start, but two are listed: the refused "regarder" is not recorded,
  // and neither is the request for the list itself.
  EXPECT_EQ(partie.etat().historiqueCommandesPartie, (std::vector<std::string>{"dormir", "déboguer ici"}));
  EXPECT_TRUE(partie.etat().sortieJoueur.ends_with("<code>dormir<br>déboguer ici</code></p>"));
}

// The list replaces the whole transcript, so the header and the opening text are gone and no echo
// precedes it. As the request does not count as a command of the game, the list is empty.
TEST(LecteurTest, SauverCommandesEnPremierNAffichePasDeCommande) {
  Partie partie;
  partie.jouer("sauver commandes");
  EXPECT_EQ(
      partie.etat().sortieJoueur,
      "<p><b>Commandes utilisées durant la partie :</b><br><i>Sauvez ces commandes dans un fichier texte "
      "dont "
      "le nom se termine par l’extension <b>.sol</b> afin de pouvoir utiliser votre solution avec le mode "
      "<b>triche</b>.</i></p><br>(Aucune commande à afficher.)</p>");
}

// Both "@;@" and line ends separate commands, and "\r\n" counts as one line end. A separator at
// the very end adds no empty command, but a blank line in the middle does: the third row gives
// four entries, one of them empty.
TEST(LecteurTest, UnFichierSolutionSeDecoupeAuxFinsDeLigneEtAuxSeparateurs) {
  struct Cas {
    std::string texte;
    std::vector<std::string> commandes;
  };
  const std::vector<Cas> table = {
      {"prendre la clé@;@n", {"prendre la clé", "n"}},
      {"prendre la clé\r\nn\r\n", {"prendre la clé", "n"}},
      {"prendre la clé\rn\n\nregarder", {"prendre la clé", "n", "", "regarder"}},
      {"", {}},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.texte);
    EXPECT_EQ(decouperSolution(cas.texte), cas.commandes);
  }
}

TEST(LecteurTest, LaTricheProposeLesCommandesDeLaSolutionUneAUne) {
  Partie partie;
  // The completion of "triche" keeps its trailing blank, ready for "auto".
  EXPECT_EQ(partie.jouer("triche"),
            ECHO + "triche (déboguer triche )</span></p><br><i>Aucun fichier solution (.sol) chargé.</i>");
  // Loading a solution only writes a notice; nothing is proposed until the player asks for it.
  partie.lecteur.setAutoCommandes("prendre la clé\r\nn\r\n");
  EXPECT_TRUE(partie.etat().sortieJoueur.ends_with(
      "<p><i>Fichier solution chargé.</i><br>Vous pouvez utiliser <span class=\"text-primary\">triche</span> "
      "ou "
      "<span class=\"text-primary\">triche auto</span> pour tester le jeu à l’aide de ce fichier.</p>"));
  // The request fills the input line with the first command without running it. Enter is then
  // pressed by hand, as typing the line again would hide whether it had been proposed.
  partie.jouer("triche");
  EXPECT_EQ(partie.etat().commande, "prendre la clé");
  partie.lecteur.onKeyDownEnter();
  partie.finir();
  EXPECT_EQ(partie.etat().commande, "n");
  partie.lecteur.onKeyDownEnter();
  partie.finir();
  // The solution is used up after two commands, so the input line stays empty.
  EXPECT_EQ(partie.etat().commande, "");
  EXPECT_EQ(partie.etat().historiqueCommandesPartie,
            (std::vector<std::string>{"triche", "triche", "prendre la clé", "n"}));
}

// "patienter" stops at two pauses, after "Un." and after "Deux.". The input line stays empty while
// output is waiting, and the next command of the solution appears once the last part has been
// shown.
TEST(LecteurTest, LaTricheProposeLaCommandeSuivanteApresLaDernierePause) {
  Partie partie;
  partie.lecteur.setAutoCommandes("patienter\nprendre la clé\n");
  partie.jouer("triche");
  partie.jouer(partie.etat().commande);
  EXPECT_EQ(partie.etat().commande, "");
  // One key for each of the two pauses; the deferred actions are drained after each so that the
  // proposal can follow.
  for (int pause = 1; pause <= 2; ++pause) {
    SCOPED_TRACE(pause);
    EXPECT_TRUE(partie.lecteur.onKeyDown());
    partie.finir();
  }
  EXPECT_FALSE(partie.lecteur.sortieEnAttente());
  EXPECT_EQ(partie.etat().commande, "prendre la clé");
}

TEST(LecteurTest, LaTricheAutomatiqueJoueToutLaSolutionSansPause) {
  Partie partie;
  partie.lecteur.setAutoCommandes("patienter@;@prendre la clé");
  // A single call plays the entire solution, because draining the deferred actions runs one
  // command after another. The pause texts are still written, but no key is awaited, so "Deux."
  // and "Trois." follow directly.
  const std::string gagne = partie.jouer("triche auto");
  EXPECT_EQ(gagne, ECHO + "triche auto (déboguer triche auto)</span></p>" + ECHO +
                       "patienter</span><br>Un.<br>" + PAUSE + "</p>Deux.<br>" + PAUSE + "</p>Trois.</p>" +
                       ECHO + "prendre la clé</span><br>Vous prenez la clé.</p>");
  EXPECT_FALSE(partie.etat().autoTricheActif);
  EXPECT_FALSE(partie.lecteur.sortieEnAttente());
}

// The solution contains the very command that starts it. If that restarted the replay, the
// deferred actions would never run out and jouer would not return. The command is recorded twice,
// once typed and once replayed, and the replay then goes on to "siffler".
TEST(LecteurTest, UneSolutionQuiDemandeSaPropreTricheAutomatiqueNeSeRejouePas) {
  Partie partie;
  partie.lecteur.setAutoCommandes("triche auto\nsiffler\n");
  partie.jouer("triche auto");
  EXPECT_EQ(partie.etat().historiqueCommandesPartie,
            (std::vector<std::string>{"triche auto", "triche auto", "siffler"}));
  EXPECT_TRUE(partie.lecteur.actionsDifferees().empty());
}

// Stopping inside the rule that runs before the start cancels the look and the rule that runs
// after it, so neither the description nor "Bonne visite." appears, and the game is not marked as
// started. The header falls back to its default title and author.
TEST(LecteurTest, LesReglesDuDebutPeuventStopperLAction) {
  Partie partie(
      "Désactiver les commandes de base.\n"
      "La cabane est un lieu.\n"
      "Sa description est \"Une cabane en bois.\".\n"
      "regarder est une action.\n"
      "exécuter regarder: dire \"[description ici]\".\n"
      "avant commencer le jeu: changer le joueur se trouve dans la cabane; dire \"Pas encore.\"; stopper "
      "l’action.\n"
      "après commencer le jeu: dire \"Bonne visite.\".\n");
  EXPECT_EQ(partie.etat().sortieJoueur,
            "<h5>(jeu sans titre)</h5><p>Un jeu de (anonyme)</p><p>Pas encore.</p>");
  EXPECT_FALSE(partie.jeu->commence);
}

TEST(LecteurTest, UnJeuDejaCommenceEstRepris) {
  Partie partie;
  partie.jouer("n");
  // Initialising again on a game already begun restarts the transcript but not the game. The
  // player is still in the garden, so the garden is described, and the start rules with their
  // greetings do not run again. The command history is kept.
  partie.lecteur.initialiserJeu();
  EXPECT_EQ(partie.etat().sortieJoueur,
            "<h5>La cabane</h5><p>Un jeu de Camille</p><p><i><span class=\"text-danger\">(reprise de la "
            "partie)</span></i>"
            "</p><p>Un jardin fleuri.</p>");
  EXPECT_EQ(partie.etat().historiqueCommandes, std::vector<std::string>{"aller au nord"});
}

TEST(LecteurTest, LEnTeteDonneVersionSiteEtLicence) {
  struct Cas {
    std::string nom;
    // Sets just the fields a row is about; the others keep the defaults of a new game.
    std::function<void(Jeu&)> remplir;
    std::string html;
  };
  const std::vector<Cas> table = {
      {"rien", [](Jeu&) {}, "<h5>(jeu sans titre)</h5><p>Un jeu de (anonyme)</p>"},
      {"titre, version, auteurs",
       [](Jeu& j) {
         // Tags in the title are removed, so this one is shown as "Le trésor". With no single
         // author set, the list of authors is used.
         j.titre = "<b>Le</b> trésor";
         j.version = "1.2";
         j.auteurs = "Ana et Léo";
       },
       "<h5>Le trésor<small> 1.2</small></h5><p>Un jeu de Ana et Léo</p>"},
      {"site sans titre, licence sans lien",
       [](Jeu& j) {
         // When both author fields are set, the single one is shown. A site without a title uses
         // its address as the link text, and a licence without a link stays plain text.
         j.auteur = "Ana";
         j.auteurs = "Ana et Léo";
         j.siteWebLien = "https://exemple.org";
         j.licenceTitre = "CC-BY 4.0";
       },
       "<h5>(jeu sans titre)</h5><p>Un jeu de Ana</p><p>Site web : <a href=\"https://exemple.org\" "
       "target=\"_blank\">https://exemple.org</a><br>Licence : CC-BY 4.0</p>"},
      {"site avec titre, licence avec lien",
       [](Jeu& j) {
         j.siteWebLien = "https://exemple.org";
         j.siteWebTitre = "Exemple";
         j.licenceTitre = "CC-BY 4.0";
         j.licenceLien = "https://cc.org";
       },
       "<h5>(jeu sans titre)</h5><p>Un jeu de (anonyme)</p><p>Site web : <a href=\"https://exemple.org\" "
       "target=\"_blank\">Exemple</a><br>Licence : <a href=\"https://cc.org\" target=\"_blank\">CC-BY "
       "4.0</a></p>"},
      {"licence seule, titre vide",
       [](Jeu& j) {
         // An empty title is treated like a missing one. The licence stands alone in its
         // paragraph, without the line break that separates it from a site.
         j.titre = "";
         j.licenceTitre = "MIT";
       },
       "<h5>(jeu sans titre)</h5><p>Un jeu de (anonyme)</p><p>Licence : MIT</p>"},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.nom);
    // A new game for each row, so that fields set by one row cannot show up in the next.
    Jeu jeu;
    cas.remplir(jeu);
    EXPECT_EQ(enTeteJeu(jeu), cas.html);
  }
}

// Without a game, Enter neither writes anything nor consumes the line, which remains in place.
TEST(LecteurTest, SansJeuLesTouchesNeFontRien) {
  Lecteur lecteur;
  lecteur.setCommande("regarder");
  lecteur.onKeyDownEnter();
  EXPECT_EQ(lecteur.etat().sortieJoueur, "");
  EXPECT_EQ(lecteur.etat().commande, "regarder");
}

// "tournoyer" launches itself twice, so the number of runs would grow as 2, 4, 8 without end. The
// start rule asks for it twice and then speaks: the first request must be cut off, and the second
// one and "Jamais." must not run.
TEST(LecteurTest, UneRegleDuDebutQuiBoucleArreteLeDebutEtLaPartieContinue) {
  const std::string scenario =
      "Désactiver les commandes de base.\n"
      "La cabane est un lieu.\n"
      "tournoyer est une action.\n"
      "exécuter tournoyer: exécuter la commande \"tournoyer\"; exécuter la commande \"tournoyer\".\n"
      "siffler est une action.\n"
      "exécuter siffler: dire \"Fiou.\".\n"
      "avant commencer le jeu: exécuter la commande \"tournoyer\"; exécuter la commande \"tournoyer\"; "
      "dire \"Jamais.\".\n";
  Partie partie(scenario);
  const std::string& debut = partie.etat().sortieJoueur;
  // Told once, in the error colour, naming the command; the rest of the start is not run.
  const std::string message =
      "Le tour est arrêté : la commande « tournoyer » fait trop de travail pour un seul tour (elle se "
      "relance "
      "sans fin ?).";
  // Has to stop the test when the message is absent: the next check compares the first and last
  // positions found, and both would then be npos and pass.
  ASSERT_NE(debut.find(message), std::string::npos) << debut;
  EXPECT_EQ(debut.find(message), debut.rfind(message));
  EXPECT_EQ(debut.find("Jamais."), std::string::npos);
  // The stop applies to that one turn, so an ordinary command afterwards is answered as usual.
  EXPECT_EQ(partie.jouer("siffler"), ECHO + "siffler</span><br>Fiou.</p>");
}

TEST(LecteurTest, LaTranscriptionNeRecommenceQuAuxEffacements) {
  Partie partie;
  // The counter is compared with its value after the start, because the start itself may already
  // have raised it.
  const int depart = partie.etat().recommencements;
  for (int k = 0; k < 50; ++k) {
    const std::string avant = partie.etat().sortieJoueur;
    partie.jouer(k % 2 == 0 ? "siffler" : "prendre la clé");
    // Between two restarts the transcript only grows at its end.
    ASSERT_TRUE(partie.etat().sortieJoueur.starts_with(avant));
    ASSERT_EQ(partie.etat().recommencements, depart);
  }
  // Compared with "greater than" because this action clears the screen twice, and the number of
  // restarts it counts for is not the point. The header no longer opens the transcript, which
  // confirms that it was rebuilt.
  partie.jouer("balayer");
  EXPECT_GT(partie.etat().recommencements, depart);
  EXPECT_FALSE(partie.etat().sortieJoueur.starts_with("<h5>"));
}

// Only the game decides where its answers pause or clear the screen, and only the tool commands ask for
// a replay or the list of commands: what the player types is shown as typed, whatever it holds.
TEST(LecteurTest, CeQueTapeLeJoueurNeDeclencheRien) {
  // The lines imitate marks for replaying, listing, pausing and clearing, alone and inside a
  // command. The last one uses two private-use characters in their place.
  for (const std::string commande :
       {"@triche@", "@auto-triche@", "@sauver-commandes@", "prendre @@attendre touche@@",
        "prendre @@effacer écran@@", "x @@effacer écran@@ @@attendre touche@@", "prendre \uE002 \uE003"}) {
    SCOPED_TRACE(commande);
    // Each line gets its own game, so a pause or a replay left by one cannot affect the checks on
    // the next.
    Partie partie;
    const int depart = partie.etat().recommencements;
    const std::string avant = partie.etat().sortieJoueur;
    const std::string reponse = partie.jouer(commande);
    EXPECT_TRUE(partie.etat().sortieJoueur.starts_with(avant));
    EXPECT_EQ(partie.etat().recommencements, depart);
    EXPECT_FALSE(partie.lecteur.sortieEnAttente());
    EXPECT_FALSE(partie.etat().tricheActif);
    // Cheat mode mentions a solution even when none is loaded, so the absence of that word shows
    // that it was not triggered. The next check does the same for the heading of the command list.
    EXPECT_EQ(reponse.find("solution"), std::string::npos) << reponse;
    EXPECT_EQ(reponse.find("Commandes utilisées"), std::string::npos) << reponse;
    EXPECT_TRUE(reponse.ends_with("</p>")) << reponse;
  }
}

// The author marks pauses and clearings in a text too; a style may span a pause.
TEST(LecteurTest, UnTexteDuJeuPeutAttendreUneToucheEtEffacerLEcran) {
  Partie partie(SCENARIO_CABANE +
                "conter est une action.\n"
                "exécuter conter: dire \"{/Il était@@attendre touche@@une fois./}\".\n"
                "ranger est une action.\n"
                "exécuter ranger: dire \"Avant.@@effacer écran@@Après.\".\n");
  // The pause closes the paragraph while the italic style is still open. After the key, a new
  // paragraph takes the rest of the text, and the style ends there, after "une fois.".
  EXPECT_EQ(partie.jouer("conter"), ECHO + "conter</span><br><i>Il était" + PAUSE + "</p>");
  EXPECT_TRUE(partie.lecteur.sortieEnAttente());
  partie.lecteur.onKeyDown();
  partie.finir();
  EXPECT_TRUE(partie.etat().sortieJoueur.ends_with(PAUSE + "</p><p>une fois.</i></p>"))
      << partie.etat().sortieJoueur;
  partie.jouer("ranger");
  // Clearing in the middle of a text drops its first half together with the echo and everything
  // earlier, so only "Après." is left.
  EXPECT_EQ(partie.etat().sortieJoueur, "<p>Après.</p>");
}

}  // namespace
}  // namespace grivon
