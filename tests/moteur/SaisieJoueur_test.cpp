/*
 * Plays typed commands against the base library and compares each answer with the exact text
 * expected. Each test gives `jouerCas` a table whose rows hold a label, a scenario, commands with
 * their answers and, where it matters, the final position of some objects. The commands of one row
 * follow each other in the same game, so a later answer can depend on what an earlier command took
 * or moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BibliothequeEssai.hpp"
#include "compilateur/Compilateur.hpp"

// Commands as players type them: names of several words, an adjective before the noun, a final
// punctuation mark, extra spaces and capitals, and putting a thing down.
namespace grivon {
namespace {

using essai::jouerCas;

// Several names begin alike, such as "boîte" and "boîte à musique", or "pomme" and "pomme de
// terre"; an object added here can therefore change what a short name designates. Each "Sa
// description" belongs to the object declared just before it, so those pairs must stay together.
const std::string CELLIER =
    "Le cellier est un lieu.\n"
    "Le bocal de miel est un objet dans le cellier.\n"
    "Sa description est \"Un bocal plein de miel.\".\n"
    "La boîte à musique est un objet dans le cellier.\n"
    "Sa description est \"Une boîte qui joue une valse.\".\n"
    "La boîte est un contenant ouvert dans le cellier.\n"
    "La porte de chêne est un objet dans le cellier.\n"
    "Sa description est \"Une lourde porte.\".\n"
    "La pomme de terre est un objet dans le cellier.\n"
    "La petite clé est un objet dans le cellier.\n"
    "La serpe est un objet dans le cellier.\n"
    "La pomme est un objet dans le cellier.\n"
    "Sa description est \"Une pomme rouge.\".\n"
    "La table est un support dans le cellier.\n";

TEST(SaisieJoueur, NomsDePlusieursMots) {
  // The longest name present wins: "prendre la boîte à musique" leaves the plain box, which the
  // last command of that row then takes. For the rules, the one after "examiner" adds its line to
  // the usual answer, the one after "prendre" gives the only text expected, and the "avant" rule
  // stops the action, so nothing but its own text appears.
  jouerCas({
      {"le nom long d’un élément présent",
       CELLIER,
       {{"examiner le bocal de miel", "Un bocal plein de miel."},
        {"examiner la porte de chêne", "Une lourde porte."},
        {"prendre la boîte à musique", "La boîte à musique a été ajoutée à votre inventaire."},
        {"prendre la pomme de terre", "La pomme de terre a été ajoutée à votre inventaire."},
        {"prendre la boîte", "La boîte a été ajoutée à votre inventaire."}},
       {{"boîte à musique", "1 dans joueur"}, {"boîte", "1 dans joueur"}}},
      // A complement that an action takes keeps the shorter reading.
      {"un complément qu’une action prend",
       CELLIER,
       {{"mettre la pomme dans la boîte", "C’est fait."}},
       {{"pomme", "1 dans boîte"}}},
      // A rule reads its event as the command is read.
      {"règles sur un nom long",
       CELLIER + "La porte de la cave est un objet ouvrable dans le cellier.\n"
                 "La bouteille d’eau est un objet dans le cellier.\n"
                 "après examiner le bocal de miel:\n  dire \"Miam.\".\n"
                 "avant ouvrir la porte de la cave:\n  dire \"Elle grince.\";\n  stopper l’action.\n"
                 "après prendre la bouteille d’eau:\n  dire \"Glou.\".\n",
       {{"examiner le bocal de miel", "Un bocal plein de miel.{N}Miam."},
        {"ouvrir la porte de la cave", "Elle grince."},
        {"prendre la bouteille d’eau", "Glou."}}},
      {"un adjectif devant le nom",
       CELLIER,
       {{"prendre la clé", "La petite clé a été ajoutée à votre inventaire."},
        {"prendre la petite clé", "Vous l’avez déjà."}}},
  });
}

TEST(SaisieJoueur, PonctuationEspacesEtCapitales) {
  // The action takes a free wording, not an object: neither hortense nor the pizzeria is declared
  // in the scenario. The "sinon" branch answers for a name that matches neither, and "composer"
  // reaches the same rule as "appeler".
  const std::string telephone =
      "Le bureau est un lieu.\n"
      "appeler ceci est une action qui concerne un intitulé.\n"
      "exécuter appeler ceci:\n"
      "  si ceci est hortense:\n"
      "    dire \"Hortense répond.\";\n"
      "  sinonsi ceci est la pizzeria:\n"
      "    dire \"La pizzeria répond.\";\n"
      "  sinon\n"
      "    dire \"Personne.\";\n"
      "  fin si.\n"
      "interpréter composer comme appeler.\n";
  jouerCas({
      {"ponctuation finale et espaces",
       CELLIER,
       {{"Examiner la pomme.", "Une pomme rouge."},
        {"examiner   la  pomme ?", "Une pomme rouge."},
        {"EXAMINER LA POMME !", "Une pomme rouge."},
        {"examiner la pomme…", "Une pomme rouge."}}},
      {"capitales dans ce qui est comparé",
       telephone,
       {{"composer hortense", "Hortense répond."},
        {"composer Hortense", "Hortense répond."},
        {"appeler HORTENSE.", "Hortense répond."},
        {"composer la Pizzeria", "La pizzeria répond."},
        {"composer Gaston", "Personne."}}},
  });
}

TEST(SaisieJoueur, PoserSansDestination) {
  // The order of the commands matters: the serpe is refused while it is not held, then taken, then
  // put down without a destination, which leaves it in the player's place. Naming the table sends
  // the pomme onto it instead.
  jouerCas({
      {"poser par terre",
       CELLIER,
       {{"poser la serpe", "Vous n’avez pas la serpe sur vous."},
        {"prendre la serpe", "La serpe a été ajoutée à votre inventaire."},
        {"poser la serpe", "Vous l’avez posée."},
        {"prendre la pomme", "La pomme a été ajoutée à votre inventaire."},
        {"poser la pomme sur la table", "C’est fait."}},
       {{"serpe", "1 dans cellier"}, {"pomme", "1 sur table"}}},
  });
}

}  // namespace
}  // namespace grivon
