#include "editeur/CarteLieux.hpp"

#include <gtest/gtest.h>

#include <string>

#include "editeur/CompilationAtelier.hpp"

namespace grivon {
namespace {

std::string passage(const nlohmann::ordered_json& carte, const nlohmann::ordered_json& p) {
  auto titre = [&](int id) {
    for (const auto& lieu : carte["lieux"]) {
      if (lieu["id"] == id) return lieu["titre"].get<std::string>();
    }
    return std::string("?");
  };
  return titre(p["de"].get<int>()) + " " + p["direction"].get<std::string>() + " " + titre(p["vers"].get<int>()) +
         (p["retour"].get<bool>() ? "" : " (sans retour)");
}

TEST(CarteLieux, PlacesInACrossWithADoorGiveTheirLinks) {
  const auto compilation = compilerDansAtelier(
      "La place est un lieu.\n"
      "Le nord est un lieu au nord de la place.\n"
      "Le sud est un lieu au sud de la place.\n"
      "L’est est un lieu à l’est de la place.\n"
      "L’ouest est un lieu à l’ouest de la place.\n"
      "La grille est une porte au nord de la place.\n"
      "La cave est un lieu.\n",
      std::nullopt);
  const auto carte = carteDesLieux(*compilation->jeu);
  ASSERT_EQ(carte["lieux"].size(), 6u);
  std::vector<std::string> passages;
  for (const auto& p : carte["passages"]) passages.push_back(passage(carte, p));
  EXPECT_NE(std::find(passages.begin(), passages.end(), "place nord nord"), passages.end());
  EXPECT_NE(std::find(passages.begin(), passages.end(), "nord sud place"), passages.end());
  EXPECT_NE(std::find(passages.begin(), passages.end(), "place ouest ouest"), passages.end());
  EXPECT_EQ(passages.size(), 8u);
  ASSERT_EQ(carte["obstacles"].size(), 1u);
  EXPECT_EQ(carte["obstacles"][0]["direction"], "nord");
  EXPECT_EQ(carte["obstacles"][0]["nom"], "grille");
  EXPECT_TRUE(carte["obstacles"][0]["porte"].get<bool>());
}

}  // namespace
}  // namespace grivon
