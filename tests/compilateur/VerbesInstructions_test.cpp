/*
 * Checks the link between a verb and its instruction, first by direct lookup, then through the
 * compilation of small scenarios. A known verb must end up in the instructions of the compiled
 * rule, and an unknown one must give an error with its line. The scenarios go through the shared
 * helper that puts one line ahead of the text, so reported lines are one higher than in the
 * strings here.
 */
#include "compilateur/VerbesInstructions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "compilateur/Compilateur.hpp"

namespace grivon {
namespace {

ResultatCompilation compiler(const std::string& scenario) {
  return essai::compilerSansCommandesDeBase(scenario);
}

TEST(VerbesInstructions, ChaqueVerbeDonneSonInstruction) {
  const std::vector<std::pair<std::string, VerbeInstruction>> table = {
      {"dire", VerbeInstruction::dire},         {"Changer", VerbeInstruction::changer},
      {"déplacer", VerbeInstruction::deplacer}, {"copier", VerbeInstruction::copier},
      {"effacer", VerbeInstruction::effacer},   {"sauver", VerbeInstruction::sauver},
      {"EXÉCUTER", VerbeInstruction::executer}, {"stopper", VerbeInstruction::stopper},
      {"terminer", VerbeInstruction::terminer}, {"continuer", VerbeInstruction::continuer},
      {"attendre", VerbeInstruction::attendre},
  };
  for (const auto& [verbe, attendu] : table) {
    SCOPED_TRACE(verbe);
    // « Changer » and « EXÉCUTER » show that case is ignored, even on an accented capital.
    EXPECT_EQ(VerbesInstructions::trouver(verbe), attendu);
  }
  EXPECT_EQ(VerbesInstructions::trouver("manger"), std::nullopt);
  // Accents do count: « déplacer » is found above, but without its accent the verb is unknown.
  EXPECT_EQ(VerbesInstructions::trouver("deplacer"), std::nullopt);
}

TEST(VerbesInstructions, LeCompilateurRangeLeVerbeDansLInstruction) {
  const ResultatCompilation resultat = compiler(
      "Le salon est un lieu.\n"
      "sauter est une action.\n"
      "après sauter: dire \"hop\"; attendre une touche; terminer l’action.\n");
  ASSERT_EQ(textesAvecLigne(resultat.erreurs), std::vector<std::string>{});
  // Stops the test here, because front() on an empty vector is undefined.
  ASSERT_FALSE(resultat.regles.empty());
  std::vector<VerbeInstruction> verbes;
  // The help rule is appended after the scenario's text, so the first rule is the one written
  // above.
  for (const Instruction& instruction : resultat.regles.front().instructions) {
    ASSERT_TRUE(instruction.instruction.has_value());
    verbes.push_back(instruction.instruction->verbeInstruction);
  }
  EXPECT_EQ(verbes, (std::vector<VerbeInstruction>{VerbeInstruction::dire, VerbeInstruction::attendre,
                                                   VerbeInstruction::terminer}));
}

TEST(VerbesInstructions, UnVerbeInconnuEstUneErreurDuCompilateurAvecSaLigne) {
  // Line 1 is the library switch; the rule is on line 5 and names its event as rules are named.
  const ResultatCompilation resultat = compiler(
      "Le salon est un lieu.\n"
      "sauter est une action.\n"
      "\n"
      "après sauter: dire \"hop\"; manger la pomme.\n");
  // The rule is the fourth line of the text, blank line included, hence 00005. The valid « dire »
  // before it adds no error of its own.
  EXPECT_EQ(textesAvecLigne(resultat.erreurs),
            std::vector<std::string>{
                "00005 : règle « apres sauter » : l’instruction « manger la pomme » commence par le verbe "
                "« manger », qu’aucune instruction n’a : les instructions commencent par dire, changer, "
                "déplacer, copier, effacer, sauver, exécuter, stopper, terminer, continuer et attendre."});
}

}  // namespace
}  // namespace grivon
