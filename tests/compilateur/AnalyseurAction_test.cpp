#include "compilateur/AnalyseurAction.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionsEssai.hpp"
#include "ScenarioEssai.hpp"
#include "compilateur/AnalyseurPhrase.hpp"
#include "compilateur/Compilateur.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {
namespace {

using essai::compiler;
using essai_actions::decrire;

const std::string Q(ExprReg::caractereDebutTexte);
const std::string F(ExprReg::caractereFinTexte);

std::vector<std::string> decrireActions(const std::vector<Action>& actions) {
  std::vector<std::string> textes;
  for (const Action& action : actions) textes.push_back(decrire(action));
  return textes;
}

TEST(AnalyseurAction, Declarations) {
  struct Cas {
    std::string phrase;
    std::string attendu;
  };
  // clang-format off
  const Cas cas[] = {
      {"effacer est une action.", "effacer|~|-|~|-|~|~|complète"},
      {"se cacher est une action.", "se cacher|~|-|~|-|~|~|complète"},
      {"Manger ceci est une action qui concerne un objet mangeable.",
       "manger|~|ceci|~|-|un /objet/mangeable/~|~|complète"},
      {"prendre ceci est une action qui concerne un objet visible prioritairement disponible.",
       "prendre|~|ceci|~|-|un /objet/visible/disponible|~|complète"},
      {"regarder vers ceci est une action qui concerne une direction.",
       "regarder|vers|ceci|~|-|une /direction/~/~|~|complète"},
      // "deux objets visibles" describes both arguments.
      {"utiliser ceci sur cela est une action qui concerne deux objets visibles.",
       "utiliser|~|ceci|sur|cela|deux /objets/visibles/~|deux /objets/visibles/~|complète"},
      {"combiner ceci et cela est une action qui concerne 2 objets prioritairement possédés.",
       "combiner|~|ceci|et|cela|2 /objets/~/possédés|2 /objets/~/possédés|complète"},
      {"donner ceci à cela est une action qui concerne un objet visible prioritairement possédé et un vivant "
       "visible.",
       "donner|~|ceci|à|cela|un /objet/visible/possédé|un /vivant/visible/~|complète"},
      {"afficher ceci pour cela est une action qui concerne un intitulé et un intitulé.",
       "afficher|~|ceci|pour|cela|un /intitulé/~/~|un /intitulé/~/~|complète"},
      {"jeter ceci est une action qui concerne la pomme.", "jeter|~|ceci|~|-|la /pomme/~/~|~|complète"},
  };
  // clang-format on
  for (const auto& [phrase, attendu] : cas) {
    SCOPED_TRACE(phrase);
    const auto scenario = compiler({phrase});
    EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
    ASSERT_EQ(scenario.resultat.actions.size(), 1u);
    EXPECT_EQ(decrire(scenario.resultat.actions[0]), attendu);
    EXPECT_FALSE(scenario.resultat.actions[0].instructionsBrutes.has_value());
    EXPECT_TRUE(scenario.resultat.actions[0].instructions.empty());
  }
}

// "regarder est une action." also has the form of an element of class action: actions are tried first.
TEST(AnalyseurAction, UneActionPasUnElement) {
  const auto scenario = compiler({"regarder est une action."});
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  ASSERT_EQ(scenario.resultat.actions.size(), 1u);
  EXPECT_EQ(scenario.resultat.actions[0].infinitif, "regarder");
  EXPECT_TRUE(scenario.elements("regarder").empty());
  EXPECT_EQ(scenario.resultat.monde.elements.size(), 5u);  // the five generic elements only

  ContexteAnalyse ctx;
  auto phrases = Compilateur::convertirCodeSourceEnPhrases("regarder est une action.");
  ASSERT_EQ(phrases.size(), 1u);
  EXPECT_EQ(AnalyseurPhrase::analyserPhrase(phrases[0], ctx), ResultatAnalysePhrase::action);
}

// The same infinitive may be declared several times, with or without arguments: each sentence adds one.
TEST(AnalyseurAction, MemeInfinitifPlusieursFois) {
  const auto scenario = compiler({
      "effacer est une action.",
      "effacer ceci est une action qui concerne un intitulé.",
      "effacer ceci est une action qui concerne un objet.",
      "refuser effacer ceci: si ceci est fixé, dire \"Non.\".",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  const auto& actions = scenario.resultat.actions;
  EXPECT_EQ(decrireActions(actions), (std::vector<std::string>{
                                         "effacer|~|-|~|-|~|~|complète",
                                         "effacer|~|ceci|~|-|un /intitulé/~/~|~|complète",
                                         "effacer|~|ceci|~|-|un /objet/~/~|~|complète",
                                     }));
  // The body goes to the first action with the same arguments only.
  EXPECT_TRUE(actions[0].verifications.empty());
  EXPECT_EQ(actions[1].verifications.size(), 1u);
  EXPECT_TRUE(actions[2].verifications.empty());
}

TEST(AnalyseurAction, TroisCorps) {
  const auto scenario = compiler({
      "prendre ceci est une action qui concerne un objet visible.",
      "refuser prendre ceci:",
      "  si ceci est fixé, dire \"C’est fixé, bien sûr; impossible.\";",
      "  si ceci n’est pas visible, dire \"Je ne le vois pas.\".",
      "exécuter prendre ceci: changer le joueur possède ceci.",
      "terminer prendre ceci: dire \"Vous prenez [intitulé ceci].\"; continuer l’action après.",
      "interpréter saisir et ramasser comme prendre.",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  ASSERT_EQ(scenario.resultat.actions.size(), 1u);
  const Action& prendre = scenario.resultat.actions[0];

  // The bodies are kept as written, quoted texts with their placeholders, and read at once. The line
  // break and the indentation before the second check leave two spaces.
  EXPECT_EQ(prendre.verificationsBrutes,
            "si ceci est fixé, dire" + Q + "C’est fixé\u0294 bien sûr\u0296 impossible." + F +
                ";  si ceci n’est pas visible, dire" + Q + "Je ne le vois pas." + F);
  ASSERT_EQ(prendre.verifications.size(), 2u);
  ASSERT_EQ(prendre.verifications[0].conditions.size(), 1u);
  EXPECT_EQ(decrire(prendre.verifications[0].conditions[0]), "ceci est ~ «fixé»");
  EXPECT_EQ(decrire(prendre.verifications[0].resultats), "dire[~|~|~|\"C’est fixé, bien sûr; impossible.\"]");
  ASSERT_EQ(prendre.verifications[1].conditions.size(), 1u);
  EXPECT_EQ(decrire(prendre.verifications[1].conditions[0]), "ceci est pas «visible»");
  EXPECT_EQ(decrire(prendre.verifications[1].resultats), "dire[~|~|~|\"Je ne le vois pas.\"]");

  EXPECT_EQ(prendre.instructionsBrutes, "changer le joueur possède ceci");
  EXPECT_EQ(decrire(prendre.instructions), "changer[le joueur|possède|~|ceci]");

  EXPECT_EQ(prendre.instructionsFinalesBrutes,
            "dire" + Q + "Vous prenez [intitulé ceci]." + F + "; continuer l’action après");
  EXPECT_EQ(decrire(prendre.instructionsFinales),
            "dire[~|~|~|\"Vous prenez [intitulé ceci].\"] ; continuer[l’action après|~|~|~]");
  EXPECT_EQ(prendre.synonymes, (std::vector<std::string>{"saisir", "ramasser"}));
  EXPECT_FALSE(prendre.simplifiee);
}

// A later body of the same kind replaces the earlier one, as a scenario does with the library's.
TEST(AnalyseurAction, CorpsRemplace) {
  const auto scenario = compiler({
      "ouvrir ceci est une action qui concerne un objet.",
      "refuser ouvrir ceci: si ceci est verrouillé, dire \"a\"; si ceci est ouvert, dire \"b\".",
      "exécuter ouvrir ceci: changer ceci est ouvert.",
      "terminer ouvrir ceci: dire \"c\".",
      "refuser ouvrir ceci: si ceci est cassé, dire \"d\".",
      "exécuter ouvrir ceci: dire \"e\"; changer ceci est ouvert.",
      "terminer ouvrir ceci: dire \"f\".",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  ASSERT_EQ(scenario.resultat.actions.size(), 1u);
  const Action& ouvrir = scenario.resultat.actions[0];
  ASSERT_EQ(ouvrir.verifications.size(), 1u);
  EXPECT_EQ(decrire(ouvrir.verifications[0].conditions[0]), "ceci est ~ «cassé»");
  EXPECT_EQ(ouvrir.instructionsBrutes, "dire" + Q + "e" + F + "; changer ceci est ouvert");
  EXPECT_EQ(decrire(ouvrir.instructions), "dire[~|~|~|\"e\"] ; changer[ceci|est|~|ouvert]");
  EXPECT_EQ(decrire(ouvrir.instructionsFinales), "dire[~|~|~|\"f\"]");
}

// Prepositions do not count when a body looks for its action; the keyword and the verb may be
// capitalised.
TEST(AnalyseurAction, CorpsSansPrepositions) {
  const auto scenario = compiler({
      "afficher ceci pour cela est une action qui concerne un intitulé et un intitulé.",
      "Terminer afficher ceci cela: dire \"ok\".",
      "EXÉCUTER Afficher ceci pour cela: dire \"go\".",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  ASSERT_EQ(scenario.resultat.actions.size(), 1u);
  EXPECT_EQ(decrire(scenario.resultat.actions[0].instructionsFinales), "dire[~|~|~|\"ok\"]");
  EXPECT_EQ(decrire(scenario.resultat.actions[0].instructions), "dire[~|~|~|\"go\"]");
}

// A check's condition runs to the last comma; a condition that is itself a list keeps its commas.
TEST(AnalyseurAction, RefuserConditionJusquALaDerniereVirgule) {
  const auto scenario = compiler({
      "manger ceci est une action qui concerne un objet.",
      "refuser manger ceci: si ceci est rouge, vert ou bleu, dire \"Pas de couleurs.\".",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  ASSERT_EQ(scenario.resultat.actions.size(), 1u);
  const auto& verifications = scenario.resultat.actions[0].verifications;
  ASSERT_EQ(verifications.size(), 1u);
  ASSERT_EQ(verifications[0].conditions.size(), 1u);
  const auto attendue = AnalyseurCondition::getConditionMulti("ceci est rouge, vert ou bleu");
  ASSERT_TRUE(attendue.has_value());
  EXPECT_EQ(decrire(verifications[0].conditions[0]), decrire(*attendue));
  EXPECT_EQ(verifications[0].conditions[0].nbErreurs, 0);
  EXPECT_EQ(decrire(verifications[0].resultats), "dire[~|~|~|\"Pas de couleurs.\"]");
}

TEST(AnalyseurAction, JoueurPeut) {
  const auto scenario = compiler({
      "Le joueur peut soulever le fauteuil: dire \"Il est trop lourd.\".",
      "le joueur peut sauter: dire \"Hop !\"; dire \"Encore ?\".",
      "Le joueur peut regarder sous le lit rouge:",
      "  dire \"Rien.\".",
      "Le joueur peut Frotter la lampe : changer la lampe est brillante.",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  const auto& actions = scenario.resultat.actions;
  EXPECT_EQ(decrireActions(actions), (std::vector<std::string>{
                                         "soulever|~|ceci|~|-|le /fauteuil/~/~|~|simplifiée",
                                         "sauter|~|-|~|-|~|~|simplifiée",
                                         "regarder|sous|ceci|~|-|le /lit/rouge/~|~|simplifiée",
                                         "frotter|~|ceci|~|-|la /lampe/~/~|~|simplifiée",
                                     }));
  ASSERT_EQ(actions.size(), 4u);
  EXPECT_EQ(decrire(actions[0].instructions), "dire[~|~|~|\"Il est trop lourd.\"]");
  EXPECT_EQ(decrire(actions[1].instructions), "dire[~|~|~|\"Hop\u202f!\"] ; dire[~|~|~|\"Encore\u202f?\"]");
  // The body may begin on the next line: it is then the rest of part 0 after the colon.
  EXPECT_EQ(decrire(actions[2].instructions), "dire[~|~|~|\"Rien.\"]");
  EXPECT_EQ(decrire(actions[3].instructions), "changer[la lampe|est|~|brillante]");
  for (const Action& action : actions) {
    EXPECT_FALSE(action.instructionsBrutes.has_value());
    EXPECT_FALSE(action.cibleCeci && action.cibleCeci->priorite.has_value());
  }
}

// Errors of the three body forms, each with its line.
TEST(AnalyseurAction, Erreurs) {
  struct Cas {
    std::vector<std::string> lignes;
    std::vector<std::string> erreurs;
  };
  const Cas cas[] = {
      // No such action: reported, then the sentence is left to the later testers, which do not
      // understand it either.
      {{"exécuter sauter: dire \"Hop.\"."},
       {"00002 : action pas trouvée : exécuter sauter: dire," + Q + "Hop." + F,
        "00002 : exécuter sauter: dire"}},
      // Same infinitive, other arguments.
      {{"fouiller est une action.", "", "refuser fouiller ceci: si ceci est vide, dire \"x\"."},
       {"00004 : action pas trouvée : refuser fouiller ceci: si ceci est vide, dire," + Q + "x" + F,
        "00004 : refuser fouiller ceci: si ceci est vide, dire"}},
      // A short-form action takes no other body.
      {{"Le joueur peut soulever le fauteuil: dire \"Non.\".", "terminer soulever ceci: dire \"x\"."},
       {"00003 : action pas trouvée : terminer soulever ceci: dire," + Q + "x" + F,
        "00003 : terminer soulever ceci: dire"}},
      // A check must be "si …, …"; the piece is shown as it was cut, before trimming.
      {{"lire ceci est une action qui concerne un objet.",
        "refuser lire ceci: si ceci est fermé, dire \"a\"; dire \"b\"."},
       {"00003 : refuser :  dire" + Q + "b" + F}},
      // A final semicolon leaves an empty last check.
      {{"lire ceci est une action qui concerne un objet.",
        "refuser lire ceci: si ceci est fermé, dire \"a\";."},
       {"00003 : refuser : "}},
      // An unreadable condition; its check stays.
      {{"lire ceci est une action qui concerne un objet.", "refuser lire ceci: si ceci mange, dire \"a\"."},
       {"00003 : condition : ceci mange"}},
      // Errors inside the bodies are those of the instruction parser, with the sentence's line.
      {{"lire ceci est une action qui concerne un objet.",
        "exécuter lire ceci: si ceci est ouvert: dire \"a\"."},
       {"00003 : conséquence : fin si manquant (1)."}},
      {{"lire ceci est une action qui concerne un objet.", "", "terminer lire ceci: bof."},
       {"00004 : conséquence : pas compris: « bof »"}},
      {{"Le joueur peut danser: sinon dire \"a\"."}, {"00002 : conséquence : sinon orphelin."}},
  };
  for (const auto& [lignes, erreurs] : cas) {
    SCOPED_TRACE(lignes.back());
    EXPECT_EQ(compiler(lignes).erreurs(), erreurs);
  }
}

TEST(AnalyseurAction, VerificationAvecConditionIllisible) {
  const auto scenario = compiler({
      "lire ceci est une action qui concerne un objet.",
      "refuser lire ceci: si ceci mange, dire \"a\"; si ceci est fermé, dire \"b\".",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{"00003 : condition : ceci mange"});
  ASSERT_EQ(scenario.resultat.actions.size(), 1u);
  const auto& verifications = scenario.resultat.actions[0].verifications;
  ASSERT_EQ(verifications.size(), 2u);
  // The check keeps its place and its results; its condition holds the errors, so it never holds.
  ASSERT_EQ(verifications[0].conditions.size(), 1u);
  EXPECT_GT(verifications[0].conditions[0].nbErreurs, 0);
  EXPECT_EQ(decrire(verifications[0].resultats), "dire[~|~|~|\"a\"]");
  EXPECT_EQ(decrire(verifications[1].conditions[0]), "ceci est ~ «fermé»");
}

// testerRefuser on its own: a condition that gives no tree at all leaves an empty entry.
TEST(AnalyseurAction, TesterRefuserSansArbre) {
  ContexteAnalyse ctx;
  Phrase phrase;
  phrase.phrase = {"refuser x"};
  phrase.ligne = 7;
  const auto verifications = AnalyseurAction::testerRefuser(
      "si (ceci est ouvert, dire \"a\"; si ceci est fermé, dire \"b\"", phrase, ctx);
  EXPECT_EQ(textesAvecLigne(ctx.erreurs), std::vector<std::string>{"00007 : condition : (ceci est ouvert"});
  ASSERT_EQ(verifications.size(), 2u);
  ASSERT_EQ(verifications[0].conditions.size(), 1u);
  EXPECT_EQ(decrire(verifications[0].conditions[0]), "(vide)");
  EXPECT_EQ(decrire(verifications[0].resultats), "dire[~|~|~|\"a\"]");
  EXPECT_EQ(decrire(verifications[1].conditions[0]), "ceci est ~ «fermé»");
}

}  // namespace
}  // namespace grivon
