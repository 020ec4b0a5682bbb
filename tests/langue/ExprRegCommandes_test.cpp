/*
 * Runs the catalogue patterns for the player's commands, from single special words to dialogue
 * orders and general infinitive sentences, over fixed French texts and pins the capture groups of
 * the first match. Each test hands one table to verifierCas, which looks the pattern up by name,
 * executes it on the text and compares the groups as one printed line. The result is printed from
 * index 1 and the expected list from index 0, so the first string of a row is group 1. Rows share
 * no state and failures are not fatal, so one wrong row does not hide those after it.
 */
#include <gtest/gtest.h>

#include "ExprRegCas.hpp"

// Patterns of the player's commands, also read as the events of rules.
namespace grivon {
namespace {

using namespace cas_exprreg;

TEST(ExprReg, CommandesSpecialesEtDialogues) {
  // clang-format off
  verifierCas({
      {"xCommandeSpeciale", "inventaire", {{"inventaire", ABSENT}}},
      {"xCommandeSpeciale", "aide prendre", {{"aide", "prendre"}}},
      {"xCommandeSpeciale", "Sorties", {{"Sorties", ABSENT}}},
      {"xCommandeSpeciale", "position du joueur", REFUS},
      {"xCommandeSpeciale", "aider", REFUS},

      // 1 verb, 2 "de" form, 3 subject, 4 its epithet, 5 "avec", 6 article, 7 person, 8 its epithet.
      {"xCommandeParlerSujetAvecInterlocuteur", "parler du trésor avec le capitaine",
       {{"parler", "du ", "trésor", ABSENT, "avec", "le ", "capitaine", ABSENT}}},
      {"xCommandeParlerSujetAvecInterlocuteur", "discuter de la pluie avec la fermière",
       {{"discuter", "de la ", "pluie", ABSENT, "avec", "la ", "fermière", ABSENT}}},
      {"xCommandeParlerSujetAvecInterlocuteur", "parler d’un secret avec l’ermite",
       {{"parler", "d’un ", "secret", ABSENT, "avec", "l’", "ermite", ABSENT}}},
      {"xCommandeParlerSujetAvecInterlocuteur", "parler des pommes rouges avec le marchand ambulant",
       {{"parler", "des ", "pommes", "rouges", "avec", "le ", "marchand", "ambulant"}}},
      {"xCommandeParlerAvecInterlocuteurDeSujet", "parler de Paris avec Marie",
       {{"parler", "de ", "Paris", ABSENT, "avec", ABSENT, "Marie", ABSENT}}},
      {"xCommandeDemanderAInterlocuteurSujet", "discuter du prix avec l'aubergiste",
       {{"discuter", "du ", "prix", ABSENT, "avec", "l'", "aubergiste", ABSENT}}},
      // A no-break space is white space: it cannot be part of a noun.
      {"xCommandeParlerSujetAvecInterlocuteur", "parler du trésor avec le\u00a0capitaine", REFUS},
      {"xCommandeParlerSujetAvecInterlocuteur", "parler au capitaine du trésor", REFUS},

      // 1 verb, 2 "avec"/"à"/"au" with its article, 3 person, 4 its epithet, 5 "concernant"…,
      // 6 article of the subject (absent, not empty, when there is none), 7 subject, 8 its epithet.
      {"xCommandeParlerAvecInterlocuteurConcernantSujet", "parler au capitaine concernant le trésor",
       {{"parler", "au ", "capitaine", ABSENT, "concernant", "le ", "trésor", ABSENT}}},
      {"xCommandeParlerAvecInterlocuteurConcernantSujet", "parler avec capitaine concernant trésor",
       {{"parler", "avec ", "capitaine", ABSENT, "concernant", ABSENT, "trésor", ABSENT}}},
      {"xCommandeParlerAvecInterlocuteurConcernantSujet", "discuter avec la sorcière à propos de la potion",
       {{"discuter", "avec la ", "sorcière", ABSENT, "à propos", "de la ", "potion", ABSENT}}},
      {"xCommandeParlerAvecInterlocuteurConcernantSujet", "discuter aux gardes sur la relève",
       {{"discuter", "aux ", "gardes", ABSENT, "sur", "la ", "relève", ABSENT}}},
      {"xCommandeParlerAvecInterlocuteurConcernantSujet", "parler à l’ermite bavard concernant la forêt",
       {{"parler", "à l’", "ermite", "bavard", "concernant", "la ", "forêt", ABSENT}}},
      {"xCommandeParlerAvecInterlocuteurConcernantSujet", "parler au capitaine", REFUS},
      {"xCommandeParlerAvecInterlocuteurConcernantSujet", "parler du trésor avec le capitaine", REFUS},

      // 1 verb, 2 article, 3 person, 4 its epithet, 5 "concernant"…, 6 article, 7 subject, 8 its epithet.
      {"xCommandeQuestionnerInterlocuteurConcernantSujet", "interroger la magicienne concernant la bague",
       {{"interroger", "la ", "magicienne", ABSENT, "concernant", "la ", "bague", ABSENT}}},
      {"xCommandeQuestionnerInterlocuteurConcernantSujet", "interroger magicienne concernant bague",
       {{"interroger", ABSENT, "magicienne", ABSENT, "concernant", ABSENT, "bague", ABSENT}}},
      {"xCommandeQuestionnerInterlocuteurConcernantSujet", "questionner le garde sur le trésor caché",
       {{"questionner", "le ", "garde", ABSENT, "sur", "le ", "trésor", "caché"}}},
      {"xCommandeQuestionnerInterlocuteurConcernantSujet", "interroger le garde", REFUS},

      // 1 verb, 2 article or quantity, 3 thing, 4 its epithet, 5 "au"/"aux"/"à" with article,
      // 6 that article, 7 person, 8 its epithet. The empty alternatives are tried last.
      {"xCommandeDemanderSujetAInterlocuteur", "montrer la clé au garde",
       {{"montrer", "la ", "clé", ABSENT, "au ", ABSENT, "garde", ABSENT}}},
      {"xCommandeDemanderSujetAInterlocuteur", "donner l’épée au forgeron",
       {{"donner", "l’", "épée", ABSENT, "au ", ABSENT, "forgeron", ABSENT}}},
      {"xCommandeDemanderSujetAInterlocuteur", "demander 2 pommes au marchand",
       {{"demander", "2 ", "pommes", ABSENT, "au ", ABSENT, "marchand", ABSENT}}},
      {"xCommandeDemanderSujetAInterlocuteur", "montrer clé au garde",
       {{"montrer", ABSENT, "clé", ABSENT, "au ", ABSENT, "garde", ABSENT}}},
      {"xCommandeDemanderSujetAInterlocuteur", "donner une pomme rouge à la sorcière",
       {{"donner", "une ", "pomme", "rouge", "à la ", "la ", "sorcière", ABSENT}}},
      {"xCommandeDemanderSujetAInterlocuteur", "montrer la clé à Paul",
       {{"montrer", "la ", "clé", ABSENT, "à ", ABSENT, "Paul", ABSENT}}},
      {"xCommandeDemanderSujetAInterlocuteur", "donner la pomme", REFUS},

      // 1 verb, 2 "à" and an infinitive, 3 one more word, 4 "au"/"aux"/"à" with article, 5 that article,
      // 6 person, 7 its epithet.
      {"xCommandeDemanderAVerbeAInterlocuteur", "demander à manger au cuisinier",
       {{"demander", "à manger", ABSENT, "au ", ABSENT, "cuisinier", ABSENT}}},
      {"xCommandeDemanderAVerbeAInterlocuteur", "demander à boire à la serveuse",
       {{"demander", "à boire", ABSENT, "à la ", "la ", "serveuse", ABSENT}}},
      {"xCommandeDemanderAVerbeAInterlocuteur", "donner à manger aux poules",
       {{"donner", "à manger", ABSENT, "aux ", ABSENT, "poules", ABSENT}}},
      {"xCommandeDemanderAVerbeAInterlocuteur", "demander à partir vite au chef",
       {{"demander", "à partir", "vite", "au ", ABSENT, "chef", ABSENT}}},
      {"xCommandeDemanderAVerbeAInterlocuteur", "demander du pain au boulanger", REFUS},
  });
  // clang-format on
}

// Group 6 encloses groups 7 to 10, so a second complement sets it along with its parts: "ouvrir la
// porte avec la clé dorée" gives " avec la clé dorée", then "avec", "la ", "clé" and "dorée". A
// preposition right after the verb goes to group 2 instead, as "vers" does in "aller vers le
// nord". Numbers count as determinants ("3 "), whereas "au" is taken as the preposition and leaves
// group 8 unset. A lone "regarder" still matches, with nine unset groups, which differs from
// REFUS. Letter case is ignored in matching but kept in the captures. The last row has words left
// over after two complements and is refused, not cut short.
TEST(ExprReg, CommandesALInfinitif) {
  // clang-format off
  verifierCas({
      // 1 infinitive; 2 preposition, 3 determinant, 4 noun, 5 epithet; 6 second complement with its space:
      // 7 preposition, 8 determinant, 9 noun, 10 epithet.
      {"xCommandeInfinitif", "prendre la pomme",
       {{"prendre", ABSENT, "la ", "pomme", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xCommandeInfinitif", "ouvrir la porte avec la clé dorée",
       {{"ouvrir", ABSENT, "la ", "porte", ABSENT, " avec la clé dorée", "avec", "la ", "clé", "dorée"}}},
      {"xCommandeInfinitif", "aller vers le nord",
       {{"aller", "vers", "le ", "nord", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xCommandeInfinitif", "regarder",
       {{"regarder", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xCommandeInfinitif", "donner 3 pommes au marchand",
       {{"donner", ABSENT, "3 ", "pommes", ABSENT, " au marchand", "au", ABSENT, "marchand", ABSENT}}},
      {"xCommandeInfinitif", "PRENDRE LA POMME VERTE",
       {{"PRENDRE", ABSENT, "LA ", "POMME", "VERTE", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xCommandeInfinitif", "pomme", REFUS},
      {"xCommandeInfinitif", "prendre la pomme rouge et la poire verte bien mûre", REFUS},
  });
  // clang-format on
}

}  // namespace
}  // namespace grivon
