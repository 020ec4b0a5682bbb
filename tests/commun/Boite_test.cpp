/*
 * Checks that a Boite owns its value: copying duplicates the content at another address, and
 * equality compares contents, not places. The second test runs it through the states of an
 * optional, from empty to filled, moved, reset and filled again.
 */
#include "commun/Boite.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace grivon {
namespace {

TEST(Boite, CopierCopieLaValeurEtNonLaPlace) {
  Boite<std::string> original(std::string("la pomme"));
  Boite<std::string> copie = original;
  *copie += " verte";
  EXPECT_EQ(*original, "la pomme");
  EXPECT_EQ(*copie, "la pomme verte");
  EXPECT_FALSE(original == copie);

  copie = original;
  EXPECT_TRUE(original == copie);
  EXPECT_NE(&*original, &*copie);
}

TEST(Boite, VideCommeUnOptionnel) {
  Boite<std::string> vide;
  EXPECT_FALSE(vide);
  EXPECT_THROW(vide.value(), std::bad_optional_access);
  EXPECT_TRUE(vide == Boite<std::string>(std::nullopt));

  std::optional<std::string> absent;
  Boite<std::string> depuisAbsent(absent);
  EXPECT_FALSE(depuisAbsent.has_value());
  Boite<std::string> depuisPresent(std::optional<std::string>("ceci"));
  EXPECT_EQ(depuisPresent.value(), "ceci");

  Boite<std::string> deplacee = std::move(depuisPresent);
  EXPECT_EQ(*deplacee, "ceci");
  deplacee.reset();
  EXPECT_FALSE(deplacee);
  // emplace passes its arguments to the string's constructor, here three times 'x', and returns
  // the new value.
  EXPECT_EQ(deplacee.emplace(3, 'x'), "xxx");
}

}  // namespace
}  // namespace grivon
