#include "compilateur/AnalyseurAide.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "compilateur/AnalyseurPhrase.hpp"
#include "compilateur/Compilateur.hpp"

namespace grivon {
namespace {

using essai::compiler;

std::vector<std::string> decrireAides(const std::vector<Aide>& aides) {
  std::vector<std::string> textes;
  for (const Aide& aide : aides) textes.push_back(aide.infinitif + "|" + aide.informations);
  return textes;
}

TEST(AnalyseurAide, TextesDAide) {
  const auto scenario = compiler({
      "L'aide pour l'action acheter est \"{*Acheter*}{n}Acheter un objet, une boisson; etc.\".",
      "L’aide pour la commande se cacher est \"Se cacher",
      "derrière quelque chose.\".",
      "L’aide pour l’action Sauter est courte.",
      "L'aide pour l'action acheter est \"Encore : acheter !\".",
      "L’aide pour l’action est un mot est \"x\".",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  // The text is restored (commas, semicolons, line breaks); a sentence without quoted text gives an
  // empty help; every help is kept, several for one action included; the infinitive runs to the last
  // " est".
  EXPECT_EQ(decrireAides(scenario.resultat.aides),
            (std::vector<std::string>{
                "acheter|{*Acheter*}{n}Acheter un objet, une boisson; etc.",
                "se cacher|Se cacher\nderrière quelque chose.",
                "Sauter|",
                "acheter|Encore : acheter\u202f!",
                "est un mot|x",
            }));
}

// A help sentence is taken before anything else could read it as a property or an element.
TEST(AnalyseurAide, ResultatDeLAiguillage) {
  ContexteAnalyse ctx;
  auto phrases = Compilateur::convertirCodeSourceEnPhrases(
      "L’aide pour l’action ouvrir est \"Ouvrir.\". La clé est un objet. L’aide de la clé est \"x\".");
  ASSERT_EQ(phrases.size(), 3u);
  EXPECT_EQ(AnalyseurPhrase::analyserPhrase(phrases[0], ctx), ResultatAnalysePhrase::aide);
  EXPECT_EQ(AnalyseurPhrase::analyserPhrase(phrases[1], ctx), ResultatAnalysePhrase::elementSansPosition);
  // "L’aide de la clé" is a property of the key, not a help text.
  EXPECT_EQ(AnalyseurPhrase::analyserPhrase(phrases[2], ctx), ResultatAnalysePhrase::propriete);
  EXPECT_EQ(ctx.aides.size(), 1u);
}

TEST(AnalyseurAide, PasUneAide) {
  const auto scenario = compiler({"L’aide pour acheter est \"x\"."});
  EXPECT_TRUE(scenario.resultat.aides.empty());
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{"00002 : L’aide pour acheter est"});
}

}  // namespace
}  // namespace grivon
