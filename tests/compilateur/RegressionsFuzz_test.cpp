#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"

namespace grivon {
namespace {

// Every input that once made the fuzzer find a fault is compiled again, then turned into a game.
TEST(RegressionsFuzz, ChaqueEntreeSeCompileSansFaute) {
  const std::filesystem::path dossier = std::filesystem::path(GRIVON_RACINE) / "fuzz" / "regressions";
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  int entrees = 0;
  for (const auto& fichier : std::filesystem::directory_iterator(dossier)) {
    if (!fichier.is_regular_file() || fichier.path().filename() == "LISEZMOI.md") continue;
    SCOPED_TRACE(fichier.path().filename().string());
    std::ifstream flux(fichier.path(), std::ios::binary);
    std::ostringstream contenu;
    contenu << flux.rdbuf();
    const ResultatCompilation resultat = Compilateur::analyserScenario(contenu.str(), false, sansRessources);
    EXPECT_NE(Generateur::genererJeu(resultat), nullptr);
    ++entrees;
  }
  RecordProperty("entrees", entrees);
}

}  // namespace
}  // namespace grivon
