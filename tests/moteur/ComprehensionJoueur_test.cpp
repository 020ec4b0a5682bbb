/*
 * Runs short games written in the scenario language and compares each typed line with the exact
 * answer text, markup such as {N} and {U} included. A case holds a title, a scenario, an ordered
 * list of typed lines with their answers and, in some cases, the place and count expected for
 * certain things at the end. The lines of a case share one game: an object taken, a question asked
 * or a thing named earlier decides later answers, so their order matters. Scenarios used by
 * several tests are constants, and rewording one can change the answers of each test that plays
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BibliothequeEssai.hpp"

// What players type, played with the base command library in small games: names by any of their
// words, forgiven typography, verb forms, questions when a name fits several things, pronouns, "tout"
// and lists, and the refusals that say which word is unknown.
namespace grivon {
namespace {

using essai::CasPartie;
using essai::jouerCas;

// A room of things whose names have adjectives before and after the noun, "de" complements,
// apostrophes, accents and a ligature; a garden next to it with a second key.
const std::string ATELIER =
    "L’atelier est un lieu.\n"
    "Le jardin d’hiver est un lieu au nord de l’atelier.\n"
    "La clé rouillée est un objet dans l’atelier.\n"
    "Sa description est \"Une clé rongée de rouille.\".\n"
    "La table basse est un support dans l’atelier.\n"
    "Sa description est \"Une table basse en chêne.\".\n"
    "La boîte d’allumettes est un objet dans l’atelier.\n"
    "Sa description est \"Une boîte presque vide.\".\n"
    "Le carnet d’inventaire est un objet dans l’atelier.\n"
    "Le gros rocher est un objet dans l’atelier.\n"
    "Sa description est \"Un rocher massif.\".\n"
    "L’échelle est un objet dans l’atelier.\n"
    "Sa description est \"Une échelle de bois.\".\n"
    "L’œuf est un objet dans l’atelier.\n"
    "Sa description est \"Un œuf de caille.\".\n"
    "Zébulon est un homme dans l’atelier.\n"
    "Sa description est \"Un vieux sorcier.\".\n"
    "Les écus sont des objets dans l’atelier.\n"
    "Leur description est \"Des pièces anciennes.\".\n"
    "interpréter pièces comme écus.\n"
    "La clé de cuivre est un objet dans le jardin d’hiver.\n"
    "Sa description est \"Une clé de cuivre poli.\".\n";

// The examples that follow a line without a known verb.
const std::string EXEMPLES =
    "\nVoici des exemples de commandes que je comprends :\n"
    "{t}- {-aller vers le nord-} ou l’abréviation {-n-}\n"
    "{t}- {-examiner le radiateur-} ou {-ex radiateur-}\n"
    "{t}- {-prendre la cerise-} ou {-p cerise-}\n"
    "{t}- {-parler avec le capitaine concernant le trésor perdu-}\n"
    "{t}- {-interroger magicienne concernant bague-}\n"
    "{t}- {-donner l’épée au forgeron-} ou {-do épée à forgeron-}\n"
    "{t}- {-effacer l’écran-} ou {-ef-}\n"
    "{t}- {-aide montrer-} ou {-? montrer-}\n";

// Ending of the refusals where the verb "prendre" is understood but its complement finds nothing
// or has a part too many. The answer naming an unknown word comes without it, so the two kinds of
// refusal stay distinguishable in the expected texts.
const std::string AIDE_PRENDRE =
    "{N}{u}{/Vous pouvez entrer « {-aide prendre-} » pour afficher l’aide de la commande./}";

// "examiner clé" gets a direct answer because the copper key lies in the garden, out of the
// player's room; moved into the workshop, it would make the word fit two things. The second
// scenario has the copper key alone, so there the same word leads to the other description.
TEST(ComprehensionJoueur, UnNomSeTrouveParChacunDeSesMots) {
  // "table" and "rouillée" both belong to names in the workshop, but to different things, so the
  // answer is "pas trouvé" and not an unknown word. "l’écu" and "la pièce" show that a plural name
  // and its synonym are also reached in the singular. The box has to be taken before "examiner
  // inventaire", whose expected list contains it.
  jouerCas({{"mots du nom",
             ATELIER,
             {{"examiner la clé rouillée", "Une clé rongée de rouille."},
              {"examiner clé", "Une clé rongée de rouille."},
              {"examiner rouillée", "Une clé rongée de rouille."},
              {"examiner la rouillée", "Une clé rongée de rouille."},
              {"examiner table", "Une table basse en chêne.{N}Il n’y a rien dessus."},
              {"examiner boîte", "Une boîte presque vide."},
              {"examiner la boîte d’allumettes", "Une boîte presque vide."},
              {"examiner rocher", "Un rocher massif."},
              {"examiner le gros rocher", "Un rocher massif."},
              {"examiner pièces", "Des pièces anciennes."},
              {"examiner l’écu", "Des pièces anciennes."},
              {"examiner la pièce", "Des pièces anciennes."},
              // Words of another thing, or a word the thing does not have, find nothing.
              // A word of some thing's name that is also the name of the inventory names the inventory.
              {"prendre la boîte", "La boîte d’allumettes a été ajoutée à votre inventaire."},
              {"examiner inventaire", "Votre inventaire contient : \n {r}- la boîte d’allumettes"},
              {"prendre la table rouillée", "Je n’ai pas trouvé « la table rouillée »." + AIDE_PRENDRE},
              {"prendre la clé basse", "Je n’ai pas trouvé « la clé basse »." + AIDE_PRENDRE}}},
            {"complément en « de »",
             "La cave est un lieu.\n"
             "La clé de cuivre est un objet dans la cave.\n"
             "Sa description est \"Une clé de cuivre poli.\".\n",
             {{"examiner cuivre", "Une clé de cuivre poli."},
              {"examiner la clé de cuivre", "Une clé de cuivre poli."},
              {"examiner clé", "Une clé de cuivre poli."}}}});
}

// The scenario spells its names with curly apostrophes, accents and the ligature "œ", while the
// typed lines use the straight apostrophe, plain or capital letters and "oe". The answers are the
// ordinary descriptions, so the typed spelling leaves no trace in them.
TEST(ComprehensionJoueur, ApostrophesAccentsCapitalesEtLigaturesSontPardonnes) {
  // The move to the garden comes last because it leaves the workshop, where the things examined by
  // the other lines are.
  jouerCas({{"typographie",
             ATELIER,
             {{"examiner la boîte d'allumettes", "Une boîte presque vide."},
              {"examiner l'échelle", "Une échelle de bois."},
              {"examiner echelle", "Une échelle de bois."},
              {"examiner la CLE ROUILLEE", "Une clé rongée de rouille."},
              {"Examiner L’Échelle", "Une échelle de bois."},
              {"examiner oeuf", "Un œuf de caille."},
              {"examiner l'oeuf", "Un œuf de caille."},
              // Zébulon is found, and is a person.
              {"examiner Zebulon", "Pas sûr qu’il ait envie de jouer au docteur."},
              {"aller vers le jardin d'hiver",
               "{_{*Le jardin d’hiver*}_}{n}Vous êtes dans le jardin d’hiver.{U}Vous voyez une clé de cuivre."
               "{N}{N}Sorties :{n}{i}- sud − L’atelier"}}}});
}

// Imperatives, first-person forms and polite openings such as "je voudrais" must give the same
// answer as the plain infinitive. A refusal proves it as well: "Elle ne s’ouvre pas." can come
// back once "ouvre" has been read as a verb and the box found.
TEST(ComprehensionJoueur, LesFormesDuVerbeSontLuesCommeLInfinitif) {
  // The egg is taken and put down in turn, so each line prepares the next: "prends" needs it on
  // the floor and "pose" needs it in hand. Dropping or moving one of these lines changes the
  // answer of the following one. "mets l’œuf" comes while the egg is held and is answered as an
  // attempt to wear it.
  jouerCas({{"formes du verbe",
             ATELIER,
             {{"examine la clé", "Une clé rongée de rouille."},
              {"examinez la clé", "Une clé rongée de rouille."},
              {"j’examine la clé", "Une clé rongée de rouille."},
              {"je veux examiner la clé", "Une clé rongée de rouille."},
              {"Je voudrais examiner la clé", "Une clé rongée de rouille."},
              {"on examine la clé", "Une clé rongée de rouille."},
              {"prends l’œuf", "L’œuf a été ajouté à votre inventaire."},
              {"pose l’œuf", "Vous l’avez posé."},
              {"je prends l’œuf", "L’œuf a été ajouté à votre inventaire."},
              {"je voudrais poser l’œuf", "Vous l’avez posé."},
              {"prenez l’œuf", "L’œuf a été ajouté à votre inventaire."},
              {"mets l’œuf", "Vous ne pouvez pas porter l’œuf sur vous."},
              {"ouvre la boîte", "Elle ne s’ouvre pas."},
              {"va au nord",
               "{_{*Le jardin d’hiver*}_}{n}Vous êtes dans le jardin d’hiver.{U}Vous voyez une clé de cuivre."
               "{N}{N}Sorties :{n}{i}- sud − L’atelier"}}}});
}

// Two keys in the same room: the question names them, and the next line chooses, or is a new command.
const std::string DEUX_CLES =
    "L’atelier est un lieu.\n"
    "La clé rouillée est un objet dans l’atelier.\n"
    "La clé de cuivre est un objet dans l’atelier.\n"
    "La pomme est un objet dans l’atelier.\n";

// The question keeps the interrupted command waiting: a bare word, a noun with its article or a
// rank then completes "prendre" without the verb being typed again. A full command typed instead
// is carried out by itself, and the final check shows that the rusty key stayed where it was.
TEST(ComprehensionJoueur, PlusieursChosesConviennentLeJeuDemandeLaquelle) {
  // The keys are listed in the order in which the scenario declares them, and a reply by rank
  // relies on it: "la première" means the rusty key here. Swapping the two declarations would
  // change both this text and that reply.
  const std::string question = "Laquelle voulez-vous dire\u202F: la clé rouillée ou la clé de cuivre ?";
  // Each case begins again with both keys on the floor, which is why the same question can open
  // several of them. In the last one the copper key is already held, so "poser la clé" has one
  // sensible candidate although the word fits both keys.
  jouerCas(
      {{"réponse par un mot",
        DEUX_CLES,
        {{"prendre la clé", question}, {"rouillée", "La clé rouillée a été ajoutée à votre inventaire."}},
        {{"clé rouillée", "1 dans joueur"}, {"clé de cuivre", "1 dans atelier"}}},
       {"réponse avec l’article",
        DEUX_CLES,
        {{"prendre clé", question}, {"la rouillée", "La clé rouillée a été ajoutée à votre inventaire."}}},
       {"réponse par le complément",
        DEUX_CLES,
        {{"prendre clé", question}, {"cuivre", "La clé de cuivre a été ajoutée à votre inventaire."}}},
       {"réponse par le rang",
        DEUX_CLES,
        {{"prendre clé", question}, {"la première", "La clé rouillée a été ajoutée à votre inventaire."}}},
       {"une autre commande",
        DEUX_CLES,
        {
            {"prendre clé", question},
            {"prendre la pomme", "La pomme a été ajoutée à votre inventaire."},
        },
        {{"pomme", "1 dans joueur"}, {"clé rouillée", "1 dans atelier"}}},
       // Held things first for "poser": the question is not asked.
       {"préférence",
        DEUX_CLES,
        {{"prendre la clé de cuivre", "La clé de cuivre a été ajoutée à votre inventaire."},
         {"poser la clé", "Vous l’avez posée."}}}});
}

// A kitchen with fruit, a fixed oven and a cook: what "tout" covers, and lists.
const std::string CUISINE =
    "La cuisine est un lieu.\n"
    "La pomme est un objet dans la cuisine.\n"
    "La poire est un objet dans la cuisine.\n"
    "La clé est un objet dans la cuisine.\n"
    "Le four est un objet fixé dans la cuisine.\n"
    "Le carrelage est un décor dans la cuisine.\n"
    "Le cuisinier est un homme dans la cuisine.\n";

// "tout" with "prendre" covers the apple, the pear and the key, and leaves out the fixed oven, the
// scenery and the cook. Each thing gets its own answer, introduced by its name and separated from
// the next by {N}, in the scenario's order.
TEST(ComprehensionJoueur, ToutEtLesListesAgissentSurChaqueChose) {
  // These three answers are joined in different combinations below. The name in front is present
  // even when one thing remains, as after "prendre tout sauf la poire et la clé", so a selection
  // reduced to one thing keeps the form of a list.
  const std::string pomme = "la pomme\u202F: La pomme a été ajoutée à votre inventaire.";
  const std::string poire = "la poire\u202F: La poire a été ajoutée à votre inventaire.";
  const std::string cle = "la clé\u202F: La clé a été ajoutée à votre inventaire.";
  // In "sauf", the first line takes the pear and the key and the second takes the apple that was
  // left. In "listes", the key was not picked up, so its part of "poser" is refused while the
  // apple and the pear are still put down: one failure does not cancel the others. When nothing
  // can be taken, a single sentence replaces the list.
  jouerCas({{"prendre tout",
             CUISINE,
             {{"prendre tout", pomme + "{N}" + poire + "{N}" + cle}},
             {{"pomme", "1 dans joueur"}, {"four", "1 dans cuisine"}, {"cuisinier", "1 dans cuisine"}}},
            {"tous les objets, puis poser tout",
             CUISINE,
             {{"prendre tous les objets", pomme + "{N}" + poire + "{N}" + cle},
              {"poser tout",
               "la pomme\u202F: Vous l’avez posée.{N}la poire\u202F: Vous l’avez posée.{N}la clé\u202F: Vous "
               "l’avez posée."}},
             {{"pomme", "1 dans cuisine"}, {"clé", "1 dans cuisine"}}},
            {"sauf",
             CUISINE,
             {{"prendre tout sauf la pomme", poire + "{N}" + cle},
              {"prendre tout sauf la poire et la clé", pomme}},
             {{"pomme", "1 dans joueur"}}},
            {"listes",
             CUISINE,
             {{"prendre la pomme et la poire", pomme + "{N}" + poire},
              {"poser la pomme, la poire et la clé",
               "la pomme\u202F: Vous l’avez posée.{N}la poire\u202F: Vous l’avez posée.{N}la clé\u202F: Vous "
               "n’avez "
               "pas la clé sur vous."}},
             {{"pomme", "1 dans cuisine"}, {"clé", "1 dans cuisine"}}},
            {"rien à prendre",
             "La cave est un lieu.\nLe tonneau est un objet fixé dans la cave.\n",
             {{"prendre tout", "Il n’y a rien à prendre ici."}}}});
}

// The pronoun's gender and number choose the thing, not just the most recent mention. After the
// apple and then the oven are examined, "prends-la" still means the apple and "le prendre" means
// the oven. "les poser" has no plural thing to refer to, so it gets the same answer as a pronoun
// used before anything was named.
TEST(ComprehensionJoueur, LesPronomsDesignentLaDerniereChoseNommee) {
  // Examining the cook gives "lui" its person, and "la" still holds the apple, so "donne-la-lui"
  // resolves two pronouns at once. In the second game the key is carried north and stays within
  // reach, while the oven stays behind: it is remembered well enough to be named in the refusal,
  // but cannot be acted on.
  jouerCas({{"pronoms",
             CUISINE,
             {{"la prendre", "Je ne sais pas de quoi vous parlez."},
              {"examiner la pomme", "C’est une pomme."},
              {"la prendre", "La pomme a été ajoutée à votre inventaire."},
              {"examiner le four", "C’est un four."},
              {"prends-la", "Vous l’avez déjà."},
              {"le prendre", "Il est fixé."},
              {"les poser", "Je ne sais pas de quoi vous parlez."},
              {"examiner le cuisinier", "Pas sûr qu’il ait envie de jouer au docteur."},
              {"donne-la-lui", "Il a reçu la pomme."}},
             {{"pomme", "1 dans cuisinier"}}},
            // The thing named is left behind, or carried: the pronoun reaches it only in sight.
            {"pronom hors de vue",
             CUISINE + "Le cellier est un lieu au nord de la cuisine.\n",
             {{"prendre la clé", "La clé a été ajoutée à votre inventaire."},
              {"examiner le four", "C’est un four."},
              {"aller au nord",
               "{_{*Le cellier*}_}{n}Vous êtes dans le cellier.{N}{N}Sorties :{n}{i}- sud − La cuisine"},
              {"le prendre", "Vous ne voyez plus le four ici."},
              {"la poser", "Vous l’avez posée."}},
             {{"four", "1 dans cuisine"}, {"clé", "1 dans cellier"}}}});
}

// An unknown word is reported before any question of form or of what is present, even beside a
// known one: "la pomme trucmuche" names "trucmuche" and says nothing of the apple.
TEST(ComprehensionJoueur, UnMotInconnuEstNomme) {
  jouerCas({{"mot inconnu",
             CUISINE,
             {{"prendre la trucmuche", "Je ne connais pas le mot « trucmuche »."},
              {"prendre la pomme trucmuche", "Je ne connais pas le mot « trucmuche »."},
              // Both words are known: the answer is about the command's form.
              {"prendre la pomme de la clé",
               "Je sais {/prendre quelque chose/} mais il y a un complément de trop." + AIDE_PRENDRE}}}});
}

// What the player types is shown as typed: no brace markup, no bracket tag, no "@@" is read in it.
TEST(ComprehensionJoueur, CeQueTapeLeJoueurNEstJamaisDuBalisage) {
  // The characters that could open markup come back as numeric character references, for example
  // "&#91;" for "[" and "&#64;" for "@", so the display shows them as text. They also stay part of
  // the word, which is why "{+pomme+}" does not find the apple. The first answer stops at the
  // blank and quotes "[intitulé" alone.
  jouerCas({{"balisage",
             CUISINE,
             {{"prendre la [intitulé ici]", "Je ne connais pas le mot « &#91;intitulé »."},
              {"prendre {+pomme+}", "Je ne connais pas le mot « &#123;+pomme+&#125; »."},
              {"prendre @@pomme@@", "Je ne connais pas le mot « &#64;&#64;pomme&#64;&#64; »."}}}});
}

// Lines no player types by hand: a clear answer, and nothing changed in the game.
TEST(ComprehensionJoueur, LesLignesDemesureesSontRefuseesSansRienChanger) {
  // The line names 1001 things, the apple once and the pear a thousand times. It exceeds the limit
  // of 20 although it concerns two different objects, so repeated names count too.
  std::string milleEt = "prendre la pomme";
  for (int i = 0; i < 1000; ++i) milleEt += " et la poire";
  // The final places show that the long list is refused as a whole: its first twenty names are not
  // carried out. In the second case "la clé" is an acceptable reply but still fits both keys, so
  // the question returns, and "la dernière" can then finish the original "prendre".
  jouerCas(
      {{"démesure",
        CUISINE,
        {{"prendre " + std::string(100000, 'a'),
          "Je ne connais pas le mot « " + std::string(100000, 'a') + " »."},
         {milleEt, "Vous ne pouvez pas nommer plus de 20 choses dans une même commande."},
         {"prendre tout sauf tout sauf tout", "Je ne connais pas le mot « tout »."},
         {"la la la prendre", "Désolé, je n’ai pas compris la commande « la la la prendre »." + EXEMPLES}},
        {{"pomme", "1 dans cuisine"}, {"poire", "1 dans cuisine"}}},
       {"une question répondue par une question",
        DEUX_CLES,
        {{"prendre clé", "Laquelle voulez-vous dire\u202F: la clé rouillée ou la clé de cuivre ?"},
         {"prendre clé", "Laquelle voulez-vous dire\u202F: la clé rouillée ou la clé de cuivre ?"},
         {"la clé", "Laquelle voulez-vous dire\u202F: la clé rouillée ou la clé de cuivre ?"},
         {"la dernière", "La clé de cuivre a été ajoutée à votre inventaire."}}}});
}

// Part of a stack is still called by the stack's names and synonyms.
TEST(ComprehensionJoueur, LesTasGardentLeursNoms) {
  // The counts follow the moves. The room goes from 12 to 8, 10, 9 and then 7, while the player
  // holds 4, 2, 3 and then 5, and the total stays at 12. Taking one coin also switches the answer
  // to the singular, "a été ajoutée".
  jouerCas({{"pièces d’or",
             "Le salon est un lieu.\nIl y a 12 pièces d’or (f) dans le salon.\ninterpréter écus comme pièces "
             "d’or.\n",
             {{"prendre 4 pièces", "4 pièces d’or ont été ajoutées à votre inventaire."},
              {"poser 2 pièces", "Vous les avez posées."},
              {"prendre une pièce", "Une pièce d’or a été ajoutée à votre inventaire."},
              {"examiner écus", "Ce sont des pièces d’or."},
              {"prendre 2 écus", "2 pièces d’or ont été ajoutées à votre inventaire."}},
             {{"pièces d’or", "7 dans salon + 5 dans joueur"}}}});
}

// A pronominal action declared by the author is reached by its infinitive, the imperative with its
// pronoun and the present.
TEST(ComprehensionJoueur, UneActionPronominaleEstAtteinte) {
  // The action just says a sentence and does not change the player's position, so the same request
  // can be repeated in one game without standing up in between.
  const std::string parc =
      "Le parc est un lieu.\nLe banc est un support dans le parc.\n"
      "s’asseoir sur ceci est une action qui concerne un support visible.\n"
      "exécuter s’asseoir sur ceci: dire \"Vous vous asseyez sur [intitulé ceci].\".\n";
  const std::string assis = "Vous vous asseyez sur le banc.";
  // "asseoir le joueur sur le banc" is the form into which the completion of abbreviations turns a
  // reflexive command such as "m’asseoir". It therefore has to reach the pronominal action just
  // like the spellings a player would type.
  jouerCas({{"s’asseoir",
             parc,
             {{"s’asseoir sur le banc", assis},
              {"s'asseoir sur le banc", assis},
              {"asseoir le joueur sur le banc", assis},
              {"assieds-toi sur le banc", assis},
              {"asseyez-vous sur le banc", assis},
              {"je m’assieds sur le banc", assis}}}});
}

// The usual commands of interactive fiction: dialogue with "au sujet de", waiting, repeating.
TEST(ComprehensionJoueur, LesCommandesHabituelles) {
  // The reaction is tied to the pair formed by the guard and the key, so "interroger" and "parler"
  // must both find the person and the subject to obtain this sentence.
  const std::string salon =
      "Le salon est un lieu.\nLe garde est un homme dans le salon.\nLa clé est un objet dans le salon.\n"
      "La réaction du garde concernant la clé est \"Une vieille clé.\".\n";
  // The key must be taken before it can be given. The last two lines depend on "attendre" coming
  // just before them: "encore" repeats it, and "g" then repeats the waiting once more. Another
  // command placed between them would change what is repeated.
  jouerCas({{"habituelles",
             salon,
             {{"interroger le garde au sujet de la clé", "Une vieille clé."},
              {"parler au garde de la clé", "Une vieille clé."},
              // "a" for "à".
              {"prendre la clé", "La clé a été ajoutée à votre inventaire."},
              {"donner la clé a garde", "Il a reçu la clé."},
              {"attendre", "Vous attendez."},
              {"encore", "Vous attendez."},
              {"g", "Vous attendez."}}}});
}

// Climbing, going down from, into and out of things and places; the score.
TEST(ComprehensionJoueur, MonterDescendreEntrerSortirEtLeScore) {
  // The hut is inside the garden, which gives the exits "entrer" and "sortir" instead of compass
  // directions. The attic has no link to either place, so it can be named but not reached. The
  // game starts in the garden, as the first refusal of "sortir de la cabane" shows.
  const std::string jardin =
      "Le jardin est un lieu.\nSa description est \"Un jardin fleuri.\".\n"
      "La cabane est un lieu à l’intérieur du jardin.\nSa description est \"Une cabane de planches.\".\n"
      "La table est un support dans la cabane.\nL’échelle (f) est un objet dans la cabane.\n"
      "Le coffre est un contenant dans la cabane.\nLe grenier est un lieu.\n";
  // The same text serves for both entries into the hut, which works because no line in between
  // moves the table, the ladder or the chest.
  const std::string dansLaCabane =
      "{_{*La cabane*}_}{n}Une cabane de planches.{U}Vous voyez une table, une échelle et un coffre.{U}Il "
      "n’y a rien de particulier sur la table.{N}{N}Sorties :{n}{i}- sortir − Le jardin";
  const std::string dansLeJardin =
      "{_{*Le jardin*}_}{n}Un jardin fleuri.{N}{N}Sorties :{n}{i}- entrer − La cabane";
  // "sortir de la cabane" is typed once outside and once inside, to obtain the refusal and then
  // the move. "aller dehors" must lead to the same garden. In the last game a counter named
  // "score" replaces the stock answer with its value, 7, and the author's "avant" rule, which
  // stops the action, replaces the usual reply to climbing on the table.
  jouerCas({{"déplacements",
             jardin,
             {{"sortir de la cabane", "Vous n’êtes pas dans la cabane."},
              {"entrer dans le grenier", "Le grenier n’est pas adjacent à votre position actuelle."},
              {"entrer dans la cabane", dansLaCabane},
              {"entrer dans la cabane", "Vous y êtes déjà."},
              {"entrer dans le coffre", "Vous ne pouvez pas entrer dans le coffre."},
              {"monter sur la table", "Vous ne gagnez rien à monter sur la table."},
              {"monter à l’échelle", "Vous ne gagnez rien à monter sur l’échelle."},
              {"descendre de la table", "Vous n’êtes pas sur la table."},
              {"sortir de la cabane", dansLeJardin},
              {"entrer cabane", dansLaCabane},
              // What the player's "sortir" and "score" become.
              {"aller dehors", dansLeJardin},
              {"afficher score", "Ce jeu ne compte pas de score."}}},
            // A place called "le dehors" elsewhere is not where "sortir" leads; with two ways out and none
            // outwards, the player stays.
            {"un lieu nommé dehors",
             "La cuisine est un lieu.\nLe cellier est un lieu au nord de la cuisine.\n"
             "Le jardin est un lieu au sud de la cuisine.\nLe dehors est un lieu.\n",
             {{"aller dehors", "Vous ne pouvez pas aller par là."},
              {"sortir de la cuisine", "Vous ne pouvez pas aller par là."}}},
            {"score et règle de l’auteur",
             "Le salon est un lieu.\nLe score est un compteur initialisé à 7.\n"
             "La table est un support dans le salon.\n"
             "avant monter sur la table:\n  dire \"Vous grimpez sur la table.\";\n  stopper l’action.\n",
             {{"afficher score", "Votre score est de 7."},
              {"afficher le score", "Votre score est de 7."},
              {"monter sur la table", "Vous grimpez sur la table."}}}});
}

}  // namespace
}  // namespace grivon
