/*
 * Compiles a three-line scenario around one "exécuter" instruction and checks the record the
 * compiler leaves on it, or the error it reports. The path goes from the scenario text to the
 * compilation result, its first rule and that rule's first instruction, where the reading is an
 * optional value. The complement is read at compile time, so an unreadable one appears among the
 * compilation errors with a line number.
 */
#include "compilateur/LectureExecution.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "compilateur/Compilateur.hpp"

namespace grivon {
namespace {

using enum SorteExecution;
using enum ReactionExecutee;

TEST(LectureExecution, LeCompilateurLitLeComplementDansLInstruction) {
  struct Cas {
    std::string instruction;
    ExecutionLue attendue;
  };
  // Each record holds the kind, the infinitive or command text, up to two complements and the
  // reaction, which is ceci even for actions and commands. Prepositions are dropped: "mettre cela
  // dans ceci" leaves "mettre", "cela" and "ceci".
  const std::vector<Cas> table = {
      {"exécuter l’action regarder", {action, "regarder", {}, {}, ceci}},
      {"exécuter l'action aller vers ceci", {action, "aller", "ceci", {}, ceci}},
      {"exécuter l’action prendre ici", {action, "prendre", "ici", {}, ceci}},
      {"exécuter l’action mettre cela dans ceci", {action, "mettre", "cela", "ceci", ceci}},
      {"exécuter L’action Ouvrir ceci avec cela", {action, "Ouvrir", "ceci", "cela", ceci}},
      {"exécuter la commande \"prendre la pomme\"", {commande, "prendre la pomme", {}, {}, ceci}},
      {"exécuter réaction de ceci", {reaction, "", {}, {}, ceci}},
      {"exécuter réaction de cela", {reaction, "", {}, {}, cela}},
      {"exécuter réaction de ceci concernant cela", {reaction, "", {}, {}, ceciACela}},
      {"exécuter réaction de ceci à cela", {reaction, "", {}, {}, ceciACela}},
      {"exécuter réaction de cela à ceci", {reaction, "", {}, {}, celaACeci}},
      {"exécuter réaction de cela concernant ceci", {reaction, "", {}, {}, celaACeci}},
  };
  for (const auto& [instruction, attendue] : table) {
    SCOPED_TRACE(instruction);
    const ResultatCompilation resultat = essai::compilerSansCommandesDeBase(
        "Le salon est un lieu.\nsauter est une action.\naprès sauter: " + instruction + ".\n");
    // An error here ends the whole test, not just this case, before the lines below go into rules
    // and optional values that a failed compilation may not have filled.
    ASSERT_EQ(textesAvecLigne(resultat.erreurs), std::vector<std::string>{});
    // The first rule is the scenario's; the help rule follows it.
    ASSERT_FALSE(resultat.regles.empty());
    ASSERT_EQ(resultat.regles.front().instructions.size(), 1u);
    const Instruction& lue = resultat.regles.front().instructions.front();
    ASSERT_TRUE(lue.instruction.has_value());
    ASSERT_TRUE(lue.instruction->execution.has_value());
    EXPECT_EQ(*lue.instruction->execution, attendue);
  }
}

TEST(LectureExecution, UnComplementIlisibleEstUneErreurDuCompilateurAvecSaLigne) {
  const std::vector<std::string> complements = {"le plan", "réaction du garde", "la commande regarder",
                                                "l’action 42"};
  for (const std::string& complement : complements) {
    SCOPED_TRACE(complement);
    // Line 1 is the library switch: the rule is on line 4.
    const ResultatCompilation resultat = essai::compilerSansCommandesDeBase(
        "Le salon est un lieu.\nsauter est une action.\naprès sauter: dire \"hop\"; exécuter " + complement +
        ".\n");
    // Comparing the whole list also checks that the readable "dire" before it raises no error. The
    // rule's header is quoted without its accent, "apres sauter", while the instruction keeps its
    // own.
    EXPECT_EQ(
        textesAvecLigne(resultat.erreurs),
        std::vector<std::string>{
            "00004 : règle « apres sauter » : l’instruction « exécuter " + complement +
            " » n’est pas comprise : « exécuter » est suivi de « l’action … », de « la commande \"…\" » "
            "ou de « réaction de ceci », « réaction de cela », « réaction de ceci à cela » ou « réaction "
            "de cela à ceci »."});
  }
}

}  // namespace
}  // namespace grivon
