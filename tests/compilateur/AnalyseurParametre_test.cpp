/*
 * Compiles short French scenarios and checks how sentences beginning with "activer" or
 * "désactiver" change the three display switches of Parametres. The helper decrire folds the
 * switches into a string such as "110", so one comparison also catches a switch that changed when
 * it should not have. Scenarios given to compiler are checked through their result, while the
 * checks that need the parser's return value or the context itself fill a ContexteAnalyse
 * directly.
 */
#include "compilateur/AnalyseurParametre.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "compilateur/AnalyseurPhrase.hpp"
#include "compilateur/Compilateur.hpp"

namespace grivon {
namespace {

using essai::compiler;

// sorties|directions|lieux inconnus, each 1 or 0.
std::string decrire(const Parametres& p) {
  return std::string(p.activerAffichageSorties ? "1" : "0") +
         (p.activerAffichageDirectionSorties ? "1" : "0") + (p.activerAffichageLieuxInconnus ? "1" : "0");
}

TEST(AnalyseurParametre, ActiverDesactiver) {
  struct Cas {
    std::vector<std::string> lignes;
    std::string attendu;
  };
  // With no sentence the result is "110": exits and directions shown, unknown places hidden.
  // Sentences apply in order and the later one wins, so off then on ends at "110", and on then off
  // at "010".
  const Cas cas[] = {
      {{}, "110"},
      {{"désactiver l'affichage des sorties."}, "010"},
      {{"Désactiver l’affichage des directions des sorties."}, "100"},
      {{"activer l'affichage des lieux inconnus."}, "111"},
      {{"activer l’affichage des sorties."}, "110"},
      {{"désactiver affichage des sorties."}, "010"},
      {{"DÉSACTIVER L’AFFICHAGE DES SORTIES."}, "010"},
      {{"désactiver l'affichage des sorties.", "activer l'affichage des sorties."}, "110"},
      {{"activer l'affichage des sorties.", "désactiver l'affichage des sorties."}, "010"},
      {{"désactiver l'affichage des sorties.", "désactiver l'affichage des directions des sorties.",
        "activer l'affichage des lieux inconnus."},
       "001"},
      {{"activer L'Affichage des Lieux Inconnus."}, "111"},
      // The library switch is accepted without effect here.
      {{"désactiver les commandes de base."}, "110"},
      {{"activer les commandes de base."}, "110"},
  };
  for (const auto& [lignes, attendu] : cas) {
    // back() on an empty vector is undefined, and the first row has no line, hence the test.
    SCOPED_TRACE(lignes.empty() ? "(rien)" : lignes.back());
    const auto scenario = compiler(lignes);
    EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
    EXPECT_EQ(decrire(scenario.resultat.parametres), attendu);
  }
}

TEST(AnalyseurParametre, ParametreInconnu) {
  const auto scenario = compiler({
      "activer la musique.",
      "",
      "Désactiver   l’affichage du score.",
      "désactiver l'affichage des sorties.",
  });
  // The parameter is shown as written, trimmed; the sentence still counts as applied.
  EXPECT_EQ(scenario.erreurs(),
            (std::vector<std::string>{
                "00002 : Activer/Désactiver : paramètre inconnu : « la musique »",
                "00004 : Activer/Désactiver : paramètre inconnu : « l’affichage du score »",
            }));
  // Both unknown parameters leave the switches alone, and the valid sentence after them still
  // turns "110" into "010".
  EXPECT_EQ(decrire(scenario.resultat.parametres), "010");

  // The verb itself must be spelled with its accent.
  EXPECT_EQ(compiler({"desactiver l'affichage des sorties."}).erreurs(),
            std::vector<std::string>{"00002 : desactiver l'affichage des sorties"});

  ContexteAnalyse ctx;
  auto phrases = Compilateur::convertirCodeSourceEnPhrases("activer la musique.");
  ASSERT_EQ(phrases.size(), 1u);
  EXPECT_EQ(AnalyseurPhrase::analyserPhrase(phrases[0], ctx), ResultatAnalysePhrase::activerParametre);
  EXPECT_EQ(ctx.erreurs.size(), 1u);
}

// The library switch, written in a scenario that is compiled with the library, is a sentence that
// the compiler accepts.
TEST(AnalyseurParametre, InterrupteurDeLaBibliotheque) {
  ContexteAnalyse ctx;
  essai::analyser(ctx, {"Désactiver les commandes de base."});
  EXPECT_EQ(textesAvecLigne(ctx.erreurs), std::vector<std::string>{});
  EXPECT_EQ(decrire(ctx.parametres), "110");
}

}  // namespace
}  // namespace grivon
