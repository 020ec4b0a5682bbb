/*
 * Compiles a small scenario and checks the map drawn from it, a JSON object whose places, passages
 * and obstacles are separate lists; passages refer to places by id.
 */
#include "editeur/CarteLieux.hpp"

#include <gtest/gtest.h>

#include <string>

#include "editeur/CompilationAtelier.hpp"

namespace grivon {
namespace {

// Turns a passage into a line such as "La place nord Le beffroi", so expected links can be written
// as text. A one-way passage gets a suffix, so finding a line without it also proves that the way
// back exists.
std::string passage(const nlohmann::ordered_json& carte, const nlohmann::ordered_json& p) {
  auto titre = [&](int id) {
    for (const auto& lieu : carte["lieux"]) {
      if (lieu["id"] == id) return lieu["titre"].get<std::string>();
    }
    // An id missing from the list shows up as "?" in the line instead of stopping the test.
    return std::string("?");
  };
  return titre(p["de"].get<int>()) + " " + p["direction"].get<std::string>() + " " +
         titre(p["vers"].get<int>()) + (p["retour"].get<bool>() ? "" : " (sans retour)");
}

TEST(CarteLieux, PlacesInACrossWithADoorGiveTheirLinks) {
  const auto compilation = compilerDansAtelier(
      "La place est un lieu.\n"
      "Le beffroi est un lieu au nord de la place.\n"
      "Le marché est un lieu au sud de la place.\n"
      "La halle est un lieu à l’est de la place.\n"
      "Le lavoir est un lieu à l’ouest de la place.\n"
      "La grille est une porte au nord de la place.\n"
      "La cave est un lieu.\n",
      std::nullopt);
  const auto carte = carteDesLieux(*compilation->jeu);
  // Five places in the cross and the cave, which has no link; the door is not a place.
  ASSERT_EQ(carte["lieux"].size(), 6u);
  std::vector<std::string> passages;
  for (const auto& p : carte["passages"]) passages.push_back(passage(carte, p));
  EXPECT_NE(std::find(passages.begin(), passages.end(), "La place nord Le beffroi"), passages.end());
  EXPECT_NE(std::find(passages.begin(), passages.end(), "Le beffroi sud La place"), passages.end());
  EXPECT_NE(std::find(passages.begin(), passages.end(), "La place ouest Le lavoir"), passages.end());
  // Four links from the square, each counted in both directions.
  EXPECT_EQ(passages.size(), 8u);
  // The door is listed once, from the square's side.
  ASSERT_EQ(carte["obstacles"].size(), 1u);
  EXPECT_EQ(carte["obstacles"][0]["direction"], "nord");
  EXPECT_EQ(carte["obstacles"][0]["nom"], "la grille");
  EXPECT_TRUE(carte["obstacles"][0]["porte"].get<bool>());
}

}  // namespace
}  // namespace grivon
