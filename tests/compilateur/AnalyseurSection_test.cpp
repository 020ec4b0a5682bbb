#include "compilateur/AnalyseurSection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "compilateur/AnalyseurPhrase.hpp"
#include "compilateur/Compilateur.hpp"

namespace grivon {
namespace {

using essai::compiler;

TEST(AnalyseurSection, TitresAcceptes) {
  const auto scenario = compiler({
      "PARTIE \"Informations sur le jeu\".",
      "  Chapitre \"Le début\"",
      "scène \"les objets\"",
      "La table est un support.",
      "SCÈNE.",
  });
  // Section lines without their period are closed by the preparation, so the table is declared.
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  EXPECT_EQ(scenario.elements("table").size(), 1u);
  // Nothing else is recorded: the only rule is the help rule added after every scenario.
  EXPECT_EQ(scenario.resultat.regles.size(), 1u);
  EXPECT_TRUE(scenario.resultat.actions.empty());
  EXPECT_TRUE(scenario.resultat.aides.empty());
}

TEST(AnalyseurSection, ResultatDeLAiguillage) {
  struct Cas {
    std::string texte;
    ResultatAnalysePhrase attendu;
  };
  const Cas cas[] = {
      {"partie \"Un\".", ResultatAnalysePhrase::section},
      {"Chapitre \"Deux\".", ResultatAnalysePhrase::section},
      {"SCÈNE \"la plage\".", ResultatAnalysePhrase::section},
      {"scène.", ResultatAnalysePhrase::section},
      // A title must be quoted.
      {"Partie un.", ResultatAnalysePhrase::aucun},
      {"partiel \"x\".", ResultatAnalysePhrase::aucun},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    ContexteAnalyse ctx;
    auto phrases = Compilateur::convertirCodeSourceEnPhrases(texte);
    ASSERT_EQ(phrases.size(), 1u);
    EXPECT_EQ(AnalyseurPhrase::analyserPhrase(phrases[0], ctx), attendu);
    EXPECT_EQ(ctx.erreurs.size(), attendu == ResultatAnalysePhrase::aucun ? 1u : 0u);
  }
}

}  // namespace
}  // namespace grivon
