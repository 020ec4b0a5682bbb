/*
 * Checks how conditions inside the bracketed tags of quoted texts are extracted, parsed and
 * reported. The first test calls the finder directly on text that already holds the placeholders
 * for line breaks and commas. The others compile small scenarios and look at the result: one
 * shared tree per distinct condition, or a warning and no tree when a condition is not understood.
 */
#include "compilateur/ConditionsBalises.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "compilateur/Compilateur.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {
namespace {

ResultatCompilation compiler(const std::string& scenario) {
  return essai::compilerSansCommandesDeBase(scenario);
}

TEST(ConditionsBalises, LesConditionsDesBalisesAvecLeurLigne) {
  const std::string R(ExprReg::caractereRetourLigne);
  struct Cas {
    std::string texte;
    // Line and condition of each expected hit, in text order.
    std::vector<std::pair<int, std::string>> attendu;
  };
  // Only tags that carry a condition yield an entry: "[1ère fois]", "[puis]", "[sinon]" and "[fin
  // si]" give none, while "sinonsi" and "sinon si" both come back as a plain "si".
  const std::vector<Cas> table = {
      {"Rien à lire.", {}},
      {"[1ère fois]A[puis]B[fin choix]", {}},
      {"[Si la porte est ouverte]A[sinonsi la boîte est ouverte]B[sinon si ceci est vu]C[sinon]D[fin si]",
       {{10, "si la porte est ouverte"}, {10, "si la boîte est ouverte"}, {10, "si ceci est vu"}}},
      // A tag on a later line has that line; one cut by a line break keeps it.
      {"Un." + R + "[si le coffre" + R + "est ouvert]A[fin si]" + R + "[si ici est visité]B[fin si]",
       {{11, "si le coffre\nest ouvert"}, {13, "si ici est visité"}}},
      // Commas and semicolons come back from their placeholders.
      {"[si la pomme" + std::string(ExprReg::caractereVirgule) + " la poire ou le caillou est visible]",
       {{10, "si la pomme, la poire ou le caillou est visible"}}},
  };
  for (const auto& [texte, attendu] : table) {
    SCOPED_TRACE(texte);
    std::vector<std::pair<int, std::string>> trouvees;
    for (const auto& balise : ConditionsBalises::trouver(texte, 10))
      trouvees.emplace_back(balise.ligne, balise.condition);
    EXPECT_EQ(trouvees, attendu);
  }
}

TEST(ConditionsBalises, LeCompilateurAnalyseUneFoisLesConditionsDesTextes) {
  const ResultatCompilation resultat = compiler(
      "Le salon est un lieu.\n"
      "Sa description est \"[si le coffre est ouvert]Ouvert.[fin si][SI LE COFFRE\n"
      "EST OUVERT]Encore.[fin si]\".\n"
      "Le coffre est un contenant ouvert dans le salon.\n");
  ASSERT_EQ(textesAvecLigne(resultat.erreurs), std::vector<std::string>{});
  EXPECT_EQ(textesAvecLigne(resultat.avertissements), std::vector<std::string>{});
  // Both spellings share one parsed tree.
  ASSERT_EQ(resultat.conditionsDesTextes.parCle.size(), 1u);
  // This third spelling, with two spaces and other capitals, must still reach the tree, so lookup
  // cannot depend on case or spacing.
  const ConditionMulti* arbre = resultat.conditionsDesTextes.trouver("si le coffre  est OUVERT");
  ASSERT_NE(arbre, nullptr);
  ASSERT_TRUE(arbre->condition.has_value());
  EXPECT_EQ(arbre->condition->verbe, "est");
  EXPECT_EQ(arbre->condition->complement, "ouvert");
}

TEST(ConditionsBalises, UneConditionIncompriseEstSignaleeASaLigne) {
  const ResultatCompilation resultat = compiler(
      "Le salon est un lieu.\n"
      "Sa description est \"Un salon.\n"
      "[si le coffre]Un coffre.[fin si]\".\n");
  EXPECT_EQ(textesAvecLigne(resultat.erreurs), std::vector<std::string>{});
  // The tag is on the third line of the literal but expected at 4, because the compiled scenario
  // has one line ahead of it.
  EXPECT_EQ(textesAvecLigne(resultat.avertissements),
            std::vector<std::string>{"00004 : attention : la condition « si le coffre » n’est pas comprise : "
                                     "le texte qu’elle introduit ne sera jamais affiché."});
  // A condition that was not understood leaves no tree, so callers of the lookup must handle null.
  EXPECT_EQ(resultat.conditionsDesTextes.trouver("si le coffre"), nullptr);
}

}  // namespace
}  // namespace grivon
