/*
 * Compiles short scenarios together with the real command library read from the source tree, and
 * compares the warnings word for word while requiring that there be no errors. Further tests check
 * that an action redeclared by a scenario takes over from the library's, and which text tags
 * BalisesConnues accepts. The last one compiles the scenarios shipped in the models folder and
 * expects no warning from them. GRIVON_RACINE must lead to the root of the source tree, since both
 * the library and the shipped scenarios are read from there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "compilateur/BalisesConnues.hpp"
#include "compilateur/Compilateur.hpp"

// The warnings of the compiler: what compiles but is most likely not what the author meant. They come
// apart from the errors, with their line and the word "attention", and never from the base library.
namespace grivon {
namespace {

// Binary mode keeps the bytes and line endings as they are on disk. A file that cannot be opened
// gives an empty string, not a failure. An absolute argument replaces GRIVON_RACINE instead of
// being appended to it, which is the rule of the path operator "/".
std::string lireDepot(const std::filesystem::path& relatif) {
  std::ifstream flux(std::filesystem::path(GRIVON_RACINE) / relatif, std::ios::binary);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

// Maps the one resource name served here to its place in the source tree, where the folder is
// "ressources" and not "assets". Any other name gets nullopt, meaning that the resource does not
// exist.
const LecteurRessource lecteurDepot = [](std::string_view chemin) -> std::optional<std::string> {
  if (chemin != "assets/modeles/commandes.gvn") return std::nullopt;
  return lireDepot("ressources/modeles/commandes.gvn");
};

ResultatCompilation compiler(const std::string& scenario) {
  return Compilateur::analyserScenario(scenario, false, lecteurDepot);
}

struct CasAvertissement {
  std::string nom;
  std::string scenario;
  std::vector<std::string> avertissements;
};

TEST(AvertissementsScenario, UnParFauteAvecSaLigne) {
  const std::string salon = "Le salon est un lieu.\n";
  const std::vector<CasAvertissement> cas = {
      {"rien à redire",
       salon + "La cuisine est un lieu au nord du salon.\nLa pomme est un objet dans la cuisine.\n",
       {}},
      {"position qui ne nomme rien",
       salon + "Le four est un objet dans la cusine.\n",
       {"00002 : attention : la position « dans la cusine » ne nomme aucun lieu ni objet du jeu : « four » "
        "n’est "
        "placé nulle part."}},
      {"position sur un objet connu",
       salon + "La table est un support dans le salon.\nLe vase est un objet sur la table.\n",
       {}},
      {"article élidé sans genre",
       salon + "L’horloge est un objet dans le salon.\n",
       {"00002 : attention : « l’horloge » : l’article élidé ne dit pas le genre, qui est alors masculin ; "
        "écrivez « "
        "l’horloge (f) » si le nom est féminin, ou « (m) » pour le confirmer."}},
      {"article élidé avec son genre",
       salon + "L’horloge (f) est un objet dans le salon.\nL’arbre (m) est un objet dans le salon.\n"
               "L’homme est un homme dans le salon.\nL’horloge est fixée.\n",
       {}},
      {"texte sans point final",
       salon + "Sa description est \"Un salon.\"\nLa cuisine est un lieu au nord du salon.\n",
       {"00003 : attention : le texte entre guillemets qui précède n’est pas suivi d’un point : « La cuisine "
        "est un "
        "lieu au nord du salon » est lu comme la suite de sa phrase, pas comme une phrase à part."}},
      {"texte suivi d’une autre instruction",
       salon + "après regarder:\n  dire \"Bien.\";\n  dire \"Très bien.\".\n",
       {}},
      {"action de la bibliothèque redéclarée",
       salon + "La pomme est un objet dans le salon.\n"
               "prendre ceci est une action qui concerne un objet visible.\n"
               "exécuter prendre ceci:\n  dire \"Vous cueillez [intitulé ceci].\".\n",
       {"00003 : attention : l’action « prendre ceci » remplace celle des commandes de base."}},
      {"balise inconnue",
       salon + "Sa description est \"Un salon\n[bidule] calme. [Intitulé ici].\".\n",
       {"00003 : attention : la balise « [bidule] » n’est pas connue : le texte qui la suit, jusqu’à la "
        "balise "
        "suivante, ne sera pas affiché."}},
  };
  for (const CasAvertissement& un : cas) {
    SCOPED_TRACE(un.nom);
    const ResultatCompilation resultat = compiler(un.scenario);
    // A warning must leave the scenario compilable, so the same case may not produce an error.
    EXPECT_EQ(textesAvecLigne(resultat.erreurs), std::vector<std::string>{});
    EXPECT_EQ(textesAvecLigne(resultat.avertissements), un.avertissements);
  }
}

// The scenario's own action takes the place of the library's: the command finds one action, not two.
TEST(AvertissementsScenario, LActionDuScenarioRemplaceCelleDeLaBibliotheque) {
  const ResultatCompilation resultat = compiler(
      "Le salon est un lieu.\nprendre ceci est une action qui concerne un objet visible.\n"
      "exécuter prendre ceci:\n  dire \"Cueilli.\".\n");
  // Counted over the whole list, not stopped at the first match, because a library action left
  // beside the scenario's own would give 2.
  int prendreCeci = 0;
  for (const Action& action : resultat.actions) {
    // The test on the arguments matters: only the form with ceci and without cela is the one
    // redeclared, and another form of the same verb must not be counted.
    if (action.infinitif == "prendre" && action.ceci && !action.cela) {
      ++prendreCeci;
      // The single instruction is the scenario's own "dire \"Cueilli.\"".
      EXPECT_EQ(action.instructions.size(), 1u);
    }
  }
  EXPECT_EQ(prendreCeci, 1);
}

TEST(AvertissementsScenario, LesBalisesDeLaProductionDesTextesSontConnues) {
  for (const std::string_view connue : {"intitulé ceci",
                                        "Intitulé cela",
                                        "Pronom ceci",
                                        "es ceci",
                                        "l’ quantitéCeci",
                                        "v être ipr pas ceci",
                                        "v se fermer ipr ceci",
                                        "1ère fois",
                                        "2e fois",
                                        "au hasard",
                                        "ou",
                                        "en boucle",
                                        "puis",
                                        "initialement",
                                        "fin choix",
                                        "si ceci est ouvert",
                                        "sinonsi la porte est fermée",
                                        "sinon",
                                        "fin si",
                                        "p prix ceci",
                                        "c bourse",
                                        "aperçu ceci",
                                        "statut ceci",
                                        "décrire objets sur ceci",
                                        "lister objets inventaire",
                                        "obstacle vers ceci",
                                        "sorties ici",
                                        "titre ici",
                                        "infinitif action",
                                        "aide ceci",
                                        "description ceci",
                                        "la couleur du ballon",
                                        "le nombre de pommes",
                                        "prix ceci"}) {
    EXPECT_TRUE(BalisesConnues::estConnue(connue)) << connue;
  }
  // Apart from "bidule", these are beginnings of tags accepted above: "v être" lacks its tense and
  // subject, "fin" its "choix" or "si", "la couleur" its owner, "intitulé" its target. Accepting a
  // tag by its first words alone would therefore fail here.
  for (const std::string_view inconnue : {"bidule", "v être", "fin", "la couleur", "intitulé"}) {
    EXPECT_FALSE(BalisesConnues::estConnue(inconnue)) << inconnue;
  }
}

// The template, the examples, the tutorials and the games are written as they should be.
TEST(AvertissementsScenario, AucunDansLesScenariosFournis) {
  const std::filesystem::path dossier = std::filesystem::path(GRIVON_RACINE) / "ressources" / "modeles";
  int scenarios = 0;
  // The iteration does not enter subfolders. commandes.gvn lives in this folder as well, so the
  // library is also compiled here as a scenario.
  for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
    if (entree.path().extension() != ".gvn") continue;
    SCOPED_TRACE(entree.path().filename().string());
    ++scenarios;
    // entree.path() already starts with GRIVON_RACINE, so lireDepot finds the file only because
    // joining an absolute path discards what stands before it; the macro has to be absolute for
    // this.
    EXPECT_EQ(textesAvecLigne(compiler(lireDepot(entree.path())).avertissements), std::vector<std::string>{});
  }
  // Without a minimum, a folder holding no .gvn file would pass without checking anything. At
  // least 11 scenarios are required.
  EXPECT_GT(scenarios, 10);
}

}  // namespace
}  // namespace grivon
