#include "compilateur/AnalyseurRegle.hpp"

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

// Events read from the command grammar carry a quantity 0 on both arguments, also on one they do not
// take ("-(~/~/0)").
TEST(AnalyseurRegle, Evenements) {
  struct Cas {
    std::string evenements;
    std::vector<std::string> attendus;
  };
  // clang-format off
  const Cas cas[] = {
      // Commands.
      {"prendre la pomme", {"action|prendre|~/pomme/0|-(~/~/0)"}},
      {"Prendre La Pomme", {"action|prendre|~/pomme/0|-(~/~/0)"}},
      {"sauter", {"action|sauter|-(~/~/0)|-(~/~/0)"}},
      {"ouvrir porte d'entrée", {"action|ouvrir|~/porte d'entrée/0|-(~/~/0)"}},
      {"examiner le gros rocher", {"action|examiner|~/gros rocher/0|-(~/~/0)"}},
      // An indefinite article names a class and stays.
      {"prendre une marchandise", {"action|prendre|~/une marchandise/0|-(~/~/0)"}},
      {"Prendre Une Marchandise", {"action|prendre|~/une marchandise/0|-(~/~/0)"}},
      {"prendre un objet", {"action|prendre|~/un objet/0|-(~/~/0)"}},
      {"aller vers ceci", {"action|aller|vers/ceci/0|-(~/~/0)"}},
      {"aller au nord", {"action|aller|au/nord/0|-(~/~/0)"}},
      {"mettre la clé dans le coffre", {"action|mettre|~/clé/0|dans/coffre/0"}},
      {"donner ceci à cela", {"action|donner|~/ceci/0|à/cela/0"}},
      {"parler avec le capitaine concernant le trésor", {"action|parler|avec/capitaine/0|concernant/trésor/0"}},
      // Any action, any action on some elements, a movement.
      {"une action quelconque", {"action|~|-|-"}},
      {"action quelconque", {"action|~|-|-"}},
      {"une action impliquant le troll", {"action|~|~/troll/0|-"}},
      {"une action impliquant la Porte Rouge et cela", {"action|~|~/porte rouge/0|~/cela/~"}},
      {"action impliquant ceci", {"action|~|~/ceci/0|-"}},
      {"un déplacement vers la forêt", {"déplacement|la forêt|-|-"}},
      {"déplacement vers le Nord", {"déplacement|le Nord|-|-"}},
      // Without a destination: any movement.
      {"un déplacement vers", {"déplacement|~|-|-"}},
      // Several events, separated by "," and "ou".
      {"prendre la pomme, manger la pomme ou jeter la pomme",
       {"action|prendre|~/pomme/0|-(~/~/0)", "action|manger|~/pomme/0|-(~/~/0)",
        "action|jeter|~/pomme/0|-(~/~/0)"}},
      {"une action impliquant le troll ou une action impliquant le troll et cela",
       {"action|~|~/troll/0|-", "action|~|~/troll/0|~/cela/~"}},
      {"une action quelconque ou un déplacement vers la cave",
       {"action|~|-|-", "déplacement|la cave|-|-"}},
      // Unreadable events are left out.
      {"une action impliquant un objet", {}},
      {"une action impliquant le troll et un nain", {}},
      {"la pomme, manger la pomme", {"action|manger|~/pomme/0|-(~/~/0)"}},
      {"", {}},
  };
  // clang-format on
  for (const auto& [evenements, attendus] : cas) {
    SCOPED_TRACE(evenements);
    EXPECT_EQ(decrire(AnalyseurRegle::getEvenementsRegle(evenements)), attendus);
  }
}

TEST(AnalyseurRegle, Regles) {
  const auto scenario = compiler({
      "avant manger la pomme: dire \"Miam.\"; stopper l’action.",
      "Après une action quelconque:",
      "  changer le compteur augmente de 1.",
      "apres prendre ceci ou un déplacement vers la cave: dire \"Hop.\".",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  const auto& regles = scenario.resultat.regles;
  ASSERT_EQ(regles.size(), 4u);  // with the help rule appended after the scenario

  EXPECT_EQ(regles[0].typeRegle, TypeRegle::avant);
  EXPECT_EQ(decrire(regles[0].evenements), (std::vector<std::string>{"action|manger|~/pomme/0|-(~/~/0)"}));
  EXPECT_EQ(regles[0].consequencesBrutes, " dire" + Q + "Miam." + F + "; stopper l’action");
  // Bodies are read once every sentence has been read.
  EXPECT_EQ(decrire(regles[0].instructions), "dire[~|~|~|\"Miam.\"] ; stopper[l’action|~|~|~]");

  EXPECT_EQ(regles[1].typeRegle, TypeRegle::apres);
  EXPECT_EQ(decrire(regles[1].evenements), (std::vector<std::string>{"action|~|-|-"}));
  EXPECT_EQ(regles[1].consequencesBrutes, "  changer le compteur augmente de 1");
  EXPECT_EQ(decrire(regles[1].instructions), "changer[le compteur|augmente|~|de 1]");

  EXPECT_EQ(regles[2].typeRegle, TypeRegle::apres);
  EXPECT_EQ(decrire(regles[2].evenements),
            (std::vector<std::string>{"action|prendre|~/ceci/0|-(~/~/0)", "déplacement|la cave|-|-"}));

  EXPECT_EQ(Regle::regleIntitule(&regles[3]), "apres afficher aide");
}

// A class named only by a rule exists once the world is built, and the event points at it.
TEST(AnalyseurRegle, ClasseDUnEvenement) {
  const auto scenario =
      compiler({"avant prendre une marchandise ou donner ceci à une personne: dire \"x\"."});
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  const auto& evenements = scenario.resultat.regles.at(0).evenements;
  ASSERT_EQ(evenements.size(), 2u);
  ASSERT_NE(evenements[0].classeCeci, nullptr);
  EXPECT_EQ(evenements[0].classeCeci->nom, "marchandise");
  ASSERT_NE(evenements[0].classeCeci->parent, nullptr);
  EXPECT_EQ(evenements[0].classeCeci->parent->nom, "objet");
  EXPECT_EQ(evenements[1].classeCeci, nullptr);  // ceci
  ASSERT_NE(evenements[1].classeCela, nullptr);
  EXPECT_EQ(evenements[1].classeCela->nom, "personne");
}

TEST(AnalyseurRegle, Erreurs) {
  struct Cas {
    std::vector<std::string> lignes;
    std::vector<std::string> erreurs;
  };
  const Cas cas[] = {
      {{"avant une action impliquant un objet: dire \"x\"."},
       {"00002 : évènement(s) : une action impliquant un objet"}},
      {{"", "après la pomme ou le chat: dire \"x\"."}, {"00003 : évènement(s) : la pomme ou le chat"}},
      {{"remplacer prendre la pomme: dire \"x\"."}, {"00002 : type règle : remplacer"}},
      {{"Remplacer prendre la pomme: dire \"x\"."}, {"00002 : type règle : remplacer"}},
  };
  for (const auto& [lignes, erreurs] : cas) {
    SCOPED_TRACE(lignes.back());
    const auto scenario = compiler(lignes);
    EXPECT_EQ(scenario.erreurs(), erreurs);
    // The rule is kept, without events: it never fires.
    ASSERT_EQ(scenario.resultat.regles.size(), 2u);
    EXPECT_TRUE(scenario.resultat.regles[0].evenements.empty());
    EXPECT_EQ(scenario.resultat.regles[0].consequencesBrutes, " dire" + Q + "x" + F);
  }
  EXPECT_EQ(compiler({"remplacer prendre la pomme: dire \"x\"."}).resultat.regles[0].typeRegle,
            TypeRegle::inconnu);
  EXPECT_EQ(compiler({"avant la pomme: dire \"x\"."}).resultat.regles[0].typeRegle, TypeRegle::avant);
}

// Errors in a rule's body are found after the last sentence and name the rule, not a line.
TEST(AnalyseurRegle, ErreurDansLeCorps) {
  // The message about the body carries the line of the rule.
  const auto scenario = compiler({"avant prendre la pomme: bof."});
  const std::vector<std::string> attendu{"00002 : règle « avant prendre pomme » : pas compris: « bof »"};
  EXPECT_EQ(scenario.erreurs(), attendu);
  EXPECT_EQ(textesAvecLigne(scenario.resultat.erreurs), attendu);
}

// A rule is tried before actions and elements: "avant" and "après" sentences are never elements.
TEST(AnalyseurRegle, ResultatDeLAiguillage) {
  ContexteAnalyse ctx;
  auto phrases = Compilateur::convertirCodeSourceEnPhrases("avant le salon est un lieu: dire \"x\".");
  ASSERT_EQ(phrases.size(), 1u);
  EXPECT_EQ(AnalyseurPhrase::analyserPhrase(phrases[0], ctx), ResultatAnalysePhrase::regle);
  EXPECT_TRUE(ctx.elementsGeneriques.empty());
  ASSERT_EQ(ctx.regles.size(), 1u);
}

// The rule appended after every scenario compiles: an empty scenario reports only the missing library.
TEST(AnalyseurRegle, RegleDAideSansErreur) {
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  const auto resultat = Compilateur::analyserScenario("", false, sansRessources);
  EXPECT_EQ(textesAvecLigne(resultat.erreurs),
            (std::vector<std::string>{
                "Le fichier « assets/modeles/commandes.gvn » n’a pas été trouvé. C’est le fichier "
                "qui contient les commandes de bases.",
            }));
  ASSERT_EQ(resultat.regles.size(), 1u);
  const Regle& aide = resultat.regles[0];
  EXPECT_EQ(aide.typeRegle, TypeRegle::apres);
  EXPECT_EQ(decrire(aide.evenements), (std::vector<std::string>{"action|afficher|~/aide/0|-(~/~/0)"}));
  EXPECT_EQ(decrire(aide.instructions), "dire[~|~|~|\"{n}{n}{+{/" + std::string(Compilateur::infoCopyright) +
                                            "/}+}\"] ; terminer[l’action avant|~|~|~]");
}

}  // namespace
}  // namespace grivon
