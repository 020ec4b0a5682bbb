/*
 * Checks how sentences of the form "interpréter X comme Y" attach the synonyms X to Y, which is an
 * element of the game or an action. Element cases go through a whole compilation and are judged on
 * the finished world, while action cases put actions by hand into a ContexteAnalyse and run only
 * the given sentences on it. Errors are compared as complete strings, line number included. The
 * numbering differs between the two paths: the first line given to essai::compiler is reported as
 * 00002, the first given to essai::analyser as 00001.
 */
#include "compilateur/AnalyseurSynonyme.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"

namespace grivon {
namespace {

using essai::compiler;

// Each of these messages is completed by the text at fault as the author typed it, case and
// article kept, so a case appends it: pasUnGroupeNominal + "3 pages". The apostrophes are
// typographic (’); a plain one would not match.
const std::string pasUnGroupeNominal =
    "synonymes d’un élément du jeu : le synonyme n’est pas un groupe nominal : ";
const std::string elementPasTrouve = "synonymes d’un élément du jeu : élément original pas trouvé : ";
const std::string plusieursElements = "synonymes d’un élément du jeu : plusieurs éléments trouvés pour : ";
const std::string actionPasTrouvee = "synonymes d’une action : action originale pas trouvée : ";
const std::string pasUnVerbe = "synonymes d’une action : le synonyme n’est pas un verbe : ";

// Flattens each group to determiner|noun|epithet, with "~" for a part that is absent. The
// determiner keeps its trailing space and the case is the author's: "la Pierre Noire" gives "la
// |Pierre|Noire", and "G" alone gives "~|G|~".
std::vector<std::string> textes(const std::vector<GroupeNominal>& groupes) {
  std::vector<std::string> resultat;
  for (const GroupeNominal& groupe : groupes) {
    resultat.push_back(groupe.determinant.value_or("~") + "|" + groupe.nom + "|" +
                       groupe.epithete.value_or("~"));
  }
  return resultat;
}

TEST(AnalyseurSynonyme, SynonymesDUnElement) {
  struct Cas {
    std::vector<std::string> lignes;
    std::string nom;
    std::vector<std::string> synonymes;
    std::vector<std::string> erreurs;
  };
  const Cas cas[] = {
      {{"La revue est un objet.", "Interpréter la gazette, l'hebdomadaire et le livre comme la revue."},
       "revue",
       {"la |gazette|~", "l'|hebdomadaire|~", "le |livre|~"},
       {}},
      {{"Grattepot est une personne.", "interpréter G et lutin comme Grattepot."},
       "grattepot",
       {"~|G|~", "~|lutin|~"},
       {}},
      // "ou" separates synonyms too; the element is found ignoring case, its adjective included.
      {{"Le gros rocher est un obstacle.", "Interpréter la Pierre Noire ou le roc comme LE GROS ROCHER."},
       "gros",
       {"la |Pierre|Noire", "le |roc|~"},
       {}},
      // A synonym that is no noun group is reported; the others are recorded.
      {{"La revue est un objet.", "Interpréter 3 pages et le journal comme la revue."},
       "revue",
       {"le |journal|~"},
       {"00003 : " + pasUnGroupeNominal + "3 pages"}},
  };
  for (const auto& [lignes, nom, synonymes, erreurs] : cas) {
    SCOPED_TRACE(lignes.back());
    const auto scenario = compiler(lignes);
    // In the "3 pages" case one synonym was still recorded, so the sentence yields its specific
    // error alone, without the extra line that reports it as not understood.
    EXPECT_EQ(scenario.erreurs(), erreurs);
    // "Le gros rocher" is stored with "gros" as its noun and "rocher" as its epithet, so that case
    // must look the element up by both words.
    const auto trouves = scenario.elements(nom, nom == "gros" ? "rocher" : "");
    // Has to stop the test here: front() on an empty result would be undefined.
    ASSERT_EQ(trouves.size(), 1u);
    EXPECT_EQ(textes(trouves.front()->synonymes), synonymes);
  }
}

TEST(AnalyseurSynonyme, RienNEstEnregistre) {
  struct Cas {
    std::vector<std::string> lignes;
    std::vector<std::string> erreurs;
  };
  // The order matters: the precise reason comes first, then the whole sentence echoed without its
  // period, both with the same line number.
  const Cas cas[] = {
      // Each sentence that records nothing is also reported as not understood.
      {{"interpréter Sélène comme la lune."},
       {"00002 : " + elementPasTrouve + "la lune", "00002 : interpréter Sélène comme la lune"}},
      {{"Grattepot est une personne.", "Grattepot est un lutin vert.", "interpréter G comme Grattepot."},
       {"00004 : " + plusieursElements + "Grattepot", "00004 : interpréter G comme Grattepot"}},
      {{"La revue est un objet.", "Interpréter 3 pages comme la revue."},
       {"00003 : " + pasUnGroupeNominal + "3 pages", "00003 : Interpréter 3 pages comme la revue"}},
      // A synonym must follow the declaration of its element.
      {{"Interpréter la gazette comme la revue.", "La revue est un objet."},
       {"00002 : " + elementPasTrouve + "la revue", "00002 : Interpréter la gazette comme la revue"}},
      // A target that ends like an infinitive is taken for a verb.
      {{"Le caillou est un objet.", "Interpréter le galet comme pierre."},
       {"00003 : " + actionPasTrouvee + "pierre", "00003 : Interpréter le galet comme pierre"}},
  };
  for (const auto& [lignes, erreurs] : cas) {
    SCOPED_TRACE(lignes.back());
    const auto scenario = compiler(lignes);
    EXPECT_EQ(scenario.erreurs(), erreurs);
    // Looks at the whole world and not just at the target, so a synonym attached to the wrong
    // element fails too.
    for (const auto& element : scenario.resultat.monde.elements) EXPECT_TRUE(element->synonymes.empty());
  }
}

// Actions come from another family of sentences; the context receives them as the library would.
Action action(std::string infinitif) {
  Action nouvelle;
  nouvelle.infinitif = std::move(infinitif);
  return nouvelle;
}

TEST(AnalyseurSynonyme, SynonymesDUneAction) {
  ContexteAnalyse ctx;
  // "manger" appears twice with "prendre" in between, so a search that stopped at the first match
  // would leave index 2 without synonyms.
  ctx.actions = {action("manger"), action("prendre"), action("manger"), action("se reposer")};
  essai::analyser(ctx, {
                           "interpréter croquer et dévorer comme manger.",             // 1
                           "interpréter attraper, la pomme ou saisir comme prendre.",  // 2
                           "interpréter s’asseoir comme se reposer.",                  // 3
                       });
  // Every action of that infinitive receives the synonyms.
  EXPECT_EQ(ctx.actions[0].synonymes, (std::vector<std::string>{"croquer", "dévorer"}));
  EXPECT_EQ(ctx.actions[2].synonymes, (std::vector<std::string>{"croquer", "dévorer"}));
  // The invalid "la pomme" in the middle is skipped without losing "saisir", which follows it.
  EXPECT_EQ(ctx.actions[1].synonymes, (std::vector<std::string>{"attraper", "saisir"}));
  EXPECT_EQ(ctx.actions[3].synonymes, std::vector<std::string>{"s’asseoir"});
  // One error and no "not understood" line, since sentence 2 still recorded two of its three
  // synonyms.
  EXPECT_EQ(textesAvecLigne(ctx.erreurs), std::vector<std::string>{"00002 : " + pasUnVerbe + "la pomme"});
}

TEST(AnalyseurSynonyme, ActionIntrouvableOuSynonymeInvalide) {
  struct Cas {
    std::string phrase;
    std::vector<std::string> erreurs;
  };
  // In the first two cases the target is not found; in the last one it is, and the synonym is what
  // fails, hence the other message.
  const Cas cas[] = {
      {"interpréter croquer comme grignoter.",
       {"00001 : " + actionPasTrouvee + "grignoter", "00001 : interpréter croquer comme grignoter"}},
      // Infinitives of actions are stored in lower case and compared exactly.
      {"interpréter croquer comme Manger.",
       {"00001 : " + actionPasTrouvee + "Manger", "00001 : interpréter croquer comme Manger"}},
      {"interpréter la pomme comme manger.",
       {"00001 : " + pasUnVerbe + "la pomme", "00001 : interpréter la pomme comme manger"}},
  };
  for (const auto& [phrase, erreurs] : cas) {
    SCOPED_TRACE(phrase);
    // A fresh context for each case keeps errors and line numbers from adding up across cases.
    ContexteAnalyse ctx;
    ctx.actions = {action("manger")};
    essai::analyser(ctx, {phrase});
    EXPECT_EQ(textesAvecLigne(ctx.erreurs), erreurs);
    EXPECT_TRUE(ctx.actions[0].synonymes.empty());
  }
}

}  // namespace
}  // namespace grivon
