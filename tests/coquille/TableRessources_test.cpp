/*
 * Compares the table of compressed resources with the model files it should contain, then checks
 * the table itself: its order, the size recorded for each frame, and a lookup by path that accepts
 * exact matches alone.
 */
#include <gtest/gtest.h>
#include <zstd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "coquille/TableRessources.hpp"

namespace grivon::coquille {
namespace {

namespace fs = std::filesystem;

std::string lire(const fs::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return std::move(contenu).str();
}

TEST(TableRessources, EveryModelDecompressesToTheBytesOfItsFile) {
  const fs::path modeles = fs::path(GRIVON_RACINE) / "ressources" / "modeles";
  int nombre = 0;
  for (const fs::directory_entry& entree : fs::directory_iterator(modeles)) {
    const std::string nom = entree.path().filename().string();
    // Hidden files and subdirectories are not expected in the table; the last test checks that
    // .cache is indeed absent.
    if (nom.starts_with('.') || !entree.is_regular_file()) continue;
    const Ressource* ressource = trouverRessource("/assets/modeles/" + nom);
    ASSERT_NE(ressource, nullptr) << nom;
    EXPECT_EQ(decompresser(*ressource), lire(entree.path())) << nom;
    ++nombre;
  }
  EXPECT_NE(trouverRessource("/assets/modeles/commandes.gvn"), nullptr);
  // Without a minimum count, an empty directory would let the loop pass without comparing
  // anything.
  EXPECT_GE(nombre, 2);
}

TEST(TableRessources, PathsAreSortedAndEachFrameHoldsItsRecordedSize) {
  const std::span<const Ressource> table = ressources();
  ASSERT_FALSE(table.empty());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Ressource& ressource = table[i];
    EXPECT_TRUE(ressource.chemin.starts_with('/')) << ressource.chemin;
    if (i > 0) {
      // Strictly less, so two entries with the same path fail as well as two in the wrong order.
      EXPECT_LT(table[i - 1].chemin, ressource.chemin);
    }
    // Reads the size from the frame header without decompressing. A frame that does not state its
    // size gives a special huge value, which fails here.
    EXPECT_EQ(ZSTD_getFrameContentSize(ressource.trameZstd.data(), ressource.trameZstd.size()),
              ressource.tailleOriginale)
        << ressource.chemin;
    // Compares addresses: the lookup must return the entry of the table itself, not a copy.
    EXPECT_EQ(trouverRessource(ressource.chemin), &ressource);
  }
}

TEST(TableRessources, OnlyExactAbsolutePathsAreFound) {
  // Near misses of a real path: no leading slash, one letter short, a slash too many, a change of
  // case.
  const char* absents[] = {"",
                           "/",
                           "/inconnu.js",
                           "assets/modeles/commandes.gvn",
                           "/assets/modeles/commandes.gv",
                           "/assets/modeles/commandes.gvn/",
                           "/ASSETS/modeles/commandes.gvn",
                           "/assets/modeles/.cache"};
  for (const char* chemin : absents) EXPECT_EQ(trouverRessource(chemin), nullptr) << chemin;
}

}  // namespace
}  // namespace grivon::coquille
