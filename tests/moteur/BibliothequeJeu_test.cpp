/*
 * Plays short French commands against scenario texts and compares the answers with the exact
 * sentences expected, markup included. Most tests hand jouerCas a table: a case name, the
 * scenario, the commands with their answers, then where things must end up, then which states must
 * hold. The commands of a case run in order in one game, so an earlier command can set up a later
 * one, and the places and states describe the end of the game. The joke test and the switched-off
 * library drive a PartieBibliotheque directly, because a fixed table of answers does not suit
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BibliothequeEssai.hpp"
#include "compilateur/Compilateur.hpp"

// Every action of the shipped base command library, played in small games: its refusals, what it
// changes, and what it says at the end.
namespace grivon {
namespace {

using essai::CasPartie;
using essai::jouerCas;

// A salon with one thing for each refusal of the library, a kitchen to the north, a garden to the south
// and a cellar that touches nothing.
const std::string SALON =
    "Le salon est un lieu.\n"
    "La cuisine est un lieu au nord du salon.\n"
    "Le jardin est un lieu au sud du salon.\n"
    "La cave est un lieu.\n"
    "La pomme est un objet mangeable dans le salon.\n"
    "La bière est un objet buvable dans le salon.\n"
    "Le caillou est un objet dans le salon.\n"
    "Sa description est \"Un caillou gris.\".\n"
    "La table est un support dans le salon.\n"
    "La fenêtre est un objet ouvrable dans le salon.\n"
    "Elle est fermée.\n"
    "La malle est un contenant ouvrable dans le salon.\n"
    "Elle est fermée et verrouillée.\n"
    "Le troll est un homme dans le salon.\n"
    "Le chat est un animal dans le salon.\n"
    "Le lapin est un animal transportable dans le salon.\n"
    "Le cochon est un animal mangeable dans le salon.\n"
    "La statue est un objet fixé dans le salon.\n"
    "Le tableau est un décor dans le salon.\n"
    "Le livre est un objet dans le salon.\n"
    "Son texte est \"Il était une fois.\".\n"
    "Le chapeau est un objet portable dans le salon.\n"
    "La broche est un objet portable dans le salon.\n"
    "Elle est fixée.\n"
    "Le fromage est un objet mangeable dans le salon.\n"
    "Il est inaccessible.\n"
    "Le sirop est un objet buvable dans le salon.\n"
    "Il est inaccessible.\n"
    "Le gâteau est un objet mangeable dans la cuisine.\n";

// The same salon where the player can speak, for the refusals that only a speaking player reaches.
const std::string SALON_PARLANT = SALON + "Le joueur est parlant.\n";

// The look around the place replaced by a text without listings, to see the actions that end by it.
const std::string SALON_REGARD = SALON +
                                 "exécuter regarder: dire \"Regard sur [titre ici].\".\n"
                                 "terminer regarder: dire \"Fin du regard.\".\n";

// Has to match the two rules that SALON_REGARD adds: the text of "exécuter regarder", with the
// title of the current place filled in, then {N}, then the text of "terminer regarder". Changing
// the wording of either rule means changing both expected texts here. Seeing both halves in an
// answer shows that the look ran through to its end phase, not only its main one.
const std::string REGARD_SALON = "Regard sur Le salon.{N}Fin du regard.";
const std::string REGARD_CUISINE = "Regard sur La cuisine.{N}Fin du regard.";

// "utiliser" gives the same answer with one object or two. The inventory answer relies on nothing
// having been picked up earlier in the case; an object taken before it would call for a listing.
// In the help text the credit comes from Compilateur::infoCopyright, so the test follows that
// constant when it changes, while the list of useful commands is spelled out and must be edited
// along with the library. Wrapping the constant in std::string lets the literals on both sides be
// joined to it with +.
TEST(BibliothequeJeu, UtiliserEtAfficher) {
  jouerCas({
      {"utiliser",
       SALON,
       {{"utiliser le caillou", "Ça n’a rien donné."},
        {"utiliser le caillou sur la table", "Ça n’a rien donné."}}},
      {"afficher",
       SALON,
       {{"afficher tout", "Je peux afficher l’aide, votre inventaire ou les sorties."},
        {"afficher le caillou pour le troll",
         "Je peux afficher l’aide d’une commande.{n}Ex: {-aide parler-}"},
        // Nothing carried: the inventory sentence needs no listing.
        {"afficher inventaire", "Votre inventaire est vide."}}},
      // The help overview, then the credit line that the compiler adds after it.
      {"afficher aide",
       SALON,
       {{"afficher aide",
         "{_Quelques commandes utiles_}"
         "{n}- {-aide {/parler/}-} : afficher l’aide d’une commande"
         "{n}- {-aller {/nord/}-} : aller vers le nord"
         "{n}- {-regarder-} : regarder autour de vous"
         "{n}- {-examiner {/table/}-} : examiner un élément pour trouver des objets ou des informations"
         "{n}- {-prendre {/épée/}-} : prendre un objet"
         "{n}- {-inventaire-} : afficher le contenu de votre inventaire"
         "{n}- {-parler à {/magicienne/}-} : parler à un personnage"
         "{n}- {-interroger {/couturier/} concernant {/tissu/}-} : faire parler un personnage concernant un "
         "sujet spécifique"
         "{n}- {-ouvrir {/porte/} avec {/clé dorée/}-} : ouvrir la porte à l’aide de la clé dorée"
         "{n}{n}{+{/" +
             std::string(Compilateur::infoCopyright) + "/}+}"}}},
  });
}

// The clear mark must come before the look: the other way round, the freshly written description
// would be wiped at once. The bare verb and "effacer écran" must give the same result, while any
// other target gets a refusal with neither the mark nor the look. SALON_REGARD keeps the expected
// answer short, since the ordinary look would list everything in the salon.
TEST(BibliothequeJeu, EffacerPuisRegarder) {
  jouerCas({
      {"effacer",
       SALON_REGARD,
       {{"effacer", "⟨effacer écran⟩" + REGARD_SALON},
        {"effacer écran", "⟨effacer écran⟩" + REGARD_SALON},
        {"effacer le tableau", "Je peux uniquement effacer l’écran."}}},
  });
}

// The refusals cover four different situations: the place where the player stands, a place that
// exists but touches nothing, a word that names no place, and a direction with nothing behind it.
// The player must still be in the salon after all four. The second case mixes directions and place
// names: north leads to the kitchen, naming the kitchen again is refused because the first move
// took effect, naming the salon goes back, and north once more ends in the kitchen.
TEST(BibliothequeJeu, Aller) {
  jouerCas({
      {"refus",
       SALON,
       {{"aller vers le salon", "Vous y êtes déjà."},
        {"aller vers la cave", "La cave n’est pas adjacente à ma position actuelle."},
        {"aller vers la lune",
         "Je peux aller vers une direction ou un lieu adjacent. Ex: « nord » pour aller vers le nord."},
        {"aller à l’ouest", "Vous ne pouvez pas aller par là."}},
       {{"joueur", "1 dans salon"}}},
      // Moving, then the look around the new place; the place reached is where the player stands.
      {"déplacement",
       SALON_REGARD,
       {{"aller au nord", REGARD_CUISINE},
        {"aller vers la cuisine", "Vous y êtes déjà."},
        {"aller vers le salon", REGARD_SALON},
        {"aller au nord", REGARD_CUISINE}},
       {{"joueur", "1 dans cuisine"}}},
  });
}

// The chest starts closed and locked, and failed attempts must leave it so, "intact" included,
// whereas a successful opening or closing clears "intact". Trying it with the stone gets a
// different answer from trying it bare, so both forms are played. "ouvert" and "fermé" are checked
// as a pair because changing one has to change the other. The shutter is added for the closing
// case since nothing in SALON starts open; "Il est ouvert." refers to the object declared just
// before it, so the two sentences must stay together.
TEST(BibliothequeJeu, OuvrirFermer) {
  jouerCas({
      {"refus",
       SALON,
       {{"ouvrir le joueur", "Pardon ?"},
        {"ouvrir la table", "Elle ne s’ouvre pas."},
        {"ouvrir le caillou", "Il ne s’ouvre pas."},
        {"ouvrir la malle", "Elle est verrouillée."},
        {"fermer le joueur", "Pardon ?"},
        {"fermer la table", "Elle ne se ferme pas."},
        {"fermer la malle", "Elle est verrouillée."},
        {"ouvrir la malle avec le caillou", "Ça n’a pas fonctionné."},
        {"déverrouiller la malle avec le caillou", "Ça n’a pas fonctionné."}},
       {},
       {{"malle", "fermé", true}, {"malle", "verrouillé", true}, {"malle", "intact", true}}},
      {"ouvrir",
       SALON,
       {{"ouvrir la fenêtre", "Elle est ouverte."}},
       {},
       {{"fenêtre", "ouvert", true}, {"fenêtre", "fermé", false}, {"fenêtre", "intact", false}}},
      {"fermer",
       SALON + "Le volet est un objet ouvrable dans le salon.\nIl est ouvert.\n",
       {{"fermer le volet", "Il est fermé."}},
       {},
       {{"volet", "fermé", true}, {"volet", "ouvert", false}, {"volet", "intact", false}}},
  });
}

// Each way of speaking is tried without a subject and, where it takes one, with the apple as
// subject. The guard of the last case has two reactions: the plain verbs must pick "Bonjour.", and
// whatever brings in the apple, "demander" and "montrer" included, must pick "Une pomme ?". The
// troll has none, so it shows the fallback sentences, which differ between asking and showing. The
// apple lies on the floor throughout, so showing it does not require carrying it. Showing it to
// the player gets its own answer even when the player cannot speak.
TEST(BibliothequeJeu, Dialogues) {
  jouerCas({
      {"sans réaction",
       SALON,
       {{"parler au troll", "(Et ils eurent une conversation peu intéressante.)"},
        {"discuter avec le troll", "(Et ils eurent une conversation peu intéressante.)"},
        {"parler avec le troll concernant la pomme", "(Aucune réponse satisfaisante.)"},
        {"interroger le troll", "(Et ils eurent une conversation peu intéressante.)"},
        {"questionner le troll", "(Et ils eurent une conversation peu intéressante.)"},
        {"interroger le troll concernant la pomme", "(Aucune réponse satisfaisante.)"},
        {"demander la pomme", "Je sais demander mais il faut me dire quoi et à qui."},
        {"demander la pomme au troll", "(Aucune réponse satisfaisante.)"},
        {"montrer la pomme au troll", "(Aucune réaction satisfaisante.)"}}},
      // Neither a person nor speaking: the table and the player, who is a living being but no person.
      {"muets",
       SALON + "Le garde est un homme muet dans le salon.\n",
       {{"parler à la table", "La table ne parle pas."},
        {"parler au garde", "Le garde ne parle pas."},
        {"parler au joueur", "Le joueur ne parle pas."},
        {"parler avec la table concernant la pomme", "La table ne parle pas."},
        {"interroger la table", "La table ne parle pas."},
        {"interroger le garde concernant la pomme", "Le garde ne parle pas."},
        {"demander la pomme à la table", "La table ne parle pas."},
        {"montrer la pomme au joueur", "Je pense qu’il vous voit déjà."}}},
      {"joueur parlant",
       SALON_PARLANT,
       {{"parler au joueur", "Vous entamez un monologue."},
        {"parler avec le joueur concernant la pomme", "Vous connaissez déjà la réponse."},
        {"interroger le joueur", "Vous connaissez déjà la réponse."}}},
      // A speaking animal is answered like a person.
      {"animal parlant",
       SALON + "Le perroquet est un animal parlant dans le salon.\n",
       {{"parler au perroquet", "(Et ils eurent une conversation peu intéressante.)"}}},
      {"réactions",
       SALON + "Le garde est un homme dans le salon.\n"
               "Sa réaction est \"Bonjour.\".\n"
               "Sa réaction concernant la pomme est \"Une pomme ?\".\n",
       {{"parler au garde", "Bonjour."},
        {"interroger le garde", "Bonjour."},
        {"parler avec le garde concernant la pomme", "Une pomme ?"},
        {"interroger le garde concernant la pomme", "Une pomme ?"},
        {"demander la pomme au garde", "Une pomme ?"},
        {"montrer la pomme au garde", "Une pomme ?"}}},
  });
}

// What matters is who is aimed at: the player, another living being, a thing, or nobody for
// "crier". The table's answer also checks the agreement, "elle" being taken from the feminine
// noun. No place or state is listed, so only the sentences are checked here.
TEST(BibliothequeJeu, Humeurs) {
  jouerCas({
      {"humeurs",
       SALON,
       {{"insulter le joueur", "Vous vous insultez copieusement. (Ça va passer…)"},
        {"insulter le troll", "Vous insultez copieusement le troll."},
        {"énerver le joueur", "Vous vous énervez un bon coup."},
        {"énerver la table", "Rien à faire, elle reste impassible."},
        {"énerver le troll", "Vous essayez d’énerver le troll sans succès."},
        {"crier", "Vous criez un bon coup."},
        {"crier sur le joueur", "Vous vous criez dessus. (Ça va passer…)"},
        {"crier sur le troll", "Vous criez sur le troll. (Ça ne sert à rien.)"}}},
  });
}

// Seeing and reaching are separate: the cake is in the kitchen and is refused as unseen, while the
// cheese is in the salon but out of reach, so it is described and the access sentence follows
// after {N}. For a place not visited yet, an "aperçu" is shown if it has one, as with the attic;
// otherwise the player is told to go there. Directions follow the same split: up gives the attic's
// text, north only advises going, west has nothing. Once the kitchen has been visited the advice
// becomes to return, and examining the current place runs the look itself.
TEST(BibliothequeJeu, RegarderEtExaminerSansListe) {
  jouerCas({
      {"refus",
       SALON,
       {{"regarder la lune", "Je ne comprends pas ce que vous voulez regarder."},
        {"examiner la lune", "Je ne comprends pas ce que vous voulez examiner."},
        {"examiner le gâteau", "Vous ne le voyez pas actuellement."},
        {"regarder le gâteau", "Vous ne le voyez pas actuellement."},
        {"examiner le troll", "Pas sûr qu’il ait envie de jouer au docteur."}}},
      {"objets et lieux",
       SALON + "Le grenier est un lieu en haut du salon.\nSon aperçu est \"Des toiles.\".\n",
       {{"examiner le caillou", "Un caillou gris."},
        {"fouiller le caillou", "Un caillou gris."},
        {"examiner le fromage", "C’est un fromage.{N}Il n’est pas accessible."},
        {"examiner la cuisine", "Pour en savoir plus, il faut s’y rendre."},
        {"examiner le grenier", "Des toiles."},
        {"regarder le grenier", "Des toiles."},
        {"examiner le nord", "Le mieux est de se rendre vers le nord."},
        {"examiner l’ouest", "Il n’y a rien dans cette direction."},
        {"examiner le haut", "Des toiles."},
        {"examiner inventaire", "Votre inventaire est vide."}}},
      {"lieu visité",
       SALON_REGARD,
       {{"aller au nord", REGARD_CUISINE},
        {"aller au sud", REGARD_SALON},
        {"examiner la cuisine", "Il faudrait y retourner."},
        {"examiner le salon", REGARD_SALON}}},
  });
}

// Quantities are the delicate part. Asking for 3 of 2 pears is refused; taking 2 of 2 leaves no
// remainder in the salon; taking 2 of 3 splits the stack into 1 there and 2 carried. For the
// marbles, -1 is the unlimited count and must not be reduced: taking 3 then 5 gives one carried
// stack of 8, not two stacks, with -1 still in the salon. Taking 0 is answered but moves nothing.
// The "(f)" in the scenario is what makes the answers agree as "ajoutées".
TEST(BibliothequeJeu, Prendre) {
  jouerCas({
      {"refus",
       SALON,
       {{"prendre le joueur", "Pardon ?"},
        {"prendre le troll", "Ça ne me paraît pas très prudent."},
        {"prendre le chat", "Ça ne me paraît pas très prudent."},
        {"prendre le fromage", "Vous n’y avez pas accès."},
        {"prendre le tableau", "Vous préférez ne pas vous encombrer avec ça."},
        {"prendre la statue", "Elle est fixée."},
        {"prendre 0 pomme", "Vous n’en prenez donc aucun."}},
       {{"pomme", "1 dans salon"}}},
      {"effet",
       SALON,
       {{"prendre la pomme", "La pomme a été ajoutée à votre inventaire."},
        {"prendre la pomme", "Vous l’avez déjà."},
        {"ramasser le caillou", "Le caillou a été ajouté à votre inventaire."}},
       {{"pomme", "1 dans joueur"}, {"caillou", "1 dans joueur"}},
       {{"pomme", "possédé", true}, {"caillou", "possédé", true}}},
      // Two pommes, feminine: no more than there are; taking both moves the whole stack.
      {"quantité limitée",
       SALON + "Il y a 2 poires (f) dans le salon.\n",
       {{"prendre 3 poires", "Il n’y en a pas autant !"},
        {"prendre 2 poires", "2 poires ont été ajoutées à votre inventaire."}},
       {{"poires", "2 dans joueur"}}},
      {"une partie du tas",
       SALON + "Il y a 3 poires (f) dans le salon.\n",
       {{"prendre 2 poires", "2 poires ont été ajoutées à votre inventaire."}},
       {{"poires", "1 dans salon + 2 dans joueur"}}},
      // An unlimited supply is copied: the supply stays, and never runs short.
      {"quantité illimitée",
       SALON + "Il y a des billes (f) dans le salon.\n",
       {{"prendre 3 billes", "3 billes ont été ajoutées à votre inventaire."},
        {"prendre 5 billes", "5 billes ont été ajoutées à votre inventaire."}},
       {{"billes", "-1 dans salon + 8 dans joueur"}}},
  });
}

// The stone is taken in the middle of the first case so that the last two refusals come from the
// receiver and the quantity, not from lack of possession. The cat is refused because it is an
// animal and not a person. In the second case 3 pears are carried, 4 cannot be given, and giving 2
// leaves 1 with the player and 2 with the troll. The apple is first refused while it lies on the
// floor, since being within reach is not the same as being possessed.
TEST(BibliothequeJeu, Donner) {
  jouerCas({
      {"refus",
       SALON,
       {{"donner le caillou au troll", "Vous ne possédez pas le caillou."},
        {"prendre le caillou", "Le caillou a été ajouté à votre inventaire."},
        {"donner le caillou au chat", "Vous préférez donner ça à quelqu’un."},
        {"donner 0 caillou au troll", "Vous n’en donnez donc aucun."}},
       {{"caillou", "1 dans joueur"}}},
      {"effet",
       SALON + "Il y a 3 poires (f) dans le salon.\n",
       {{"prendre 3 poires", "3 poires ont été ajoutées à votre inventaire."},
        {"donner 4 poires au troll", "Il n’y en a pas autant !"},
        {"donner 2 poires au troll", "Il a reçu 2 poires."},
        {"donner la pomme au troll", "Vous ne possédez pas la pomme."},
        {"prendre la pomme", "La pomme a été ajoutée à votre inventaire."},
        {"donner la pomme au troll", "Il a reçu la pomme."}},
       {{"poires", "1 dans joueur + 2 dans troll"}, {"pomme", "1 dans troll"}}},
  });
}

// Throwing exists with and without a target, and both forms must refuse the same things, so the
// refusals are nearly doubled. The rabbit is declared transportable so that its refusal comes from
// being an animal, and it is protected as a target too. Where the object lands depends on the
// target: the table is a support, so the stone ends up on it, but the window is not, so the stone
// falls in the salon. After a throw the object must no longer be "possédé" and must be
// "disponible" again.
TEST(BibliothequeJeu, Jeter) {
  jouerCas({
      {"refus",
       SALON + "Il y a 2 poires (f) dans le salon.\n",
       {{"jeter le fromage", "Le fromage n’est pas accessible."},
        {"jeter la statue", "Elle est fixée."},
        {"jeter le joueur", "Vous préférez ne pas vous jeter. Drôle d’idée."},
        {"jeter le lapin", "Vous êtes contre la violence."},
        {"jeter 0 caillou", "Vous n’en jetez donc aucun."},
        {"jeter 3 poires", "Il n’y en a pas autant !"},
        {"jeter le fromage vers la table", "Le fromage n’est pas accessible."},
        {"jeter le joueur vers la table", "Vous préférez ne pas vous jeter. Drôle d’idée."},
        {"jeter le caillou vers le lapin", "Vous êtes contre la violence."},
        {"jeter 0 caillou vers la table", "Vous n’en jetez donc aucun."},
        {"jeter 3 poires vers la table", "Il n’y en a pas autant !"}},
       {{"caillou", "1 dans salon"}, {"poires", "2 dans salon"}}},
      {"par terre",
       SALON,
       {{"prendre la pomme", "La pomme a été ajoutée à votre inventaire."},
        {"jeter la pomme", "Vous l’avez jetée."}},
       {{"pomme", "1 dans salon"}},
       {{"pomme", "possédé", false}, {"pomme", "disponible", true}}},
      {"sur un support",
       SALON,
       {{"prendre le caillou", "Le caillou a été ajouté à votre inventaire."},
        {"lancer le caillou vers la table", "Vous l’avez jeté."}},
       {{"caillou", "1 sur table"}}},
      {"vers autre chose",
       SALON,
       {{"prendre le caillou", "Le caillou a été ajouté à votre inventaire."},
        {"jeter le caillou vers la fenêtre", "Vous l’avez jeté."}},
       {{"caillou", "1 dans salon"}}},
  });
}

// Without a destination "mettre" means wearing, with one it means putting away, and naming the
// player as destination comes back to wearing. The brooch is wearable but fixed, so it shows that
// the fixed refusal also applies to clothes. Taking the hat off only clears "porté": it stays in
// the inventory and is still possessed. The final place follows the receiver and not the word
// typed: "dans la table" ends as "sur table", and "dans le troll" as "sur troll", unlike a gift,
// which ends "dans troll".
TEST(BibliothequeJeu, MettreEtEnlever) {
  jouerCas({
      {"refus",
       SALON,
       {{"mettre le fromage", "Le fromage n’est pas accessible."},
        {"mettre le joueur", "Vous avez de drôles d’idées."},
        {"mettre la table", "Vous ne pouvez pas porter la table sur vous."},
        {"mettre la broche", "La broche est fixée."},
        {"mettre le fromage dans la table", "Le fromage n’est pas accessible."},
        {"mettre le caillou dans le fromage", "Le fromage n’est pas accessible."},
        {"mettre la statue dans la table", "La statue est fixée."},
        {"mettre la pomme dans le caillou", "Le caillou n’est ni un contenant ni un support ni le joueur."},
        {"mettre la pomme dans la malle", "La malle est fermée."},
        {"enlever le chapeau", "Vous ne portez pas le chapeau."},
        {"enlever le joueur", "Vous organisez votre enlèvement… et votre sauvetage."},
        {"enlever la statue", "Elle est fixée."}}},
      {"porter puis enlever",
       SALON,
       {{"mettre le chapeau", "Vous portez le chapeau."},
        {"enlever le chapeau", "Vous ne portez plus le chapeau."}},
       {{"chapeau", "1 dans joueur"}},
       {{"chapeau", "porté", false}, {"chapeau", "possédé", true}}},
      {"porter",
       SALON,
       {{"porter le chapeau", "Vous portez le chapeau."}},
       {{"chapeau", "1 dans joueur"}},
       {{"chapeau", "porté", true}}},
      {"ranger",
       SALON + "Le panier est un contenant ouvert dans le salon.\n",
       {{"mettre la pomme dans la table", "C’est fait."},
        {"mettre le caillou dans le panier", "C’est fait."},
        {"mettre le livre dans le troll", "C’est fait."},
        {"mettre le chapeau dans le joueur", "Vous portez le chapeau."}},
       {{"pomme", "1 sur table"},
        {"caillou", "1 dans panier"},
        {"livre", "1 sur troll"},
        {"chapeau", "1 dans joueur"}},
       {{"chapeau", "porté", true}}},
  });
}

// Each verb is refused for something out of reach and for the player, with living beings refused
// by several of them. A refusal must leave no trace: the statue is not marked moved and the troll
// stays "intact". The successful verbs then fall into two groups: moving, pushing and pulling set
// "déplacé", while touching and shaking clear "intact". They are kept in separate cases so that
// each state can only come from the one command played. Breaking and burning always decline, so
// the book must still be there afterwards.
TEST(BibliothequeJeu, Manipulations) {
  jouerCas({
      {"refus",
       SALON,
       {{"déplacer le fromage", "Vous n’y avez pas accès."},
        {"déplacer le joueur", "La commande {-aller-} devrait vous convenir."},
        {"déplacer la statue", "Elle est fixée."},
        {"pousser le fromage", "Vous n’y avez pas accès."},
        {"pousser le joueur", "Vous êtes dans le chemin ?"},
        {"tirer le fromage", "Vous n’y avez pas accès."},
        {"tirer le joueur", "Pardon ?"},
        {"toucher le fromage", "Vous n’y avez pas accès."},
        {"toucher le joueur", "Non vous ne rêvez pas."},
        {"toucher le troll", "Vous lui avez demandé son avis ?"},
        {"secouer le fromage", "Vous n’y avez pas accès."},
        {"secouer le joueur", "Rien de tel pour se réveiller."},
        {"secouer le troll", "Vous êtes contre la violence."},
        {"casser le fromage", "Vous n’y avez pas accès."},
        {"casser le joueur", "Ça ne va pas ?"},
        {"casser le troll", "Vous avez de drôles d’idées."},
        {"brûler le fromage", "Vous n’y avez pas accès."},
        {"brûler le joueur", "Ça ne va pas ?"},
        {"brûler le troll", "Vous avez de drôles d’idées."}},
       {},
       {{"statue", "déplacé", false}, {"troll", "intact", true}}},
      {"déplacer", SALON, {{"bouger le caillou", "Ça n’a rien donné."}}, {}, {{"caillou", "déplacé", true}}},
      {"pousser",
       SALON,
       {{"pousser la pomme", "Vous l’avez poussée mais ça n’a servi à rien."}},
       {},
       {{"pomme", "déplacé", true}}},
      {"tirer", SALON, {{"tirer le livre", "Ça n’a rien donné."}}, {}, {{"livre", "déplacé", true}}},
      {"toucher", SALON, {{"pincer la pomme", "Vous l’avez touchée."}}, {}, {{"pomme", "intact", false}}},
      {"secouer", SALON, {{"secouer le livre", "Vous l’avez secoué."}}, {}, {{"livre", "intact", false}}},
      {"casser et brûler",
       SALON,
       {{"casser le livre", "Ça peut encore servir."},
        {"détruire le livre", "Ça peut encore servir."},
        {"brûler le livre", "Ça peut encore servir."},
        {"bruler le livre", "Ça peut encore servir."}},
       {{"livre", "1 dans salon"}}},
  });
}

// A refused quantity must consume nothing, so the single apple and beer are still in the salon
// after asking for 0 and for 2. "retiré" stands in place of a location once nothing is left. A
// stack shrinks first: eating 2 of 3 plums leaves 1 in the salon, and drinking 1 of 2 twice brings
// the count from 2 to 1 and then removes it. The pig is an animal declared edible, so it is
// accepted where the troll is not. Answers with a number name the quantity instead of "Maintenant
// vous ne l’avez plus."
TEST(BibliothequeJeu, MangerEtBoire) {
  jouerCas({
      {"refus",
       SALON,
       {{"manger le salon", "Ça ne se mange pas voyons !"},
        {"manger le fromage", "Vous n’y avez pas accès."},
        {"manger le troll", "Vous avez de drôles d’idées."},
        {"manger le caillou", "Ça ne se mange pas voyons !"},
        {"manger 0 pomme", "Vous n’en mangez donc aucune."},
        {"manger 2 pommes", "Il n’y en a pas autant !"},
        {"boire le salon", "Ça ne se mange pas voyons !"},
        {"boire le sirop", "Vous n’y avez pas accès."},
        {"boire le troll", "Vous avez de drôles d’idées."},
        {"boire le caillou", "Ça ne se boit pas voyons !"},
        {"boire 0 bière", "Vous n’en buvez donc aucune."},
        {"boire 2 bières", "Il n’y en a pas autant !"}},
       {{"pomme", "1 dans salon"}, {"bière", "1 dans salon"}}},
      // A unique feminine pomme: eaten, it leaves the game.
      {"manger la pomme",
       SALON,
       {{"manger la pomme", "Vous l’avez mangée. Maintenant vous ne l’avez plus."},
        {"manger la pomme", "Je n’ai pas trouvé « la pomme »."}},
       {{"pomme", "retiré"}}},
      {"manger un animal mangeable",
       SALON,
       {{"engloutir le cochon", "Vous l’avez mangé. Maintenant vous ne l’avez plus."}},
       {{"cochon", "retiré"}}},
      {"boire",
       SALON,
       {{"boire la bière", "Vous l’avez bue. Maintenant vous ne l’avez plus."}},
       {{"bière", "retiré"}}},
      {"une partie du tas",
       SALON + "Il y a 3 prunes (f) dans le salon.\nElles sont mangeables et buvables.\n",
       {{"manger 2 prunes", "Vous avez mangé 2 prunes."}},
       {{"prunes", "1 dans salon"}}},
      {"tout le tas",
       SALON + "Il y a 2 prunes (f) dans le salon.\nElles sont mangeables et buvables.\n",
       {{"boire 1 prune", "Vous avez bu une prune."}, {"boire 1 prune", "Vous avez bu une prune."}},
       {{"prunes", "retiré"}}},
  });
}

// The same verbs answer differently for the player, a thing and a person. Killing and knocking out
// tell the player that the table is not alive, whereas striking it gets the answer about violence,
// so the thing case cannot be shared by all of them. None of these commands has an effect: the
// troll must still stand in the salon after being struck, killed and knocked out in turn.
TEST(BibliothequeJeu, Contacts) {
  jouerCas({
      {"contacts",
       SALON,
       {{"frapper le joueur", "Ça ne va pas ?"},
        {"frapper la table", "Vous êtes contre la violence."},
        {"tuer la table", "Elle ne vit pas."},
        {"tuer le joueur", "Ça ne va pas ?"},
        {"tuer le troll", "Vous êtes contre la violence."},
        {"embrasser le joueur", "Pardon ?"},
        {"embrasser la table", "Vous avez de drôles d’idées."},
        {"embrasser le troll", "Vous lui avez demandé son avis ?"},
        {"enlacer le joueur", "Vous vous faites un gros câlin."},
        {"enlacer la table", "Vous avez de drôles d’idées."},
        {"enlacer le troll", "Vous lui avez demandé son avis ?"},
        {"assommer le joueur", "Il doit y avoir un autre moyen de résoudre votre problème."},
        {"assommer la table", "Elle ne vit pas."},
        {"assommer le troll", "Vous êtes contre la violence."}},
       {{"troll", "1 dans salon"}}},
  });
}

// Many of these verbs work alone or with a target, and the target changes the answer. Sleeping
// distinguishes three: nowhere in particular, something that is not a support, and the table,
// which is one and gives the comfortable version. In the reading case only the book has a text, so
// only it may become "lu"; trying to read the stone must not mark it. The empty list before the
// states is the slot for places, and has to stay for the states to land in the right position.
TEST(BibliothequeJeu, PasseTemps) {
  jouerCas({
      {"passe-temps",
       SALON,
       {{"écouter", "Vous prenez le temps d’écouter les sons qui vous entourent."},
        {"écouter le joueur", "Vous prenez le temps de vous écouter. Hein ?"},
        {"écouter le troll", "Vous prenez le temps d’écouter le troll."},
        {"dormir", "Vous prenez un repos bien mérité, quoi qu’un peu inconfortable."},
        {"dormir sur le joueur", "Pardon ?"},
        {"dormir sur le caillou", "Vous ne savez pas vous coucher dessus."},
        {"dormir sur la table", "Vous prenez un repos bien mérité."},
        {"prier", "Vous priez."},
        {"prier le joueur", "Vous vous appréciez beaucoup. C’est bien."},
        {"prier le troll", "Vous priez le troll."},
        {"chanter", "Vous entonnez une chanson joyeuse."},
        {"danser", "Vous réalisez une petite danse."},
        {"sauter", "Vous sautez sur place."},
        {"sauter sur la table", "Vous avez peur de vous blesser."},
        {"attendre", "Vous attendez."},
        {"péter", "Vous faites un bruit malpoli."},
        {"roter", "Vous faites un bruit malpoli."}}},
      {"lire",
       SALON,
       {{"lire le joueur", "Vous lisez en vous. Hein ?"},
        {"lire le caillou", "Vous ne voyez rien à lire."},
        {"lire le livre", "Il était une fois."}},
       {},
       {{"livre", "lu", true}, {"caillou", "lu", false}}},
  });
}

// A joke is drawn at random: each answer announces it, then tells one question, waits for a key and
// gives the punch line in italics.
TEST(BibliothequeJeu, Raconter) {
  // Plays outside the tables because the joke drawn is not known beforehand: only the shape that
  // all of them share can be checked, not a fixed sentence.
  essai::PartieBibliotheque partie(SALON);
  // Comparing with an empty vector, instead of testing for emptiness, makes a failure print the
  // messages themselves. The test goes on after a failure here.
  EXPECT_EQ(partie.erreurs, std::vector<std::string>{});
  // The three forms share one game: the bare verb, a named kind of story, and a listener added.
  // All must give an answer of the same shape.
  for (const std::string commande : {"raconter", "raconter une histoire", "raconter une blague au troll"}) {
    // Adds the command to any failure message below, without which a failure would not say which
    // of the three forms caused it.
    SCOPED_TRACE(commande);
    const std::string reponse = partie.jouer(commande);
    const std::string debut = "{/Voici une blague :/}{N}{n}";
    // Stops the test on failure, because the question is cut out further down from the end of this
    // opening; with a shorter answer, substr would start past the end and throw.
    ASSERT_TRUE(reponse.starts_with(debut)) << reponse;
    // The marker includes the opening of the italics, so finding it also proves that the punch
    // line comes straight after the pause with nothing in between.
    const std::size_t pause = reponse.find("⟨attendre touche⟩{/");
    // Also stops the test: with npos, the length computed below would be meaningless. When found,
    // the pause cannot lie before the end of the opening, which does not contain it, so the
    // subtraction cannot wrap around.
    ASSERT_NE(pause, std::string::npos) << reponse;
    // Closes the italics opened after the pause and ends the answer with {N}, so nothing may
    // follow the punch line.
    EXPECT_TRUE(reponse.ends_with("/}{N}")) << reponse;
    // Looks for the question mark only between the opening and the pause, so one in the punch line
    // does not count. For an opening of 28 bytes and a pause at 70, the 42 bytes from position 28
    // are searched. Looking for a single byte works in this accented text because an ASCII byte is
    // never part of a longer UTF-8 character.
    EXPECT_NE(reponse.substr(debut.size(), pause - debut.size()).find('?'), std::string::npos) << reponse;
  }
}

// A scenario that switches the library off has none of its actions.
TEST(BibliothequeJeu, BibliothequeDesactivee) {
  // The sentence that switches the library off goes before the same salon as elsewhere, so the
  // absence of the library is the only difference.
  essai::PartieBibliotheque partie("Désactiver les commandes de base.\n" + SALON);
  // The salon must still compile by itself: its objects and their states may not depend on the
  // library's actions.
  EXPECT_EQ(partie.erreurs, std::vector<std::string>{});
  // SALON declares no action of its own, so whatever appeared in this list would have come from
  // the library.
  EXPECT_TRUE(partie.jeu->actions.empty());
  // Fixes the starting place, so that the same check after the command shows that nothing moved
  // and not merely that the apple exists.
  EXPECT_EQ(partie.ou("pomme"), "1 dans salon");
  // The answer is deliberately left unchecked; what counts is that the command, which moves the
  // apple when the library is on, has no effect here.
  partie.jouer("prendre la pomme");
  EXPECT_EQ(partie.ou("pomme"), "1 dans salon");
}

// Each verb that the library interprets as one of its actions.
TEST(BibliothequeJeu, Synonymes) {
  // Everything runs in one game, so the order matters: the stone is picked up before it is thrown
  // on the table, the hat put on before it is taken off, and the apple set down before it is
  // eaten. The final places and states confirm that a synonym does the work of the action and does
  // not just borrow its sentence. "porter" with a destination stores the book instead of wearing
  // it. The cape, shield and lantern are added to give each dressing verb its own object.
  jouerCas({
      {"synonymes",
       SALON + "Le panier est un contenant ouvert dans le salon.\n"
               "La cape est un objet portable dans le salon.\n"
               "Le bouclier est un objet portable dans le salon.\n"
               "La lanterne est un objet portable dans le salon.\n",
       {{"discuter avec le troll", "(Et ils eurent une conversation peu intéressante.)"},
        {"questionner le troll", "(Et ils eurent une conversation peu intéressante.)"},
        {"observer le caillou", "Un caillou gris."},
        {"fouiller le caillou", "Un caillou gris."},
        {"ramasser le caillou", "Le caillou a été ajouté à votre inventaire."},
        {"lancer le caillou vers la table", "Vous l’avez jeté."},
        {"chausser le chapeau", "Vous portez le chapeau."},
        {"retirer le chapeau", "Vous ne portez plus le chapeau."},
        {"enfiler la cape", "Vous portez la cape."},
        {"équiper le bouclier", "Vous portez le bouclier."},
        {"tenir la lanterne", "Vous portez la lanterne."},
        {"poser la pomme sur la table", "C’est fait."},
        {"porter le livre dans le panier", "C’est fait."},
        {"bouger le tableau", "Ça n’a rien donné."},
        {"appuyer sur la fenêtre", "Vous l’avez poussée mais ça n’a servi à rien."},
        {"enfoncer le tableau", "Vous l’avez poussé mais ça n’a servi à rien."},
        {"pincer le tableau", "Vous l’avez touché."},
        {"déchirer le tableau", "Ça peut encore servir."},
        {"détruire le tableau", "Ça peut encore servir."},
        {"bruler le tableau", "Ça peut encore servir."},
        {"engloutir la pomme", "Vous l’avez mangée. Maintenant vous ne l’avez plus."},
        {"roter", "Vous faites un bruit malpoli."}},
       {{"caillou", "1 sur table"},
        {"livre", "1 dans panier"},
        {"pomme", "retiré"},
        {"chapeau", "1 dans joueur"}},
       {{"chapeau", "porté", false},
        {"lanterne", "porté", true},
        {"tableau", "déplacé", true},
        {"fenêtre", "déplacé", true}}},
  });
}

// Putting an object where it already is leaves it as it was: it is not merged into itself.
TEST(BibliothequeJeu, RemettreUnObjetLaOuIlEst) {
  // The second throw finds the stone already in the salon, and the second "mettre" finds the hat
  // already worn in the inventory. Adding a stack to itself could double the count or remove the
  // object, so the cases end by checking for exactly 1 with the player. Picking the stone up again
  // after the second throw also shows that it can still be found and taken.
  jouerCas({
      {"jeter deux fois",
       SALON,
       {{"prendre le caillou", "Le caillou a été ajouté à votre inventaire."},
        {"jeter le caillou", "Vous l’avez jeté."},
        {"jeter le caillou", "Vous l’avez jeté."},
        {"prendre le caillou", "Le caillou a été ajouté à votre inventaire."}},
       {{"caillou", "1 dans joueur"}}},
      {"mettre deux fois",
       SALON,
       {{"mettre le chapeau", "Vous portez le chapeau."}, {"mettre le chapeau", "Vous portez le chapeau."}},
       {{"chapeau", "1 dans joueur"}}},
  });
}

}  // namespace
}  // namespace grivon
